#include <gtest/gtest.h>
#include <QtCore/qnamespace.h>
#include <chrono>
#include <atomic>
#include <future>
#include <thread>
#include <vector>
#include "platform/Scope.h"
#include "platform/Stage.h"

using namespace lab;

namespace {

// Work aside runs on a thread of its own; its completion runs on the stage's
// thread, when the stage next runs what falls due, never before.
TEST(WorkAside, TheCompletionRunsOnTheStagesThreadAtTheNextAdvance)
{
    Stage stage;
    Scope scope(stage, QStringLiteral("aside"));
    const std::thread::id ici = std::this_thread::get_id();
    std::thread::id travail, fin;
    int fins = 0;
    stage.runAside(&scope, [&] { travail = std::this_thread::get_id(); }, [&] {
        fin = std::this_thread::get_id();
        ++fins;
    });
    EXPECT_EQ(fins, 0) << "nothing is delivered inside the call";
    stage.runTicks(1);
    EXPECT_EQ(fins, 1);
    EXPECT_NE(travail, ici);
    EXPECT_EQ(fin, ici);
    stage.runTicks(3);
    EXPECT_EQ(fins, 1) << "once only";
}

// Several pieces of work deliver in the order they were started, whatever
// order they finish in.
TEST(WorkAside, CompletionsComeInTheOrderTheWorkStarted)
{
    Stage stage;
    Scope scope(stage, QStringLiteral("aside"));
    std::promise<void> premierPeutFinir;
    std::shared_future<void> feu = premierPeutFinir.get_future().share();
    std::vector<int> ordre;
    stage.runAside(&scope, [feu] { feu.wait(); }, [&] { ordre.push_back(1); });
    std::promise<void> secondFini;
    stage.runAside(&scope, [&] { secondFini.set_value(); }, [&] { ordre.push_back(2); });
    secondFini.get_future().wait();
    premierPeutFinir.set_value();
    stage.runPosted();
    EXPECT_EQ(ordre, (std::vector<int>{1, 2}));
}

// The window's stage never waits: the tick goes on while the work runs, and
// the completion comes at the first advance after the work has finished.
TEST(WorkAside, AStageThatDoesNotWaitTicksOnMeanwhile)
{
    Stage stage;
    stage.setWaitForWorkAside(false);
    Scope scope(stage, QStringLiteral("aside"));
    std::promise<void> feu;
    std::shared_future<void> go = feu.get_future().share();
    std::promise<void> fini;
    std::future<void> finiVu = fini.get_future();
    int fins = 0;
    stage.runAside(&scope, [go, &fini] {
        go.wait();
        fini.set_value();
    }, [&] { ++fins; });
    stage.runTicks(5);
    EXPECT_EQ(stage.ticks(), 5) << "the display ticks while the work is held";
    EXPECT_EQ(fins, 0);
    feu.set_value();
    finiVu.wait();
    // The work's thread may still be returning: the completion comes at the
    // first advance after it has.
    for (int i = 0; i < 10000 && fins == 0; ++i) {
        stage.runPosted();
        if (fins == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fins, 1);
}

// A scope closed while its work runs: the work ends, its completion never runs.
TEST(WorkAside, AClosedScopeGetsNoCompletion)
{
    Stage stage;
    auto scope = std::make_unique<Scope>(stage, QStringLiteral("aside"));
    std::atomic<bool> fait{false};
    int fins = 0;
    stage.runAside(scope.get(), [&] { fait = true; }, [&] { ++fins; });
    scope->close();
    scope.reset();
    stage.runTicks(2);
    EXPECT_TRUE(fait);
    EXPECT_EQ(fins, 0);
}

// Work that throws delivers nothing; the stage goes on.
TEST(WorkAside, WorkThatThrowsDeliversNothing)
{
    Stage stage;
    Scope scope(stage, QStringLiteral("aside"));
    int fins = 0;
    stage.runAside(&scope, [] { throw 1; }, [&] { ++fins; });
    stage.runAside(&scope, [] {}, [&] { fins += 10; });
    stage.runTicks(1);
    EXPECT_EQ(fins, 10);
}

// Key presses reach the display-wide KeyDown handlers, with the key, until
// their scope closes.
TEST(KeyDown, HandlersGetTheKeyUntilTheirScopeCloses)
{
    Stage stage;
    auto scope = std::make_unique<Scope>(stage, QStringLiteral("clavier"));
    std::vector<int> touches;
    int owner = 0;
    scope->on(EventType::KeyDown, HandlerKey::named(&owner, "touche"), [&](Event& e) {
        EXPECT_EQ(e.type, EventType::KeyDown);
        touches.push_back(e.key);
    });
    stage.keyDown(Qt::Key_Return);
    stage.keyDown(Qt::Key_A);
    EXPECT_EQ(touches, (std::vector<int>{Qt::Key_Return, Qt::Key_A}));
    scope->close();
    stage.keyDown(Qt::Key_Enter);
    EXPECT_EQ(touches.size(), 2u);
}

}
