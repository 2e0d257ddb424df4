// Timelines: frame actions, play and wrap, labels, stepping, children that
// come and go with their parent's frames, keyframe tweens.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::AssetDir;

namespace {

const char* kTimelineLibrary = R"(
symbol Leaf
  art ../Fixture/plug_tip.svg
symbol Branch frames=3
  art ../Fixture/socket.svg
  place feuille Leaf
  place tard Leaf frames=3 x=10
symbol Dial frames=4
  art ../Fixture/socket.svg
symbol Main frames=5
  label debut 1
  label milieu 3
  place branche Branch x=100 y=100
  place cadran Dial frames=2-3 x=200 y=200
  place boule Leaf frames=1-4
    key 1 x=100 y=100
    key 3 x=200 y=300 ease=out
    key 5 x=400 alpha=0.5 sx=2
  place ombre Leaf x=7
    key 3 x=50
    key 5 x=100
)";

// A behaviour that only records the frame actions its prop runs.
class Recorder : public Behaviour {
public:
    Recorder(Prop& p, std::vector<std::string>& log, int frames) : Behaviour(p)
    {
        for (int f = 1; f <= frames; ++f)
            p.setFrameAction(f, [this, &log, f] {
                Prop& me = prop();
                std::string entry = me.className().toStdString() + std::to_string(f);
                if (!me.name().isEmpty()) entry += ":" + me.name().toStdString();
                // An authored child must already be in its parent when its action runs.
                Prop* parent = me.parentProp();
                if (!me.name().isEmpty() && (!parent || parent->childIndex(me.self()) < 0)) entry += "(not inserted)";
                log.push_back(entry);
            });
    }
};

class Timeline : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        assets = std::make_unique<AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kTimelineLibrary));
        kit.open(assets->module(), [&](Scope& s) {
            s.defineClass("Leaf", [&](Prop& p) { return std::make_unique<Recorder>(p, log, 1); });
            s.defineClass("Branch", [&](Prop& p) { return std::make_unique<Recorder>(p, log, 3); });
            s.defineClass("Main", [&](Prop& p) { return std::make_unique<Recorder>(p, log, 5); });
        });
        root = kit.find("");
        ASSERT_TRUE(root);
        root->stop();
        kit.find("branche")->stop();
    }
    void TearDown() override
    {
        kit.close();
        Faultless::TearDown();
    }
    std::string logText() const
    {
        std::string s;
        for (const auto& e : log) s += (s.empty() ? "" : " ") + e;
        return s;
    }

    std::unique_ptr<AssetDir> assets;
    TestKit kit;
    std::vector<std::string> log;
    PropRef root;
};

TEST_F(Timeline, CreationRunsChildrenFrameOneActionsFirstAndAfterInsertion)
{
    // Depth first: a prop's children are built (and run their frame 1) before
    // its own frame 1 runs; each is in its parent when its action runs.
    EXPECT_EQ(logText(), "Leaf1:feuille Branch1:branche Leaf1:boule Leaf1:ombre Main1");
}

TEST_F(Timeline, ChildCreatedLaterByParentTimelineRunsBeforeParentsAction)
{
    log.clear();
    kit.find("branche")->gotoAndStop(3);
    EXPECT_EQ(logText(), "Leaf1:tard Branch3:branche");
    EXPECT_TRUE(kit.find("branche.tard"));
}

TEST_F(Timeline, FrameActionsRunOnceWhenFrameIsReachedNotWhenSentToFrameShown)
{
    log.clear();
    root->gotoAndStop(3);
    root->gotoAndStop(3);
    root->gotoAndStop("milieu");
    root->gotoAndPlay(3);
    EXPECT_EQ(logText(), "Main3");
    EXPECT_TRUE(root->isPlaying());

    // Playing reaches 4, 5, then wraps to 1 (its action runs again, after the
    // frame-1 action of the ball that frame 1 brings back) and 2.
    log.clear();
    kit.ticks(4);
    EXPECT_EQ(logText(), "Main4 Main5 Leaf1:boule Main1 Main2");
    EXPECT_EQ(root->currentFrame(), 2);
}

TEST_F(Timeline, StepsStopAtTheEndsAndStopPlaying)
{
    root->play();
    root->nextFrame();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_EQ(root->currentFrame(), 2);
    root->gotoAndStop(5);
    log.clear();
    root->nextFrame();
    EXPECT_EQ(root->currentFrame(), 5);
    root->gotoAndStop(1);
    log.clear();
    root->prevFrame();
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_EQ(logText(), "") << "no frame was reached";
    root->prevFrame();
    root->nextFrame();
    root->nextFrame();
    EXPECT_EQ(logText(), "Main2 Main3");
    root->prevFrame();
    EXPECT_EQ(logText(), "Main2 Main3 Main2");
}

TEST_F(Timeline, OutOfRangeFramesAreClamped)
{
    root->gotoAndStop(99);
    EXPECT_EQ(root->currentFrame(), 5);
    root->gotoAndStop(-3);
    EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(Timeline, LabelsNameFrames)
{
    root->gotoAndStop("milieu");
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_EQ(root->currentLabel(), "milieu");
    root->nextFrame();
    EXPECT_EQ(root->currentLabel(), "milieu") << "the nearest label before the frame shown";
    root->gotoAndPlay("debut");
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_EQ(root->currentLabel(), "debut");

    // An unknown label is an authoring fault and moves nothing.
    root->gotoAndStop(4);
    root->gotoAndStop("nulle-part");
    EXPECT_EQ(root->currentFrame(), 4);
    EXPECT_EQ(newFaults(), 1);
    acceptFaults();
}

TEST_F(Timeline, ChildSpanningFramesStaysTheSamePropAndIsRecreatedAfterAGap)
{
    EXPECT_FALSE(kit.find("cadran"));
    root->gotoAndStop(2);
    PropRef dial = kit.find("cadran");
    ASSERT_TRUE(dial);
    EXPECT_TRUE(dial->isPlaying());
    dial->gotoAndStop(3);
    dial->setX(250);

    root->gotoAndStop(3);
    ASSERT_TRUE(kit.find("cadran"));
    EXPECT_EQ(kit.find("cadran").get(), dial.get()) << "same prop on consecutive frames";
    EXPECT_EQ(dial->currentFrame(), 3);
    EXPECT_EQ(dial->x(), 250);

    root->gotoAndStop(4);
    EXPECT_FALSE(dial) << "gone with the frames that held it";
    EXPECT_FALSE(kit.find("cadran"));

    root->gotoAndStop(2);
    PropRef again = kit.find("cadran");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(again->x(), 200);
    EXPECT_EQ(again->y(), 200);

    // Jumping over the gap in one step also creates it as authored.
    root->gotoAndStop(5);
    root->gotoAndStop(3);
    ASSERT_TRUE(kit.find("cadran"));
    EXPECT_EQ(kit.find("cadran")->x(), 200);
}

TEST_F(Timeline, ChildrenKeepTheirAuthoredStackingOrder)
{
    root->gotoAndStop(2);
    // cadran is written between branche and boule: it goes between them.
    EXPECT_EQ(root->childIndex(kit.find("branche")), 0);
    EXPECT_EQ(root->childIndex(kit.find("cadran")), 1);
    EXPECT_EQ(root->childIndex(kit.find("boule")), 2);
    EXPECT_EQ(root->childIndex(kit.find("ombre")), 3);
}

// Code that runs while a frame switch slots children in among those that
// stay (a behaviour made, a frame action, deeper down too) sees the children
// as if each had gone in when made, and what it changes holds.
TEST(TimelineSwitch, CodeRunDuringASwitchSeesEachNewChildInPlace)
{
    AssetDir dir(labtest::uniqueModule(), QStringLiteral(R"(
symbol Leaf
  art ../Fixture/plug_tip.svg
symbol Watcher
  art ../Fixture/socket.svg
symbol Nest
  place inner Watcher
symbol Main frames=2 play=0
  place a Leaf x=1
  place b Watcher frames=2 x=2
  place c Leaf x=3
  place d Nest frames=2 x=4
  place e Leaf x=5
  place f Watcher frames=2 x=6
)"));
    std::vector<std::string> log;
    Prop* main = nullptr;
    auto children = [&] {
        std::string s;
        for (const auto& c : main->children()) s += c->name().toStdString();
        return s;
    };
    struct Watcher : Behaviour {
        Watcher(Prop& p, std::vector<std::string>& log, const std::function<std::string()>& children, int& extras)
            : Behaviour(p)
        {
            log.push_back("made " + p.name().toStdString() + ":" + children());
            p.setFrameAction(1, [this, &log, children] { log.push_back(prop().name().toStdString() + "1:" + children()); });
            // b puts a prop of its own on top of Main, once.
            if (p.name() == "b" && extras++ == 0) {
                PropRef x = p.scope()->create(QStringLiteral("Leaf"));
                x->setName(QStringLiteral("x"));
                p.parentProp()->addChild(x);
            }
        }
    };
    int extras = 0;
    TestKit kit;
    kit.open(dir.module(), [&](Scope& s) {
        s.defineClass("Watcher", [&](Prop& p) { return std::make_unique<Watcher>(p, log, children, extras); });
    });
    main = kit.find("").get();
    ASSERT_TRUE(main);
    EXPECT_EQ(children(), "ace");

    main->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"made b:abce", "b1:abcex", "made inner:abcdex", "inner1:abcdex",
                                             "made f:abcdefx", "f1:abcdefx"}));
    EXPECT_EQ(children(), "abcdefx");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(main->childAt(i)->x(), i + 1) << i;

    // Back to 1: the new ones go, the one code added stays; and again to 2,
    // the new ones go below it, each above the authored one before it.
    PropRef x = kit.find("x");
    main->gotoAndStop(1);
    EXPECT_EQ(children(), "acex");
    log.clear();
    main->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"made b:abcex", "b1:abcex", "made inner:abcdex", "inner1:abcdex",
                                             "made f:abcdefx", "f1:abcdefx"}));
    EXPECT_EQ(children(), "abcdefx");
    EXPECT_EQ(kit.find("x").get(), x.get());
}

TEST_F(Timeline, KeyframesTweenPositionScaleAndOpacity)
{
    PropRef ball = kit.find("boule");
    ASSERT_TRUE(ball);
    EXPECT_DOUBLE_EQ(ball->x(), 100);
    EXPECT_DOUBLE_EQ(ball->y(), 100);

    // Linear between keys 1 and 3.
    root->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(ball->x(), 150);
    EXPECT_DOUBLE_EQ(ball->y(), 200);
    EXPECT_DOUBLE_EQ(ball->alpha(), 1);

    // Eased out between keys 3 and 5: halfway in frames is 3/4 of the way.
    root->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(ball->x(), 350);
    EXPECT_DOUBLE_EQ(ball->y(), 300) << "a key that does not give y keeps the one before";
    EXPECT_DOUBLE_EQ(ball->alpha(), 0.625);
    EXPECT_DOUBLE_EQ(ball->scaleX(), 1.75);
    EXPECT_DOUBLE_EQ(ball->scaleY(), 1);

    // Before its first key an item holds the first key's values.
    root->gotoAndStop(1);
    EXPECT_DOUBLE_EQ(kit.find("ombre")->x(), 50);
    root->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(kit.find("ombre")->x(), 75);
}

TEST_F(Timeline, CodeThatMovesATweenedChildTakesItOffTheTweens)
{
    PropRef ball = kit.find("boule");
    ball->setX(5);
    root->gotoAndStop(4);
    EXPECT_EQ(ball->x(), 5);
    EXPECT_EQ(ball->y(), 100) << "the whole pose stays with the code";
    EXPECT_EQ(ball->alpha(), 1);
    // The other tweened child still follows its keys.
    EXPECT_DOUBLE_EQ(kit.find("ombre")->x(), 75);
}

TEST_F(Timeline, ChildCreatedMidTweenStartsAtTheFramesPose)
{
    // The ball is on frames 1-4: leaving to 5 removes it, 4 brings it back on its tween.
    root->gotoAndStop(5);
    EXPECT_FALSE(kit.find("boule"));
    root->gotoAndStop(4);
    ASSERT_TRUE(kit.find("boule"));
    EXPECT_DOUBLE_EQ(kit.find("boule")->x(), 350);
    EXPECT_DOUBLE_EQ(kit.find("boule")->alpha(), 0.625);
}

// ---------------------------------------------------------------- the fixture lamp

class FixtureLamp : public labtest::FixtureCase {};

TEST_F(FixtureLamp, PlaysFromTenBackToOneAndRunsItsLabelledActionEachPass)
{
    toScreen2();
    PropRef lamp = kit.find("lampe");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->totalFrames(), 10);
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_TRUE(lamp->isPlaying());

    std::vector<int> frames;
    for (int i = 0; i < 11; ++i) {
        kit.ticks(1);
        frames.push_back(lamp->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    EXPECT_EQ(module->lampFrameActions, 1);
    kit.ticks(4);
    EXPECT_EQ(lamp->currentFrame(), 6);
    EXPECT_EQ(module->lampFrameActions, 2);
    EXPECT_EQ(lamp->currentLabel(), "allumee");
}

TEST_F(FixtureLamp, GlowTweenIsEasedInAndOut)
{
    toScreen2();
    PropRef lamp = kit.find("lampe");
    ASSERT_TRUE(lamp);
    const Item& glow = lamp->symbol()->items.at(1);
    ASSERT_TRUE(glow.tweened());
    // Frame 4 is a third of the way from key 1 to key 10; eased in-out that is 2/9.
    EXPECT_NEAR(glow.poseAt(4).alpha, 2.0 / 9.0, 1e-12);
    EXPECT_NEAR(glow.poseAt(4).sx, 0.6 + 0.6 * 2.0 / 9.0, 1e-12);
    EXPECT_NEAR(glow.poseAt(7).alpha, 7.0 / 9.0, 1e-12);

    // The lamp's box follows the glow's scale (the glow is 100 wide, the bulb 60).
    lamp->gotoAndStop(1);
    EXPECT_NEAR(lamp->width(), 60, 1e-9);
    lamp->gotoAndStop(7);
    EXPECT_NEAR(lamp->width(), 100 * (0.6 + 0.6 * 7.0 / 9.0), 1e-9);
    lamp->gotoAndStop(10);
    EXPECT_NEAR(lamp->width(), 120, 1e-9);
}

}
