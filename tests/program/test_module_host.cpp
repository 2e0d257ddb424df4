// The module host: loading a module file into a container as a later event,
// refusing what is not a module, and unloading with nothing left running.
#include <gtest/gtest.h>
#include <QFile>
#include <dlfcn.h>
#include <memory>
#include "platform/Files.h"
#include "platform/ModuleHost.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "tests/platform/kit_support.h"
#include "tests/fixture/FixtureModule.h"
#include "tests/program/program_support.h"

using namespace lab;
using labtest::centreOf;
using labtest::clickAt;
using labtest::LogCapture;

namespace {

// Drives a ModuleHost through its whole life on a real stage: a load is requested, the stage's
// posted events are run, and the host's state, the container's children and the recording sink are
// then examined. A load with a valid name ends only inside stage.runPosted(), so many tests look
// at the host both before and after that call. Whether the module's code has left the process is
// asked of the dynamic loader, apart from what the host says of itself. The tests share one
// fixture, which builds a new stage, shell, container and host for each.
const QString kFixture = QStringLiteral("Fixture");

// Whether the process holds a library file loaded (asked without loading it).
bool fileLoaded(const QString& path)
{
    // RTLD_NOLOAD makes dlopen answer with a handle only when the library is already in the
    // process, so asking never brings it in.
    void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    // A successful RTLD_NOLOAD open still adds a reference to the library. Without this close, the
    // question itself would keep the module loaded and later checks would never see it go.
    if (h) dlclose(h);
    return h != nullptr;
}

// Whether any part of the program holds the module file loaded.
bool libraryLoaded(const QString& module) { return fileLoaded(ModuleHost::libraryPath(module)); }

// A host whose container sits at (100, 50) inside a shell of its own, on a
// stage with a recording sound sink.
class Host : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        stage.setSoundSink(&sink);
        container = std::make_shared<Prop>(Prop::Kind::Container, &shell);
        // The container hangs from the stage root so that a module put in it is on stage, drawn
        // and reachable by the pointer.
        stage.root().addChild(PropRef(container));
        // The offset is not zero on purpose of the position checks: a module root left at the
        // stage origin would give (0, 0) where (100, 50) is expected.
        container->setPosition(100, 50);
        host = std::make_unique<ModuleHost>(stage, PropRef(container));
    }
    // The host goes first, while the stage and container it was given still exist. Work its unload
    // posted then runs, and only after that is the sink taken away.
    void TearDown() override
    {
        host.reset();
        stage.runPosted();
        stage.setSoundSink(nullptr);
        Faultless::TearDown();
    }

    // An ASSERT that fails in here leaves this helper only; the calling test carries on with its
    // next line.
    void loadFixture()
    {
        host->load(kFixture);
        stage.runPosted();
        ASSERT_EQ(host->state(), ModuleHost::State::Running);
    }
    // Gives an empty reference when no module is loaded, so at() can be called in any state.
    PropRef root() const { return host->scope() ? host->scope()->root() : PropRef(); }
    PropRef at(const char* path) const { return root() ? root()->find(QString::fromUtf8(path)) : PropRef(); }
    // The click goes through the stage at the prop's centre, not straight to a handler, so the
    // container's offset is part of what is tested.
    void click(const char* path)
    {
        PropRef p = at(path);
        ASSERT_TRUE(p) << path;
        clickAt(stage, centreOf(*p));
    }

    labtest::RecordingSink sink;  // outlives the stage
    // Members are destroyed in reverse order: host, container and shell go before the stage they
    // were built on, and the sink goes last.
    Stage stage;
    Scope shell{stage, QStringLiteral("Shell")};
    std::shared_ptr<Prop> container;
    std::unique_ptr<ModuleHost> host;
};

TEST_F(Host, LoadCompletesAsALaterEventWithTheRootInTheContainer)
{
    host->load(kFixture);
    EXPECT_EQ(host->state(), ModuleHost::State::Loading);
    // The name is known from the moment of the request, while the module and the container's child
    // appear only once the posted event has run.
    EXPECT_EQ(host->moduleName(), kFixture);
    EXPECT_EQ(host->module(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);

    stage.runPosted();
    ASSERT_EQ(host->state(), ModuleHost::State::Running);
    ASSERT_NE(host->module(), nullptr);
    ASSERT_NE(host->scope(), nullptr);
    EXPECT_TRUE(libraryLoaded(kFixture));
    ASSERT_EQ(container->numChildren(), 1);
    PropRef r = root();
    // The raw pointers are compared to show that the container's one child is the root the scope
    // reports, not some wrapper around it.
    EXPECT_EQ(container->childAt(0), r.get());
    EXPECT_TRUE(r->onStage());
    EXPECT_EQ(r->localToGlobal(QPointF(0, 0)), QPointF(100, 50));
    EXPECT_EQ(at("affichage")->text(), QStringLiteral("Écran 1 : clique sur le bouton pour commencer."));

    // It answers the pointer where the container put it.
    click("btOption");
    // Frame 2 shows that the button was hit at its shifted place on the stage.
    EXPECT_EQ(r->currentFrame(), 2);
}

TEST_F(Host, ASecondLoadReplacesTheFirstModule)
{
    host->load(kFixture);
    // The second request takes the place of the pending one. If both were carried out, the
    // container would hold two children below.
    host->load(kFixture);  // while the first is still pending
    stage.runPosted();
    ASSERT_EQ(host->state(), ModuleHost::State::Running);
    EXPECT_EQ(container->numChildren(), 1);

    PropRef first = root();
    // After the next load this pointer is only an identity to ask the sink about; the scope behind
    // it is gone and must not be read.
    Scope* firstScope = host->scope();
    // Moves the first module to screen 2, so that frame 1 at the end can only come from a newly
    // started module.
    click("btOption");
    host->load(kFixture);
    EXPECT_EQ(host->state(), ModuleHost::State::Loading);
    EXPECT_TRUE(first.empty()) << "the running module goes at once";
    EXPECT_TRUE(sink.stoppedScope(firstScope));
    EXPECT_EQ(container->numChildren(), 0);

    stage.runPosted();
    ASSERT_EQ(host->state(), ModuleHost::State::Running);
    ASSERT_EQ(container->numChildren(), 1);
    EXPECT_EQ(root()->currentFrame(), 1) << "a fresh module, on its first screen";
}

// Files that are not modules: each is refused when the load completes, logged
// once with its path, and leaves the host usable.
struct Refusal {
    const char* module;
    const char* junk;  // bytes written as the module file, or null for none
    const char* logged;
};

class HostRefuses : public Host, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HostRefuses, TheFileAndLogsItsPath)
{
    const Refusal& c = GetParam();
    const QString name = QString::fromUtf8(c.module);
    const QString path = ModuleHost::libraryPath(name);
    // Declared out here so that the file lasts past runPosted(), which is when the host tries to
    // open it.
    std::unique_ptr<labtest::TempFile> junk;
    if (c.junk) {
        junk = std::make_unique<labtest::TempFile>(path, QByteArray(c.junk));
        ASSERT_TRUE(junk->ok()) << path.toStdString();
    } else if (name == QLatin1String("NotAModule")) {
        // Without this check, a library that was never built would turn the case into a second
        // "Missing" and the failure would be hard to read.
        ASSERT_TRUE(QFile::exists(path)) << "built beside the modules: " << path.toStdString();
    } else {
        ASSERT_FALSE(QFile::exists(path));
    }

    LogCapture log;
    host->load(name);
    // The name itself is valid, so nothing is wrong yet; the bad file is found out only when the
    // posted event runs.
    EXPECT_EQ(host->state(), ModuleHost::State::Loading);
    stage.runPosted();
    EXPECT_EQ(host->state(), ModuleHost::State::Failed);
    EXPECT_EQ(host->module(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(newFaults(), 1) << log.all();
    EXPECT_TRUE(log.contains(path)) << log.all();
    EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged))) << log.all();
    stage.runPosted();
    // This matters most for NotAModule, which does open as a library and is turned down for
    // lacking an entry point, so there is a handle to release.
    EXPECT_FALSE(libraryLoaded(name)) << "a refused library is let go";
    acceptFaults();

    // The same host then runs a real module.
    loadFixture();
    EXPECT_EQ(container->numChildren(), 1);
}

// The junk bytes are split into two literals because a hex escape takes every hex digit that
// follows: joined up, the E of ELF would become part of the escape. The lambda turns the module
// name into the test's suffix, so each name must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, HostRefuses,
                         ::testing::Values(Refusal{"Missing", nullptr, "cannot load module"},
                                           Refusal{"Junk", "\x7f" "ELF not really, just junk bytes\n", "cannot load module"},
                                           Refusal{"NotAModule", nullptr, "is not a module: no entry point"}),
                         [](const auto& info) { return std::string(info.param.module); });

TEST_F(Host, InvalidNamesAreRefusedBeforeAnyFileIsTouched)
{
    // Between them the names try emptiness, path separators, a dot, whitespace, a letter outside
    // ASCII and length: 65 characters is one more than the 64 accepted at the end of the test.
    const QString refused[] = {
        QString(),
        QStringLiteral("../x"),
        QStringLiteral("a/b"),
        QStringLiteral("../modules/Fixture"),  // would name the real module file
        QStringLiteral("/tmp/Fixture"),
        QStringLiteral("Fixture.so"),
        QStringLiteral("Fixture\n"),
        QStringLiteral("Fix ture"),
        QStringLiteral("Fixture\u00e9"),
        QString(65, QLatin1Char('a')),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(ModuleHost::validName(name));
        LogCapture log;
        // The fault count keeps growing through the loop, so each name is measured against the
        // count just before it and must add exactly one.
        const int before = lab::faultCount();
        host->load(name);
        EXPECT_EQ(host->state(), ModuleHost::State::Failed) << "refused at once, not as a later event";
        EXPECT_EQ(host->scope(), nullptr);
        EXPECT_EQ(lab::faultCount() - before, 1);
        EXPECT_TRUE(log.contains(QStringLiteral("refused module name"))) << log.all();
        // That message belongs to a load that was attempted; its absence shows the name was turned
        // down earlier.
        EXPECT_FALSE(log.contains(QStringLiteral("cannot load"))) << log.all();
        // Had the refusal also posted a load, it would run here and could change the state or fill
        // the container.
        stage.runPosted();
        EXPECT_EQ(host->state(), ModuleHost::State::Failed);
        EXPECT_EQ(container->numChildren(), 0);
        EXPECT_FALSE(libraryLoaded(kFixture));
    }
    acceptFaults();

    // The accepted side of the rule: digits, underscore, hyphen, and a name of exactly 64
    // characters.
    for (const QString& name : {QStringLiteral("Fixture"), QStringLiteral("AC406_Methane"), QStringLiteral("a-b"),
                                QString(64, QLatin1Char('z'))})
        EXPECT_TRUE(ModuleHost::validName(name)) << name.toStdString();
}

TEST_F(Host, UnloadWhileTheLoadIsPendingLeavesNothing)
{
    host->load(kFixture);
    ASSERT_EQ(host->state(), ModuleHost::State::Loading);
    host->unload();
    EXPECT_EQ(host->state(), ModuleHost::State::Empty);
    EXPECT_EQ(host->scope(), nullptr);

    // Gives a load that was not really cancelled ample time to finish and show itself.
    stage.runTicks(24);
    EXPECT_EQ(host->state(), ModuleHost::State::Empty);
    EXPECT_EQ(host->module(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(libraryLoaded(kFixture)) << "the module never started";
    EXPECT_TRUE(sink.plays().empty());
}

TEST_F(Host, UnloadInTheMiddleOfEverythingLeavesNothingRunning)
{
    loadFixture();
    // Kept as a raw pointer because the sink is asked about this scope after the unload, when
    // host->scope() is null.
    Scope* scope = host->scope();
    PropRef r = root();
    click("btOption");
    ASSERT_EQ(r->currentFrame(), 2);

    // A lamp the module's code placed itself: it stays on screen 3, sounding.
    PropRef lamp = scope->create(QStringLiteral("Lamp"));
    ASSERT_TRUE(lamp);
    lamp->setPosition(150, 600);
    r->addChild(lamp);
    stage.runTicks(5);
    ASSERT_TRUE(sink.sounding(lamp.get()));
    // The reference empties when the lamp is destroyed, so its address is noted now for the sink
    // checks after the unload.
    const Prop* lampRaw = lamp.get();

    click("btSuite");
    ASSERT_EQ(r->currentFrame(), 3) << "screen 3 started its timer and its file load";
    ASSERT_TRUE(sink.sounding(lampRaw));

    // Callbacks of the module's scope that the test can count, beside the
    // fixture's own; the shell's tick handler keeps running as a control.
    int ticks = 0, timerTicks = 0, loads = 0, shellTicks = 0;
    const HandlerKey key = HandlerKey::named(this, "probe");
    scope->on(EventType::Tick, key, [&](Event&) { ++ticks; });
    TimerRef timer = scope->newTimer(100, 0);
    timer->on(EventType::TimerTick, key, [&](Event&) { ++timerTicks; });
    timer->start();
    // The test runs no tick and no posted event between here and the unload, so this load and the
    // timer are still outstanding when the module goes.
    scope->loadText(QStringLiteral("assets/Fixture/notes.txt"), [&](const QString&) { ++loads; });
    const HandlerKey shellKey = HandlerKey::named(this, "shell");
    shell.on(EventType::Tick, shellKey, [&](Event&) { ++shellTicks; });

    // A drag held on the plug.
    PropRef plug = at("prise");
    ASSERT_TRUE(plug);
    const QPointF grip = centreOf(*plug);
    stage.pointerMove(grip);
    stage.pointerPress();
    // The move after the press is what makes it a drag; the next line makes sure one is under way
    // before the unload cuts it short.
    stage.pointerMove(grip + QPointF(30, 20));
    ASSERT_EQ(stage.dragged(), plug.get());

    // Sounds already played stay in the list, so later ones are found by comparing its length.
    const size_t plays = sink.plays().size();
    host->unload();
    EXPECT_EQ(host->state(), ModuleHost::State::Empty);
    EXPECT_EQ(host->scope(), nullptr);
    EXPECT_EQ(host->module(), nullptr);
    EXPECT_TRUE(sink.stoppedScope(scope));
    EXPECT_TRUE(sink.stoppedProp(lampRaw));
    EXPECT_TRUE(sink.voices.empty());
    EXPECT_TRUE(stage.dragged().empty());
    EXPECT_EQ(container->numChildren(), 0);
    // References held by the test do not keep these objects alive, not even the lamp and the timer
    // it asked the scope for itself.
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(lamp.empty());
    EXPECT_TRUE(plug.empty());
    EXPECT_TRUE(timer.empty());

    // Finishes the gesture whose prop no longer exists: the stage must have dropped it, or this
    // move and release would reach a destroyed object.
    stage.pointerMove(grip + QPointF(60, 0));
    stage.pointerRelease();
    stage.advanceBy(10'000'000);
    stage.runTicks(24);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timerTicks, 0);
    EXPECT_EQ(loads, 0);
    // The control count shows that the stage really went on ticking, so the zeros above mean the
    // callbacks were removed and not that time stood still.
    EXPECT_GE(shellTicks, 11 * Stage::kTicksPerSecond);
    EXPECT_EQ(sink.plays().size(), plays) << "nothing sounds after the unload";
    EXPECT_TRUE(stage.dragged().empty());
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(libraryLoaded(kFixture));
    // The handler holds a reference to a local of this test, while the shell lives on into
    // TearDown, so it must be removed before the test returns.
    shell.off(EventType::Tick, shellKey);
}

// "Sommaire" pressed through one of the module's own handlers: the handler
// still reads its controller after asking for the unload. The controller and
// the library go once that event is over, nothing of the module runs after.
TEST_F(Host, AModuleUnloadedFromItsOwnHandlerOutlivesThatHandler)
{
    loadFixture();
    auto* fixture = static_cast<FixtureModule*>(host->module());
    // An arbitrary mark, read back after the unload to show that the controller's memory still
    // holds what was written.
    fixture->screen = 7;
    int lu = 0, appels = 0;
    // The fixture pointer is captured by value, the counters by reference. The handler sits on the
    // module's own root, so the unload destroys the very prop whose event is being handled.
    root()->on(EventType::Click, HandlerKey::named(fixture, "sortir"), [&, fixture](Event&) {
        ++appels;
        host->unload();
        lu = fixture->screen;  // freed here, this would be a use after free
    });
    clickAt(stage, QPointF(300, 300));
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(lu, 7);
    EXPECT_EQ(host->state(), ModuleHost::State::Empty);
    EXPECT_EQ(container->numChildren(), 0);
    // The library is looked for only after posted events have run, since it cannot go while the
    // handler's event is still in progress.
    stage.runPosted();
    EXPECT_FALSE(libraryLoaded(kFixture));
    // The same point is clicked again: a handler that had survived would raise the count to 2.
    clickAt(stage, QPointF(300, 300));
    EXPECT_EQ(appels, 1);
}

TEST_F(Host, DestroyingTheHostUnloadsItsModule)
{
    loadFixture();
    Scope* scope = host->scope();
    host.reset();
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(sink.stoppedScope(scope));
    // Whatever the host left to be done later must run without the host, which no longer exists
    // here.
    stage.runPosted();
    EXPECT_FALSE(libraryLoaded(kFixture));
    // With the library out of the process, a tick handler or timer left behind would call into
    // unmapped code and crash here.
    stage.runTicks(24);
}

TEST_F(Host, HundredLoadUnloadCyclesStayFunctional)
{
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        host->load(kFixture);
        stage.runPosted();
        ASSERT_EQ(host->state(), ModuleHost::State::Running);
        ASSERT_EQ(container->numChildren(), 1);
        PropRef r = root();
        // ASSERT rather than EXPECT in this loop: the first bad cycle ends the test, and the trace
        // gives its number.
        ASSERT_EQ(r->currentFrame(), 1);
        click("btOption");
        ASSERT_EQ(r->currentFrame(), 2);
        stage.runTicks(6);  // the lamp sounds
        host->unload();
        stage.runPosted();
        ASSERT_TRUE(r.empty());
        ASSERT_EQ(container->numChildren(), 0);
        ASSERT_TRUE(sink.voices.empty());
    }
    // One play for each cycle: a lower count means a lamp that stayed silent, a higher one a sound
    // started twice or left over from an earlier module.
    EXPECT_EQ(sink.plays().size(), 100u);
    EXPECT_FALSE(libraryLoaded(kFixture));
}

}
