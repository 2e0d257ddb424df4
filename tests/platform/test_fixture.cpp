// The fixture module end to end: screens, a prop across screens, restacked
// props, the plug whose tip is tested against the socket.
#include <gtest/gtest.h>
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::EventLog;

namespace {

// Holds nothing itself: the kit, the module and the helpers that walk to a given screen come from
// the base class, and each test starts on a fresh fixture, as gtest builds one per test.
class Fixture : public labtest::FixtureCase {};

TEST_F(Fixture, OpensOnItsFirstScreen)
{
    EXPECT_EQ(module->screen, 1);
    // The screens are frames of the root's timeline. A root left playing would leave screen 1 by
    // itself on a tick, so the frame and the stopped state are checked together.
    EXPECT_EQ(root().currentFrame(), 1);
    EXPECT_FALSE(root().isPlaying());
    EXPECT_EQ(kit.find("titre")->text(), "Module d’essai");
    EXPECT_EQ(kit.find("affichage")->text(), "Écran 1 : clique sur le bouton pour commencer.");
    EXPECT_EQ(kit.find("btOption.etiquette")->text(), "1) Commencer");
    // This button exists on screen 1 but is hidden. The props in the loop below are not there at
    // all, so find gives an empty handle for them.
    EXPECT_FALSE(kit.find("btSuite")->visible());
    for (const char* absent : {"flacon", "lampe", "borne", "prise"}) EXPECT_FALSE(kit.find(absent)) << absent;
    const QString dump = kit.dump();
    EXPECT_TRUE(dump.contains("btOption Button frame=1/3 x=512 y=330")) << dump.toStdString();
    EXPECT_TRUE(dump.contains("btOption.etiquette [text]")) << dump.toStdString();
}

TEST_F(Fixture, OneClickMovesOneScreenEvenWhenTheNewScreenWiresTheSameButton)
{
    toScreen2();
    PropRef suite = kit.find("btSuite");
    EXPECT_TRUE(suite->visible());
    EXPECT_EQ(kit.find("btSuite.etiquette")->text(), "Poursuivre");
    EXPECT_TRUE(suite->has(EventType::Click, module.get(), &FixtureModule::clickSuite2));

    // Screen 3's entry, run inside this click, wires the button to screen 1:
    // that handler waits for the next click.
    clickOn("btSuite");
    EXPECT_EQ(module->screen, 3);
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_EQ(kit.find("btSuite.etiquette")->text(), "Recommencer");
    EXPECT_TRUE(suite->has(EventType::Click, module.get(), &FixtureModule::clickSuite3));
    EXPECT_FALSE(suite->has(EventType::Click, module.get(), &FixtureModule::clickSuite2));
    // The count matters as much as the handler's identity: if screen 3's handler were added beside
    // screen 2's, a single click would run both and move twice.
    EXPECT_EQ(suite->handlerCount(EventType::Click), 1);

    clickOn("btSuite");
    EXPECT_EQ(module->screen, 1);
    EXPECT_FALSE(suite->visible());
    // Compares addresses, since a rebuilt button would have the same name and could look the same.
    EXPECT_EQ(suite.get(), kit.find("btSuite").get()) << "on every screen: the same button";
}

TEST_F(Fixture, PropOnTwoScreensKeepsItsStateAndIsRebuiltAfterAGap)
{
    toScreen2();
    PropRef flask = kit.find("flacon");
    ASSERT_TRUE(flask);
    EXPECT_EQ(flask->x(), 300);
    EXPECT_EQ(flask->handlerCount(EventType::Press), 1);
    // The module attaches no Over handler of its own, so this one marks this very flask: finding
    // it later proves the prop was kept, and missing it proves the prop was rebuilt.
    EventLog log;
    log.attach(*flask, EventType::Over, "over");
    // The drop point differs from the resting place on both axes, (580, 400) against (600, 470),
    // so a plain drop cannot pass for a snap.
    ASSERT_TRUE(kit.drag("flacon", 580, 400));
    EXPECT_TRUE(module->flaskSnapped);
    EXPECT_EQ(flask->x(), 600);
    EXPECT_EQ(flask->y(), 470);

    clickOn("btSuite");
    ASSERT_EQ(module->screen, 3);
    ASSERT_TRUE(kit.find("flacon"));
    EXPECT_EQ(kit.find("flacon").get(), flask.get());
    EXPECT_EQ(flask->currentFrame(), 1);
    EXPECT_EQ(flask->x(), 600);
    EXPECT_EQ(flask->y(), 470);
    EXPECT_TRUE(flask->has(EventType::Over, log.key("over")));
    EXPECT_TRUE(flask->has(EventType::Press, module.get(), &FixtureModule::pressFlask));
    EXPECT_TRUE(flask->handCursor());

    clickOn("btSuite");
    ASSERT_EQ(module->screen, 1);
    // The handle does not keep the prop alive. It empties when the prop goes, which is why the
    // flask has to be looked up again after the return to screen 2.
    EXPECT_FALSE(flask) << "screen 1 does not hold it";

    clickOn("btOption");
    ASSERT_EQ(module->screen, 2);
    PropRef again = kit.find("flacon");
    ASSERT_TRUE(again);
    // Back at the authored x of 300, not the snapped 600: nothing of the old flask's position is
    // carried over the gap.
    EXPECT_EQ(again->x(), 300);
    EXPECT_EQ(again->y(), 470);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_FALSE(again->has(EventType::Over, log.key("over")));
    EXPECT_EQ(again->handlerCount(EventType::Over), 0);
    EXPECT_EQ(again->handlerCount(EventType::Press), 1) << "only what screen 2's entry attached again";
    // The flag lives in the module and not in the prop, so destroying the flask does not clear it.
    // Left true, it would describe a flask that is no longer on the socket side.
    EXPECT_FALSE(module->flaskSnapped);
}

TEST_F(Fixture, RestackedPropsStayUntilCodeRemovesThem)
{
    toScreen2();
    PropRef lamp = kit.find("lampe");
    PropRef flask = kit.find("flacon");
    ASSERT_TRUE(lamp && flask);
    // Two ways to change the order are covered: an index set on a child, and a child added again
    // to the parent it already has. The second moves the flask to index 0 and does not duplicate
    // it.
    root().setChildIndex(lamp, root().numChildren() - 1);
    root().addChildAt(flask, 0);
    EXPECT_TRUE(lamp->restacked());
    EXPECT_EQ(root().childIndex(flask), 0);

    clickOn("btSuite");  // 3 does not hold the lamp
    EXPECT_TRUE(lamp);
    EXPECT_TRUE(lamp->onStage());
    clickOn("btSuite");  // 1 holds neither
    ASSERT_EQ(module->screen, 1);
    EXPECT_TRUE(lamp);
    EXPECT_TRUE(flask);
    EXPECT_EQ(lamp->parentProp(), &root());
    // Needs a lamp that is playing and has more than one frame; otherwise one tick would leave the
    // frame as it was and prove nothing.
    const int frameBefore = lamp->currentFrame();
    kit.ticks(1);
    EXPECT_NE(lamp->currentFrame(), frameBefore) << "still on the display: it still plays";

    // Coming back to 2 builds the authored lamp and flask beside the kept ones.
    clickOn("btOption");
    // While both lamps are on the stage under one name, find returns the newly built one. The kept
    // lamp can only be reached through the handle taken earlier.
    PropRef newLamp = kit.find("lampe");
    ASSERT_TRUE(newLamp);
    EXPECT_NE(newLamp.get(), lamp.get());
    EXPECT_EQ(newLamp->currentFrame(), 1);
    EXPECT_NE(kit.find("flacon").get(), flask.get());
    EXPECT_TRUE(lamp);

    // Removal is tried from both sides, through the parent and through the prop itself. Either way
    // the prop is released and its handle empties, while the new lamp of the same name stays.
    root().removeChild(lamp);
    flask->removeFromParent();
    EXPECT_FALSE(lamp);
    EXPECT_FALSE(flask);
    EXPECT_TRUE(newLamp);
}

TEST_F(Fixture, PlugTipIsTestedAgainstTheSocket)
{
    toScreen3();
    PropRef plug = kit.find("prise");
    PropRef tip = kit.find("prise.pointe");
    PropRef socket = kit.find("borne");
    ASSERT_TRUE(plug && tip && socket);
    EXPECT_FALSE(tip->hitTestObject(socket));

    // Dropped away from the socket: onto the 10-unit grid.
    ASSERT_TRUE(kit.drag("prise", 503, 296));
    EXPECT_FALSE(module->plugSnapped);
    EXPECT_EQ(plug->x(), 500);
    EXPECT_EQ(plug->y(), 300);

    // Dropped with the tip over the socket: snapped so the tip sits on it.
    ASSERT_TRUE(kit.drag("prise", 760, 486));
    EXPECT_TRUE(module->plugSnapped);
    EXPECT_EQ(plug->x(), 760);
    // At y 479 the tip spans 441 to 455, so its top edge lies level with the socket's top. The
    // drop at 486 was 7 units lower.
    EXPECT_EQ(plug->y(), 479);
    EXPECT_TRUE(tip->hitTestObject(socket));
    EXPECT_TRUE(socket->hitTestObject(tip));
    kit.ticks(1);
    EXPECT_EQ(kit.find("affichage")->text(), "Écran 3\nLa fiche est branchée.");

    // The tip spans x -4..4, y -38..-24 from the plug; the socket 746..774, 441..469.
    struct Case {
        double x, y;
        bool overlap;
    };
    // Boxes that only touch count as overlapping. At x 742 the tip's right edge is 746, the
    // socket's left edge; at 741.5 it stops half a unit short. At y 507 the tip's top is 469, the
    // socket's bottom; at 507.5 it is past it.
    for (const Case& c : {Case{742, 479, true}, Case{741.5, 479, false}, Case{778, 479, true}, Case{778.5, 479, false},
                          Case{760, 507, true}, Case{760, 507.5, false}}) {
        plug->setPosition(c.x, c.y);
        EXPECT_EQ(tip->hitTestObject(socket), c.overlap) << c.x << "," << c.y;
    }
    // The plug's body reaches the socket where its tip does not.
    plug->setPosition(740, 455);
    // With the plug at x 740 the tip ends at 744, two units left of the socket. A test on the
    // whole plug would report contact here, so the module has to test the tip.
    EXPECT_FALSE(tip->hitTestObject(socket));
    EXPECT_TRUE(plug->hitTestObject(socket));
}

TEST_F(Fixture, PointTestsUseTheStageBoxEdgesIncluded)
{
    toScreen3();
    PropRef socket = kit.find("borne");
    PropRef tip = kit.find("prise.pointe");
    struct Case {
        double x, y;
        bool inside;
    };
    // (746, 441) and (774, 469) are opposite corners of the socket and count as inside; 774.5 is
    // half a unit beyond the right edge.
    for (const Case& c : {Case{760, 455, true}, Case{746, 441, true}, Case{774, 469, true}, Case{774.5, 455, false},
                          Case{760, 440, false}}) {
        EXPECT_EQ(socket->hitTestPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // A child's box is in the stage's space through its parent.
    EXPECT_TRUE(tip->hitTestPoint(600, 398));
    EXPECT_FALSE(tip->hitTestPoint(600, 410));
    // The two conversions undo each other. With the tip's origin at (600, 406), the stage point
    // (604, 392) is (604 - 600, 392 - 406), or (4, -14), in the tip's space.
    EXPECT_EQ(tip->localToGlobal(QPointF(0, 0)), QPointF(600, 406));
    EXPECT_EQ(tip->globalToLocal(QPointF(604, 392)), QPointF(4, -14));
    EXPECT_EQ(stage().hitTest(QPointF(760, 455)).get(), socket.get());
}

}

namespace {

// Back to the library's state on the screen shown: place, scale, opacity,
// visibility and frame (playing as authored), children likewise; what code
// gave it besides (handlers, texts) stays.
TEST_F(Fixture, RestoreGivesBackTheLibrarysStateOnTheScreenShown)
{
    toScreen2();
    PropRef flask = kit.find("flacon");
    PropRef lamp = kit.find("lampe");
    ASSERT_TRUE(flask && lamp);
    // Must be read before gotoAndStop below, which stops the lamp; read afterwards, it would
    // record the stopped state and not the authored one.
    const bool lampPlays = lamp->isPlaying();
    flask->setPosition(12, 34);
    flask->setScale(2);
    flask->setAlpha(0.2);
    flask->setVisible(false);
    lamp->gotoAndStop(7);
    flask->restore();
    lamp->restore();
    EXPECT_EQ(flask->x(), 300);
    EXPECT_EQ(flask->y(), 470);
    EXPECT_EQ(flask->scaleX(), 1);
    EXPECT_EQ(flask->alpha(), 1);
    EXPECT_TRUE(flask->visible());
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_EQ(lamp->isPlaying(), lampPlays) << "as its symbol plays";
    EXPECT_EQ(flask->handlerCount(EventType::Press), 1) << "handlers stay";
    EXPECT_EQ(flask.get(), kit.find("flacon").get()) << "the same prop";
}

}
