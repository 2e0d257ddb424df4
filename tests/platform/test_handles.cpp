// Handles to props and timers that are gone: every operation through them
// does nothing, and nothing else on the display changes.
#include <gtest/gtest.h>
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

// Calls (nearly) every operation of a prop through an empty handle, with a
// live prop as the other party where one is taken.
void pokeEverything(const PropRef& gone, const PropRef& live)
{
    // The caller must pass a handle that has already emptied. On a live prop the calls below would
    // really move, restack and remove things.
    ASSERT_FALSE(gone);
    // Shared by the callbacks below. It has to stay 0, which shows that none was called on the
    // spot, by dispatch or by forEach.
    int ran = 0;
    // timeline
    gone->play();
    gone->stop();
    gone->gotoAndStop(2);
    gone->gotoAndPlay(3);
    gone->gotoAndStop("allumee");
    gone->gotoAndPlay("nulle");
    gone->nextFrame();
    gone->prevFrame();
    gone->advance();
    gone->setFrameAction(1, [&] { ++ran; });
    // children
    gone->child("etiquette")->child("x")->setText("nope");
    gone->find("a.b.c")->setX(3);
    gone->childAt(0)->setVisible(false);
    // The live prop must keep its parent and its place here. An add that first detached the child
    // and only then found no parent to put it in would lose it from the display.
    gone->addChild(live);
    gone->addChildAt(live, 0);
    gone->removeChild(live);
    gone->removeChildAt(0);
    gone->setChildIndex(live, 0);
    gone->removeFromParent();
    gone->bringToFront();
    gone->setName("fantome");
    // pose and looks
    gone->setX(1);
    gone->setY(2);
    gone->setPosition(3, 4);
    gone->setScale(2);
    gone->setScaleX(-1);
    gone->setScaleY(3);
    gone->setRotation(45);
    gone->setAlpha(0.2);
    gone->setVisible(false);
    gone->setWidth(10);
    gone->setHeight(10);
    gone->setColor(0xff0000);
    gone->clearColor();
    gone->setRotationY(30);
    gone->setPerspective(40, QPointF(1, 2));
    gone->setMouseEnabled(false);
    gone->setMouseChildren(false);
    gone->setHandCursor(true);
    // A drag is state of the stage and not only of the prop, so the caller also checks that the
    // stage is left with nothing dragged.
    gone->startDrag(true, QRectF(0, 0, 10, 10));
    gone->stopDrag();
    // handlers
    gone->on(EventType::Click, HandlerKey::named(&ran, "c"), [&](Event&) { ++ran; });
    gone->off(EventType::Click, HandlerKey::named(&ran, "c"));
    Event e;
    e.type = EventType::Click;
    gone->dispatch(e);
    // text
    gone->setText("a");
    gone->appendText("b");
    TextFormat f;
    f.size = 30;
    gone->setFormat(f);
    gone->setAutoSize(AutoSize::Left);
    gone->setWordWrap(true);
    gone->setScrollV(3);
    gone->setPassword(true);
    // drawing
    gone->graphics().lineStyle(3, 0xff0000);
    gone->graphics().lineTo(100, 100);
    gone->forEach([&](Prop&) { ++ran; });
    EXPECT_EQ(ran, 0);

    // What reads through the handle is neutral.
    EXPECT_EQ(gone->x(), 0);
    EXPECT_EQ(gone->alpha(), 1);
    EXPECT_EQ(gone->currentFrame(), 1);
    EXPECT_EQ(gone->totalFrames(), 1);
    EXPECT_EQ(gone->numChildren(), 0);
    EXPECT_EQ(gone->text(), "");
    EXPECT_EQ(gone->width(), 0);
    EXPECT_FALSE(gone->onStage());
    EXPECT_FALSE(gone->parent());
    EXPECT_FALSE(gone->child("etiquette"));
    EXPECT_FALSE(gone->has(EventType::Click, HandlerKey::named(&ran, "c")));
    EXPECT_EQ(gone->handlerCount(EventType::Click), 0);
    EXPECT_FALSE(gone->hitTestObject(live));
    EXPECT_FALSE(live->hitTestObject(gone));
    EXPECT_FALSE(gone->hitTestPoint(live->x(), live->y()));
    EXPECT_EQ(gone->localToGlobal(QPointF(5, 6)), QPointF(5, 6));
    EXPECT_EQ(gone->path(), "");

    // A live prop handed an empty one does nothing either.
    const int children = live->numChildren();
    live->addChild(gone);
    live->addChildAt(gone, 0);
    live->removeChild(gone);
    live->setChildIndex(gone, 0);
    EXPECT_EQ(live->childIndex(gone), -1);
    EXPECT_EQ(live->numChildren(), children);
}

class Handles : public labtest::FixtureCase {};

TEST_F(Handles, RemovedPropHandleDoesNothing)
{
    PropRef button = kit.find("btOption");
    PropRef label = kit.find("btOption.etiquette");
    ASSERT_TRUE(button && label);
    // Leaving screen 1 destroys the button together with its label, so both handles empty although
    // only the button was placed on the screen directly.
    toScreen2();
    EXPECT_FALSE(button) << "screen 2 does not hold it";
    EXPECT_FALSE(label) << "nor its children";
    kit.ticks(1);
    // No tick runs between this dump and the one compared with it, so the lamp's own animation
    // cannot cause a difference.
    const QString before = kit.dump();
    PropRef lamp = kit.find("lampe");
    lamp->stop();
    const int lampFrame = lamp->currentFrame();

    pokeEverything(button, lamp);
    pokeEverything(label, kit.find("flacon"));

    EXPECT_EQ(kit.dump(), before);
    EXPECT_EQ(lamp->currentFrame(), lampFrame);
    // The lamp was passed as the child to add, move and remove, so this is where a half-done
    // operation would show.
    EXPECT_EQ(lamp->parentProp(), &root());
    EXPECT_FALSE(stage().dragged());
    // Handlers in the module that hold the handle can still run.
    kit.ticks(3);
}

TEST_F(Handles, HandlesCompareByTheirProp)
{
    PropRef a = kit.find("btOption");
    PropRef b = kit.find("btOption");
    PropRef c = kit.find("btSuite");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    // A handle also compares with a plain pointer to the prop.
    EXPECT_TRUE(a == a.get());
    toScreen2();
    // Equality looks only at the prop behind the handle, so handles to two different props that
    // are both gone compare equal. Code that needs to tell them apart must do so while the props
    // live.
    EXPECT_TRUE(a == PropRef()) << "an emptied handle equals an empty one";
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_FALSE(a.lock());
}

TEST(HandlesOfAClosedScope, DoNothing)
{
    // Compared again on the last line: work refused after a close must not be logged as a fault
    // either.
    const int faults = faultCount();
    TestKit kit;
    // The root is stopped at once so that it stays on its first frame, where btSuite is looked up
    // next.
    kit.open("Fixture", [](Scope& s) { s.defineClass("Main", [](Prop& p) { p.stop(); return std::make_unique<Behaviour>(p); }); });
    PropRef moduleRoot = kit.find("");
    PropRef button = kit.find("btSuite");
    TimerRef timer = kit.scope()->newTimer(100, 2);
    ASSERT_TRUE(moduleRoot && button && timer);

    // A prop of another scope lives on, as the other party.
    auto other = std::make_unique<Scope>(kit.stage(), "Fixture");
    ASSERT_TRUE(other->loadLibrary());
    PropRef live = other->create("Flask");
    kit.stage().root().addChild(live);

    kit.close();
    // Closing the scope empties handles to the root, to a prop and to a timer alike, even though
    // the test still holds them.
    EXPECT_FALSE(moduleRoot);
    EXPECT_FALSE(button);
    EXPECT_FALSE(timer);
    pokeEverything(moduleRoot, live);
    pokeEverything(button, live);

    int ran = 0;
    timer->on(EventType::TimerTick, HandlerKey::named(&ran, "t"), [&](Event&) { ++ran; });
    timer->start();
    timer->stop();
    timer->reset();
    timer->off(EventType::TimerTick, HandlerKey::named(&ran, "t"));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 0);
    timer->start();
    kit.wait(1);
    EXPECT_EQ(ran, 0);

    // The closed scope itself refuses new work silently.
    Scope closed(kit.stage(), "Fixture");
    // Loaded successfully before closing, so the refusals below come from the close and not from a
    // missing library or an unknown symbol.
    ASSERT_TRUE(closed.loadLibrary());
    closed.close();
    EXPECT_FALSE(closed.create("Flask"));
    EXPECT_FALSE(closed.root());
    EXPECT_FALSE(closed.newTimer(10, 1));
    closed.on(EventType::Tick, HandlerKey::named(&ran, "tick"), [&](Event&) { ++ran; });
    closed.loadText("assets/Fixture/library.txt", [&](const QString&) { ++ran; });
    // Gives the tick handler and the text callback the chance to run late; an immediate check
    // would miss a load that was merely queued.
    kit.ticks(3);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(live);
    EXPECT_EQ(faultCount(), faults);
}

}
