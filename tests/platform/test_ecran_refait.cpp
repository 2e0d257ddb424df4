// A module's screen entered anew makes again, as authored, the props that
// code took off, even when the screen left also held them; a prop still
// there is kept, and below the root nothing changes.
#include <gtest/gtest.h>
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

const char* kBibliotheque = R"(
symbol Flacon
  art ../Fixture/flask.svg
symbol Anime frames=3 play=0
  place enfant Flacon frames=1-3 x=5
symbol Main frames=4
  place fond Flacon frames=1-3 x=10 y=20
  place paillasse Flacon frames=2-3 x=30
  place anime Anime frames=1-3
  place dessus Flacon frames=1-3 x=40
)";

class EcranRefait : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        assets = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kBibliotheque));
        kit.open(assets->module());
        racine = kit.find("");
        ASSERT_TRUE(racine);
        racine->gotoAndStop(2);
    }
    void TearDown() override
    {
        kit.close();
        Faultless::TearDown();
    }
    TestKit kit;
    std::unique_ptr<labtest::AssetDir> assets;
    PropRef racine;
};

TEST_F(EcranRefait, APropTakenOffComesBackAsAuthoredOnTheNextScreenThatHoldsIt)
{
    PropRef fond = kit.find("fond");
    fond->setPosition(300, 300);
    kit.find("paillasse")->removeFromParent();
    fond->removeFromParent();
    EXPECT_FALSE(kit.find("fond"));
    racine->gotoAndStop(3);  // frames 2 and 3 both hold them
    ASSERT_TRUE(kit.find("fond"));
    ASSERT_TRUE(kit.find("paillasse"));
    EXPECT_EQ(kit.find("fond")->x(), 10);
    EXPECT_EQ(kit.find("fond")->y(), 20);
    // In its authored place in the stacking: below the others.
    EXPECT_EQ(racine->childAt(0)->name(), "fond");
    EXPECT_EQ(racine->childAt(1)->name(), "paillasse");
    EXPECT_EQ(racine->childAt(racine->numChildren() - 1)->name(), "dessus");
}

TEST_F(EcranRefait, APropStillThereIsKeptAsItIs)
{
    PropRef dessus = kit.find("dessus");
    dessus->setPosition(500, 5);
    racine->setChildIndex(dessus, 0);  // restacked by code
    racine->gotoAndStop(3);
    EXPECT_EQ(kit.find("dessus").get(), dessus.get());
    EXPECT_EQ(dessus->x(), 500);
    EXPECT_EQ(racine->numChildren(), 4);
}

TEST_F(EcranRefait, BelowTheRootAndWhilePlayingNothingIsMadeAgain)
{
    PropRef anime = kit.find("anime");
    anime->find("enfant")->removeFromParent();
    anime->gotoAndStop(2);
    EXPECT_FALSE(anime->probe("enfant"));
    // The root stepping through its frames as it plays makes nothing again.
    kit.find("fond")->removeFromParent();
    racine->play();
    kit.ticks(1);
    EXPECT_EQ(racine->currentFrame(), 3);
    EXPECT_FALSE(kit.find("fond"));
}

}
