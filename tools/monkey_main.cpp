#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <vector>
#include "platform/Log.h"
#include "platform/ModuleHost.h"
#include "platform/Random.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

using namespace lab;

// monkey MODULE --seed S --ticks N [--events K] [--cycles C]
// Feeds a module seeded random pointer events, many per tick, and follows its
// live buttons so that every screen gets visited; with --cycles it unloads and
// loads the module again that many times, in the middle of whatever runs.
namespace {

void collectLive(Prop& p, std::vector<PropRef>& out)
{
    if (!p.visible()) return;
    if (p.handCursor() && p.mouseEnabled()) out.push_back(p.self());
    for (const auto& c : p.children()) collectLive(*c, out);
}

int intArg(const QStringList& args, const QString& name, int fallback)
{
    const int i = args.indexOf(name);
    return i > 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: monkey MODULE --seed S --ticks N [--events K] [--cycles C]\n");
        return 2;
    }
    lab::installFaultCounter();
    const QString module = args[1];
    const int seed = intArg(args, QStringLiteral("--seed"), 1);
    const int ticks = intArg(args, QStringLiteral("--ticks"), 2000);
    const int events = intArg(args, QStringLiteral("--events"), 6);
    const int cycles = std::max(1, intArg(args, QStringLiteral("--cycles"), 1));

    Stage stage;
    ModuleHost host(stage, stage.rootRef());
    Random rnd(static_cast<std::uint64_t>(seed));
    std::set<int> screens;
    std::vector<PropRef> live;
    long actions = 0;

    for (int cycle = 0; cycle < cycles; ++cycle) {
        host.load(module);
        stage.runPosted();
        if (host.state() != ModuleHost::State::Running) {
            std::fprintf(stderr, "monkey: module %s did not load\n", qPrintable(module));
            return 1;
        }
        const int span = cycles > 1 ? 1 + rnd.below(ticks / cycles + 1) : ticks;
        for (int t = 0; t < span; ++t) {
            for (int e = 0; e < events; ++e, ++actions) {
                const double r = rnd.next();
                if (r < 0.45) {
                    stage.pointerMove(QPointF(rnd.next() * Stage::kWidth, rnd.next() * Stage::kHeight));
                } else if (r < 0.6) {
                    stage.pointerPress();
                } else if (r < 0.75) {
                    stage.pointerRelease();
                } else if (r < 0.85) {
                    // Small moves, as a drag makes.
                    QPointF p = stage.pointer();
                    stage.pointerMove(p + QPointF(rnd.next() * 40 - 20, rnd.next() * 40 - 20));
                } else if (r < 0.97) {
                    // Follow a live prop (a button, an option, a draggable thing).
                    live.clear();
                    collectLive(stage.root(), live);
                    if (live.empty()) continue;
                    Prop* p = live[static_cast<size_t>(rnd.below(static_cast<int>(live.size())))].get();
                    if (!p) continue;
                    const QRectF box = p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox();
                    stage.pointerMove(p->worldTransform().mapRect(box).center());
                    stage.pointerPress();
                    stage.pointerRelease();
                } else {
                    stage.typeText(QStringLiteral("a"));
                }
            }
            if (rnd.next() < 0.02) stage.advanceBy(1000000);  // let timers run out
            stage.runTicks(1);
            if (Scope* s = host.scope()) screens.insert(s->root()->currentFrame());
        }
        host.unload();
        stage.runPosted();
    }
    std::printf("monkey %s seed %d: %ld actions, %lld ticks, %d cycle(s), screens seen:", qPrintable(module), seed,
                actions, static_cast<long long>(stage.ticks()), cycles);
    for (int s : screens) std::printf(" %d", s);
    std::printf("\n");
    if (lab::faultCount() > 0) {
        std::fprintf(stderr, "monkey: %d fault(s) logged\n", lab::faultCount());
        return 1;
    }
    return 0;
}
