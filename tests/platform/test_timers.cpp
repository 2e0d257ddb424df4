// Counted timers on the manual clock, their order against display ticks and
// each other, timers started from handlers, posted loads, and unloading.
#include <gtest/gtest.h>
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::EventLog;

namespace {

// Checks when timers tick and end on a clock that moves as the test tells it, so expected times
// are exact microseconds. Handlers append short strings to one shared log, and the timer tests
// compare the joined log with the full expected sequence, which pins down order as well as time.
// Handlers are attached before the clock moves, because an event already past is not noted
// afterwards. The last two tests build their own kit, close a scope or the whole kit while work is
// pending, then move the clock on to show that none of it runs.
class Timers : public labtest::FixtureCase {
protected:
    // Notes "<name><count>@<time>" for each tick and "<name>end@<time>" at the end.
    void watch(const TimerRef& t, const std::string& name)
    {
        // The handler only compares this pointer with the event's timer and never follows it.
        Timer* raw = t.get();
        t->on(EventType::TimerTick, log.key(name), [this, raw, name](Event& e) {
            EXPECT_EQ(e.timer, raw);
            // The count has already gone up when the handler runs, so the first tick is noted as
            // 1, as in t1@1000000.
            log.seen.push_back(name + std::to_string(e.timer->currentCount()) + "@" + std::to_string(stage().now()));
        });
        t->on(EventType::TimerEnd, log.key(name + "end"), [this, name](Event&) {
            log.seen.push_back(name + "end@" + std::to_string(stage().now()));
        });
    }
    void watchTicks()
    {
        kit.scope()->on(EventType::Tick, log.key("tick"), [this](Event&) { log.seen.push_back("tick@" + std::to_string(stage().now())); });
    }
    EventLog log;
};

TEST_F(Timers, CountedTimerTicksEachDelayThenEndsWithItsLastTick)
{
    TimerRef t = kit.scope()->newTimer(1000, 3);
    ASSERT_TRUE(t);
    watch(t, "t");
    t->start();
    EXPECT_TRUE(t->running());
    // The two waits add up to exactly 1000000 microseconds, which pins the first tick from both
    // sides: nothing one microsecond early, one tick on time.
    kit.wait(0.999999);
    EXPECT_EQ(log.joined(), "");
    kit.wait(0.000001);
    EXPECT_EQ(log.joined(), "t1@1000000");
    kit.wait(5);
    EXPECT_EQ(log.joined(), "t1@1000000 t2@2000000 t3@3000000 tend@3000000");
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 3);

    // A finished timer does not start again until reset.
    t->start();
    EXPECT_FALSE(t->running());
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    t->start();
    log.clear();
    // The clock stands at 6000000 after the waits above, so the restarted timer ticks at 7, 8 and
    // 9 seconds.
    kit.wait(3);
    EXPECT_EQ(log.joined(), "t1@7000000 t2@8000000 t3@9000000 tend@9000000");
}

TEST_F(Timers, TimersAndDisplayTicksRunInTimeOrder)
{
    TimerRef a = kit.scope()->newTimer(100, 2);
    TimerRef b = kit.scope()->newTimer(150, 2);
    TimerRef c = kit.scope()->newTimer(250, 1);  // due with the sixth display tick
    watch(a, "a");
    watch(b, "b");
    watch(c, "c");
    a->start();
    b->start();
    c->start();
    watchTicks();
    kit.wait(0.34);
    // Display ticks fall at n/24 s cut to whole microseconds: 1/24 gives 41666 and 8/24 gives
    // 333333, while the ninth, at 375000, lies past the 340000 waited. At 250000 both c and the
    // sixth display tick are due, and the timer goes first, its end event included.
    EXPECT_EQ(log.joined(),
              "tick@41666 tick@83333 a1@100000 tick@125000 b1@150000 tick@166666 a2@200000 aend@200000 "
              "tick@208333 c1@250000 cend@250000 tick@250000 tick@291666 b2@300000 bend@300000 tick@333333");
    EXPECT_EQ(stage().ticks(), 8);
    EXPECT_EQ(stage().now(), 340000);
}

TEST_F(Timers, TimersDueTogetherRunInTheOrderTheyStarted)
{
    TimerRef late = kit.scope()->newTimer(200, 1);
    TimerRef early = kit.scope()->newTimer(200, 1);
    watch(late, "late");
    watch(early, "early");
    // Started in the reverse of their creation order, so the log can tell the two orders apart.
    // The end event of one timer also comes before the tick of the next.
    early->start();
    late->start();
    kit.wait(0.2);
    EXPECT_EQ(log.joined(), "early1@200000 earlyend@200000 late1@200000 lateend@200000");
}

TEST_F(Timers, TimerStartedInAHandlerCountsFromThatMoment)
{
    TimerRef inner = kit.scope()->newTimer(100, 1);
    watch(inner, "inner");
    TimerRef chained = kit.scope()->newTimer(50, 1);
    watch(chained, "chained");
    int ticks = 0;
    kit.scope()->on(EventType::Tick, log.key("starter"), [&](Event&) {
        // The second display tick is at 83333, so inner ends 100 ms later at 183333; chained
        // starts in that end handler and ends 50 ms after it, at 233333.
        if (++ticks == 2) inner->start();
    });
    inner->on(EventType::TimerEnd, log.key("chain"), [&](Event&) { chained->start(); });
    kit.wait(1);
    EXPECT_EQ(log.joined(), "inner1@183333 innerend@183333 chained1@233333 chainedend@233333");
}

TEST_F(Timers, EndlessTimerRunsUntilStoppedInItsOwnHandler)
{
    TimerRef t = kit.scope()->newTimer(10, 0);
    watch(t, "t");
    t->on(EventType::TimerTick, log.key("stopper"), [&](Event& e) {
        // Stopping from inside the handler leaves the count at 4, so the restart below reaches 5
        // after one more delay of 10 ms.
        if (e.timer->currentCount() == 4) e.timer->stop();
    });
    t->start();
    kit.wait(1);
    EXPECT_EQ(log.joined(), "t1@10000 t2@20000 t3@30000 t4@40000") << "stopped: no end event";
    EXPECT_FALSE(t->running());
    // Started again, it goes on counting from where it stopped.
    t->start();
    kit.wait(0.01);
    EXPECT_EQ(t->currentCount(), 5);
}

TEST_F(Timers, ForgetfulTimerHandleEmptiesAfterItsEnd)
{
    TimerRef t = kit.scope()->newTimer(100, 2, true);
    watch(t, "t");
    t->start();
    kit.wait(0.15);
    EXPECT_TRUE(t);
    // This carries the clock to 250 ms, past the last tick at 200 ms. The handle does not keep a
    // timer made with true as third argument alive beyond its end.
    kit.wait(0.1);
    EXPECT_FALSE(t);
    EXPECT_EQ(log.joined(), "t1@100000 t2@200000 tend@200000");
}

TEST_F(Timers, LoadedTextArrivesLaterAsItsOwnEvent)
{
    QString got;
    kit.scope()->loadText("assets/Fixture/library.txt", [&](const QString& t) { got = t; });
    EXPECT_TRUE(got.isEmpty()) << "never inside the call";
    kit.ticks(1);
    EXPECT_TRUE(got.contains("symbol Main frames=3"));

    bool delivered = false;
    kit.scope()->loadText("assets/Fixture/absent.txt", [&](const QString&) { delivered = true; });
    kit.ticks(1);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(newFaults(), 1) << "a failed load is logged";
    acceptFaults();
}

// ---------------------------------------------------------------- unloading

TEST(ScopeUnload, NothingOfAClosedScopeRunsAfterwards)
{
    const int faults = faultCount();
    TestKit kit;
    auto scope = std::make_unique<Scope>(kit.stage(), "Fixture");
    ASSERT_TRUE(scope->loadLibrary());
    EventLog log;
    int lampActions = 0;

    // A count of 0 means the timer would tick on without end, so the two seconds waited after
    // closing would show it many times over.
    TimerRef timer = scope->newTimer(100, 0);
    timer->on(EventType::TimerTick, log.key("timer"), log.note("timer"));
    timer->start();
    scope->on(EventType::Tick, log.key("tick"), log.note("tick"));
    scope->on(EventType::StageMove, log.key("move"), log.note("move"));
    scope->loadText("assets/Fixture/library.txt", [&](const QString&) { log.seen.push_back("load"); });
    // A playing prop of the scope, put straight on the display.
    PropRef lamp = scope->create("Lamp");
    ASSERT_TRUE(lamp);
    lamp->setFrameAction(2, [&] { ++lampActions; });
    lamp->on(EventType::Over, log.key("over"), log.note("over"));
    kit.stage().root().addChild(lamp);
    PropRef root = scope->root();
    kit.stage().root().addChild(root);

    scope->close();
    EXPECT_TRUE(scope->closed());
    EXPECT_FALSE(timer) << "timers go with their scope";
    EXPECT_FALSE(root) << "its props go with it";
    EXPECT_FALSE(lamp) << "even those put outside its root";
    EXPECT_EQ(kit.stage().root().numChildren(), 0);

    // The handle is already empty here, so this also checks that a call through it does nothing.
    timer->start();
    kit.wait(2);
    kit.move(500, 300);
    EXPECT_EQ(log.joined(), "");
    EXPECT_EQ(lampActions, 0);

    // A closed scope makes nothing new.
    EXPECT_FALSE(scope->create("Flask"));
    EXPECT_FALSE(scope->newTimer(10, 1));
    scope->on(EventType::Tick, log.key("late"), log.note("late"));
    kit.ticks(2);
    EXPECT_EQ(log.joined(), "");
    // Destroying a scope that is already closed must add no fault, and the stage must go on
    // ticking without it.
    scope.reset();
    kit.ticks(2);
    EXPECT_EQ(faultCount(), faults);
}

TEST(ScopeUnload, ClosingTheKitEmptiesEveryHandleOfTheModule)
{
    const int faults = faultCount();
    TestKit kit;
    // The module object stays alive after the kit closes, so its counter can still be read below.
    std::unique_ptr<FixtureModule> module;
    kit.open("Fixture", [&](Scope& s) { module = std::make_unique<FixtureModule>(s); });
    kit.clickOn("btOption");
    PropRef lamp = kit.find("lampe");
    PropRef flask = kit.find("flacon");
    TimerRef t = kit.scope()->newTimer(100, 1);
    ASSERT_TRUE(lamp && flask && t);
    kit.close();
    EXPECT_FALSE(lamp);
    EXPECT_FALSE(flask);
    EXPECT_FALSE(t);
    EXPECT_EQ(kit.stage().root().numChildren(), 0);
    // Thirty display ticks are 1.25 s, well past the 100 ms at which the timer would have fired.
    kit.ticks(30);
    EXPECT_EQ(module->lampFrameActions, 0);
    EXPECT_EQ(faultCount(), faults);
}

}
