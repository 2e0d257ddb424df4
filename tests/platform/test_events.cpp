// Handler sets and the pointer: who gets an event, bubbling, over/out,
// clicks, display-wide listeners, the hand cursor, re-testing at each tick.
#include <gtest/gtest.h>
#include <stdexcept>
#include "platform/Handlers.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::EventLog;

namespace {

// ---------------------------------------------------------------- handler sets

TEST(HandlerSet, AttachingTwiceKeepsTheFirstPlaceAndCode)
{
    EventLog log;
    HandlerSet set;
    // add() returns whether the key was new. The key is separate from the code, so "a" can be
    // offered again below with a different function.
    EXPECT_TRUE(set.add(log.key("a"), log.note("a1"), nullptr));
    EXPECT_TRUE(set.add(log.key("b"), log.note("b"), nullptr));
    EXPECT_FALSE(set.add(log.key("a"), log.note("a2"), nullptr));
    EXPECT_EQ(set.size(), 2);
    Event e;
    set.dispatch(e);
    // "a1" shows that the refused add changed neither the code kept for the key nor its place
    // before "b".
    EXPECT_EQ(log.joined(), "a1 b");

    // Detaching goes by identity; attaching again puts it last.
    EXPECT_TRUE(set.remove(log.key("a")));
    // A key that is no longer there makes remove() return false, without a fault.
    EXPECT_FALSE(set.remove(log.key("a")));
    set.add(log.key("a"), log.note("a3"), nullptr);
    log.clear();
    set.dispatch(e);
    EXPECT_EQ(log.joined(), "b a3");
}

TEST(HandlerSet, MemberHandlersAreKeyedByOwnerAndFunction)
{
    // Two owners of one type with two functions each, so that a key built from the owner alone, or
    // from the function alone, would mix up some of the handlers.
    struct Owner {
        int a = 0, b = 0;
        void first(Event&) { ++a; }
        void second(Event&) { ++b; }
    } one, two;
    HandlerSet set;
    set.add(HandlerKey::of(&one, &Owner::first), bindHandler(&one, &Owner::first), nullptr);
    set.add(HandlerKey::of(&one, &Owner::first), bindHandler(&one, &Owner::first), nullptr);
    set.add(HandlerKey::of(&one, &Owner::second), bindHandler(&one, &Owner::second), nullptr);
    set.add(HandlerKey::of(&two, &Owner::first), bindHandler(&two, &Owner::first), nullptr);
    Event e;
    set.dispatch(e);
    // The repeated pair was refused, so this is 1 and not 2. The other two counts show that the
    // same owner with another function, and the same function with another owner, are separate
    // keys.
    EXPECT_EQ(one.a, 1);
    EXPECT_EQ(one.b, 1);
    EXPECT_EQ(two.a, 1);
    EXPECT_TRUE(set.contains(HandlerKey::of(&two, &Owner::first)));
    // Both halves occur in the set, but not as a pair: two is there with first, and second is
    // there with one.
    EXPECT_FALSE(set.contains(HandlerKey::of(&two, &Owner::second)));
}

TEST(HandlerSet, DispatchRunsOnASnapshot)
{
    EventLog log;
    HandlerSet set;
    // "a" detaches "c" and attaches "d" while the event is being delivered.
    set.add(log.key("a"), [&](Event&) {
        log.seen.push_back("a");
        set.remove(log.key("c"));
        set.add(log.key("d"), log.note("d"), nullptr);
    }, nullptr);
    set.add(log.key("b"), log.note("b"), nullptr);
    set.add(log.key("c"), log.note("c"), nullptr);
    Event e;
    // The list to run is fixed when dispatch starts, so "d" is not reached. An entry must also
    // still be attached when its turn comes, so "c" is skipped although it was in the list.
    set.dispatch(e);
    EXPECT_EQ(log.joined(), "a b") << "c was detached, d waits for the next event";
    log.clear();
    // "a" runs its code again: removing "c" finds nothing, and adding "d" is refused as a
    // duplicate, so "d" runs once, from the place it took during the first event.
    set.dispatch(e);
    EXPECT_EQ(log.joined(), "a b d");
}

TEST(HandlerSet, HandlerThatDetachesAndReattachesItselfRunsOncePerEvent)
{
    int runs = 0;
    HandlerSet set;
    // The address of runs serves as the owner part of the key; the name tells it from other keys
    // of that owner.
    HandlerKey k = HandlerKey::named(&runs, "self");
    // Declared before it is assigned, so that the lambda can capture it by reference and hand the
    // same code to add() again.
    std::function<void(Event&)> fn;
    fn = [&](Event&) {
        ++runs;
        // Each run takes the entry out and puts a new one at the end. A dispatch walking the live
        // list would keep finding the new entry and not finish; working from the snapshot it runs
        // once per event.
        set.remove(k);
        set.add(k, fn, nullptr);
    };
    set.add(k, fn, nullptr);
    Event e;
    set.dispatch(e);
    EXPECT_EQ(runs, 1);
    set.dispatch(e);
    EXPECT_EQ(runs, 2);
}

TEST(HandlerSet, ThrowingHandlersDoNotStopTheOthers)
{
    // The counter carries on from earlier tests, so only the difference from this starting value
    // means anything.
    const int faults = faultCount();
    EventLog log;
    HandlerSet set;
    set.add(log.key("std"), [](Event&) { throw std::runtime_error("boom"); }, nullptr);
    // An int is not a std::exception, so dispatch has to catch throws of every type for "after" to
    // be reached.
    set.add(log.key("int"), [](Event&) { throw 42; }, nullptr);
    set.add(log.key("after"), log.note("after"), nullptr);
    Event e;
    EXPECT_NO_THROW(set.dispatch(e));
    EXPECT_EQ(log.joined(), "after");
    EXPECT_EQ(faultCount(), faults + 2) << "each throw is logged";
}

// ---------------------------------------------------------------- pointer, on the fixture

class Pointer : public labtest::FixtureCase {
protected:
    // Two flasks at the same place on an empty part of screen 1, the second on top.
    void addTwoFlasks()
    {
        lower = kit.scope()->create("Flask");
        upper = kit.scope()->create("Flask");
        ASSERT_TRUE(lower && upper);
        // Lower is added first and upper second: among siblings at the same place the one added
        // later is on top and gets the pointer first.
        for (PropRef* f : {&lower, &upper}) {
            (*f)->setPosition(800, 300);
            root().addChild(*f);
        }
    }
    PropRef lower, upper;
};

TEST_F(Pointer, ClickOnAMouseDisabledLabelReachesTheButtonUnderIt)
{
    PropRef button = kit.find("btOption");
    PropRef label = kit.find("btOption.etiquette");
    ASSERT_TRUE(button && label);
    ASSERT_FALSE(label->mouseEnabled());
    const QPointF c = kit.centreOf("btOption");
    // hitTestPoint is a test of shape alone and still answers yes for a mouse-disabled prop. The
    // stage's hitTest below is the one that passes over such props.
    ASSERT_TRUE(label->hitTestPoint(c.x(), c.y())) << "the label covers the button's centre";
    EXPECT_EQ(stage().hitTest(c).get(), button.get());
    kit.click(c.x(), c.y());
    EXPECT_EQ(module->screen, 2);
}

TEST_F(Pointer, EventsBubbleFromTheTopmostPropToItsAncestors)
{
    toScreen3();
    EventLog log;
    PropRef tip = kit.find("prise.pointe");
    PropRef plug = kit.find("prise");
    ASSERT_TRUE(tip && plug);
    // Raw pointers, used only to compare identity. The origin stays the prop that was hit, while
    // the target changes to the prop whose handlers are being run.
    std::vector<const Prop*> origins, targets;
    for (const PropRef& p : {tip, plug, kit.find("")}) {
        // All three props use the same key without a clash, because each prop has its own
        // handlers. The root's name is empty, so it is logged as "root".
        p->on(EventType::Click, log.key("c"), [&, name = p->name().isEmpty() ? std::string("root") : p->name().toStdString()](Event& e) {
            log.seen.push_back(name);
            origins.push_back(e.origin.get());
            targets.push_back(e.target.get());
        });
    }
    // This point lies on the plug's tip, the deepest prop there, so the click starts at the tip
    // and climbs through the plug to the root.
    kit.click(600, 398);
    EXPECT_EQ(log.joined(), "pointe prise root");
    EXPECT_EQ(origins, (std::vector<const Prop*>{tip.get(), tip.get(), tip.get()}));
    EXPECT_EQ(targets, (std::vector<const Prop*>{tip.get(), plug.get(), &root()}));

    // A parent that keeps the pointer from its children takes the event itself.
    plug->setMouseChildren(false);
    // With its children shut off the plug answers for their area too: the same point gave the tip
    // before.
    EXPECT_EQ(stage().hitTest(QPointF(600, 398)).get(), plug.get());
}

TEST_F(Pointer, HiddenAndMouseDisabledPropsTakeNoEvents)
{
    addTwoFlasks();
    // The flasks reach 130 up from y 300, so y 250 is inside both of them.
    const QPointF at(800, 250);
    struct Case {
        const char* what;
        bool upperVisible, upperMouse, lowerMouse;
        int expected;  // 0 upper, 1 lower, 2 the module's root
    };
    // Each row sets all three flags again, so no case depends on the one before. With both flasks
    // disabled the pointer falls through to the root, not to null.
    const Case cases[] = {
        {"both take the pointer", true, true, true, 0},
        {"upper hidden", false, true, true, 1},
        {"upper mouse-disabled", true, false, true, 1},
        {"both mouse-disabled", true, false, false, 2},
    };
    for (const Case& c : cases) {
        upper->setVisible(c.upperVisible);
        upper->setMouseEnabled(c.upperMouse);
        lower->setMouseEnabled(c.lowerMouse);
        const Prop* want = c.expected == 0 ? upper.get() : c.expected == 1 ? lower.get() : &root();
        EXPECT_EQ(stage().hitTest(at).get(), want) << c.what;
    }

    // The hidden button of screen 1 takes no click.
    PropRef suite = kit.find("btSuite");
    // Checked first, because a visible button would make the silence below meaningless.
    ASSERT_FALSE(suite->visible());
    EventLog log;
    log.attach(*suite, EventType::Click, "click");
    log.attach(*suite, EventType::Over, "over");
    // This point lies on the hidden button's place. A click there must bring neither its click nor
    // its over, and must not leave screen 1.
    kit.click(900, 600);
    EXPECT_EQ(log.joined(), "");
    EXPECT_EQ(suite->currentFrame(), 1) << "no hover look either";
    EXPECT_EQ(module->screen, 1);
}

TEST_F(Pointer, OverAndOutAreEnterAndLeaveOfAPropAndItsChildren)
{
    toScreen3();
    EventLog log;
    // The tip is a child of the plug and borne is a separate prop, so the steps can tell entering
    // a child from changing over to another prop.
    for (const char* path : {"prise", "prise.pointe", "borne"}) {
        PropRef p = kit.find(path);
        ASSERT_TRUE(p) << path;
        const std::string n = p->name().toStdString();
        log.attach(*p, EventType::Over, "over:" + n);
        log.attach(*p, EventType::Out, "out:" + n);
    }
    struct Step {
        double x, y;
        const char* expected;
    };
    // The rows form one path: the pointer stays where each step left it, so the expected events
    // depend on the row before. The first row puts it on the wall, where none of the three is
    // entered.
    const Step steps[] = {
        {600, 300, ""},                                   // wall
        {600, 440, "over:prise"},                         // plug body
        {600, 398, "over:pointe"},                        // into a child: the plug stays entered
        {600, 440, "out:pointe"},                         // back to the body
        {600, 398, "over:pointe"},
        {600, 300, "out:pointe out:prise"},               // deepest first
        {600, 398, "over:prise over:pointe"},             // outermost first
        {760, 455, "out:pointe out:prise over:borne"},    // out before over
        {761, 456, ""},                                   // moving within a prop
    };
    for (const Step& s : steps) {
        // Cleared for each step, so the comparison covers the events of a single move.
        log.clear();
        kit.move(s.x, s.y);
        EXPECT_EQ(log.joined(), s.expected) << "to " << s.x << "," << s.y;
    }
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameProp)
{
    const QPointF button = kit.centreOf("btOption");
    // Pressed on the button, released on the wall.
    kit.move(button.x(), button.y());
    kit.press();
    kit.move(800, 400);
    kit.release();
    EXPECT_EQ(module->screen, 1);
    // Pressed on the wall, released on the button.
    kit.press();
    // The press just before fell at (800, 400), where the first part had left the pointer.
    kit.move(button.x(), button.y());
    kit.release();
    EXPECT_EQ(module->screen, 1);
    // Pressed on the button, out and back in, released on it.
    kit.press();
    kit.move(800, 400);
    // Leaving in between does not cancel the click: what counts is the prop under the press and
    // the prop under the release.
    kit.move(button.x(), button.y());
    kit.release();
    EXPECT_EQ(module->screen, 2);
}

TEST_F(Pointer, ClickGoesNeitherToThePressedNorToTheReleasedSibling)
{
    addTwoFlasks();
    // Moved apart, the flasks cover x 755 to 845 and 855 to 945. They do not overlap, so the press
    // at 800 and the release at 900 each hit exactly one of them.
    upper->setX(900);
    EventLog log;
    log.attach(*lower, EventType::Click, "lower");
    log.attach(*upper, EventType::Click, "upper");
    kit.move(800, 250);
    kit.press();
    kit.move(900, 250);
    kit.release();
    EXPECT_EQ(log.joined(), "");
}

TEST_F(Pointer, DisplayWideMoveAndReleaseListeners)
{
    EventLog log;
    std::vector<QPointF> moves;
    // Attached to the scope and not to a prop, so it hears moves wherever the pointer is. The
    // event carries the position in stage coordinates.
    kit.scope()->on(EventType::StageMove, log.key("move"), [&](Event& e) { moves.push_back(e.stage); });
    kit.scope()->on(EventType::StageRelease, log.key("stage"), log.note("stage-release"));
    PropRef button = kit.find("btOption");
    log.attach(*button, EventType::Release, "release");
    log.attach(*button, EventType::Click, "click");

    kit.move(10, 620);
    kit.move(20, 630);
    EXPECT_EQ(moves, (std::vector<QPointF>{{10, 620}, {20, 630}}));
    // The pointer is still at (20, 630), away from the button: the display-wide listener hears the
    // release, and the button's own does not.
    kit.press();
    kit.release();
    EXPECT_EQ(log.joined(), "stage-release") << "over nothing but the wall";

    log.clear();
    // Detach the module's own click so that the screen stays.
    button->off(EventType::Click, module.get(), &FixtureModule::clickOption);
    kit.clickOn("btOption");
    // This fixes the order for one release: the prop's own handlers, then the display-wide ones,
    // and the click last.
    EXPECT_EQ(log.joined(), "release stage-release click");

    kit.scope()->off(EventType::StageMove, log.key("move"));
    kit.move(30, 630);
    EXPECT_EQ(moves.size(), 3u) << "one more from clickOn's move, none after off";
}

TEST_F(Pointer, HandCursorShowsOverAHandCursorPropAndItsChildren)
{
    const QPointF c = kit.centreOf("btOption");
    // Starts from a place off the button, so that the change to the hand is seen to come from the
    // next move.
    kit.move(100, 400);
    EXPECT_FALSE(stage().handCursorShown());
    kit.move(c.x(), c.y());
    EXPECT_TRUE(stage().handCursorShown());
    // The enabled label now takes the pointer in place of the button. It has to get the hand from
    // its parent.
    kit.find("btOption.etiquette")->setMouseEnabled(true);
    // The move by one pixel makes the stage test the pointer again; enabling the label does not do
    // so by itself.
    kit.move(c.x() + 1, c.y());
    EXPECT_EQ(stage().propUnderPointer().get(), kit.find("btOption.etiquette").get());
    EXPECT_TRUE(stage().handCursorShown()) << "the label's button shows the hand";
    kit.move(100, 400);
    EXPECT_FALSE(stage().handCursorShown());
}

TEST_F(Pointer, ButtonShowsHoverAndPressedLooks)
{
    PropRef button = kit.find("btOption");
    const QPointF c = kit.centreOf("btOption");
    kit.move(c.x(), c.y());
    // The frames stand for the looks: 1 at rest, 2 hovered and 3 pressed.
    EXPECT_EQ(button->currentFrame(), 2);
    kit.press();
    EXPECT_EQ(button->currentFrame(), 3);
    kit.move(100, 400);
    // Leaving brings back the resting look at once, although the press has not been released.
    EXPECT_EQ(button->currentFrame(), 1);
}

TEST_F(Pointer, StillPointerIsRetestedAtEachTick)
{
    addTwoFlasks();
    // Only upper is needed here; with lower gone the place at x 800 is free once upper has moved.
    lower->removeFromParent();
    EventLog log;
    log.attach(*upper, EventType::Over, "over");
    log.attach(*upper, EventType::Out, "out");
    kit.move(600, 250);
    EXPECT_EQ(log.joined(), "");

    // At x 600 the flask covers 555 to 645 and y 170 to 300, so it now lies under the pointer at
    // (600, 250), which has not moved.
    upper->setX(600);
    EXPECT_EQ(log.joined(), "") << "nothing until the display ticks";
    kit.ticks(1);
    EXPECT_EQ(log.joined(), "over");
    EXPECT_EQ(stage().propUnderPointer().get(), upper.get());
    kit.ticks(1);
    // A retest reports changes only: the flask is still under the pointer, so a second tick adds
    // no second over.
    EXPECT_EQ(log.joined(), "over");

    upper->setX(800);
    kit.ticks(1);
    EXPECT_EQ(log.joined(), "over out");
    // The flask has gone, so the pointer is over the root again and not over nothing.
    EXPECT_EQ(stage().propUnderPointer().get(), &root());
}

TEST_F(Pointer, OneTickAdvancesPropsThenRunsTickHandlersThenRetests)
{
    addTwoFlasks();
    lower->removeFromParent();
    kit.move(600, 250);
    EventLog log;
    // The tick handler moves the flask under the pointer: the over comes in the same tick.
    kit.scope()->on(EventType::Tick, log.key("tick"), [&](Event&) {
        log.seen.push_back("tick");
        upper->setX(600);
    });
    log.attach(*upper, EventType::Over, "over");
    // If the retest came before the tick handlers, the flask would still be at 800 when tested and
    // the log would hold "tick" alone.
    kit.ticks(1);
    EXPECT_EQ(log.joined(), "tick over");
}

TEST_F(Pointer, ThrowingHandlersDoNotEscapeDispatch)
{
    PropRef button = kit.find("btOption");
    EventLog log;
    // The throwing handler sits between the module's own, attached earlier, and "after", attached
    // later, so both sides of the throw are covered.
    button->on(EventType::Click, log.key("throws"), [](Event&) { throw std::logic_error("bad handler"); });
    log.attach(*button, EventType::Click, "after");
    // A throw does not detach a listener: this one throws in both ticks below.
    kit.scope()->on(EventType::Tick, log.key("tick-throws"), [](Event&) { throw 1; });
    kit.scope()->on(EventType::Tick, log.key("tick"), log.note("tick"));

    EXPECT_NO_THROW(kit.clickOn("btOption"));
    EXPECT_EQ(module->screen, 2) << "the module's own handler, attached first, ran";
    EXPECT_NO_THROW(kit.ticks(2));
    EXPECT_EQ(log.joined(), "after tick tick");
    // One throw from the click and one from each of the two ticks: 1 + 2 = 3.
    EXPECT_EQ(newFaults(), 3);
    acceptFaults();
}

TEST_F(Pointer, ThrowingFrameActionIsContained)
{
    toScreen2();
    PropRef lamp = kit.find("lampe");
    int after = 0;
    // Frame 3 throws and frame 4 counts, so the test can see whether the lamp goes on playing
    // after a failed frame action.
    lamp->setFrameAction(3, [] { throw std::runtime_error("frame"); });
    lamp->setFrameAction(4, [&] { ++after; });
    EXPECT_NO_THROW(kit.ticks(3));
    // Three ticks carry the lamp past the throwing frame to frame 4, whose action has run once.
    EXPECT_EQ(lamp->currentFrame(), 4);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(newFaults(), 1);
    acceptFaults();
}

}
