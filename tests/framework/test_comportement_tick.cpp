// A behaviour's own tick handler: it runs on every display tick while its
// prop lives, shown or hidden, and ends with its prop, so that a screen left
// and entered again and again leaves one handler per prop.
#include <gtest/gtest.h>
#include "framework/controls/Classes.h"
#include "framework/controls/ComportementTick.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

constexpr const char* kLibrairie = R"(
symbol Compteur class=compteur
  art ../Fixture/flask.svg
symbol Main frames=2 play=0
  place compteur Compteur frames=1
)";

// Counts its ticks, and how many of its kind run.
class Compteur : public ComportementTick {
public:
    explicit Compteur(Prop& p) : ComportementTick(p) { ++vivants; }
    ~Compteur() override { --vivants; }
    void tick(Event&) override
    {
        ++ticks;
        ++ticksDeTous;
    }
    int ticks = 0;
    static inline int vivants = 0;
    static inline int ticksDeTous = 0;
};

class TickDuProp : public labtest::Faultless {
protected:
    void SetUp() override
    {
        labtest::Faultless::SetUp();
        Compteur::ticksDeTous = 0;
        kit.open(dir.module(), [](Scope& s) { s.defineClass("compteur", fabrique<Compteur>()); });
        ASSERT_TRUE(kit.find("compteur"));
    }
    labtest::AssetDir dir{labtest::uniqueModule(), QString::fromUtf8(kLibrairie)};
    TestKit kit;
};

}

TEST_F(TickDuProp, RunsOnEveryTickShownOrHiddenAndEndsWithItsProp)
{
    PropRef p = kit.find("compteur");
    Compteur* c = p->behaviourAs<Compteur>();
    ASSERT_TRUE(c);
    kit.ticks(3);
    EXPECT_EQ(c->ticks, 3);
    p->setVisible(false);
    kit.ticks(2);
    EXPECT_EQ(c->ticks, 5);
    // Its frame left, the prop goes and its handler with it.
    kit.scope()->root()->gotoAndStop(2);
    EXPECT_EQ(Compteur::vivants, 0);
    const int avant = Compteur::ticksDeTous;
    kit.ticks(3);
    EXPECT_EQ(Compteur::ticksDeTous, avant);
}

TEST_F(TickDuProp, AFrameEnteredFiveTimesLeavesOneHandler)
{
    PropRef racine = kit.scope()->root();
    for (int i = 0; i < 5; ++i) {
        racine->gotoAndStop(2);
        racine->gotoAndStop(1);
    }
    EXPECT_EQ(Compteur::vivants, 1);
    const int avant = Compteur::ticksDeTous;
    kit.ticks(4);
    EXPECT_EQ(Compteur::ticksDeTous - avant, 4);
}
