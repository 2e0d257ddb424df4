/*
 * Drives one module on an offscreen stage and times it from the outside, in a single pass whose
 * order matters. The options are checked before anything opens, then the opening is timed, a
 * script may move the module on, and blits, ticks, full redraws and resized redraws are each
 * sampled into a vector of milliseconds. These phases share one scenario, one presenter and one
 * target image, so each starts from the state the previous one left. The samples become a median
 * and a 99th percentile only once the loops are over. The load cycles and the large library come
 * last, after peak memory has been read, so they do not weigh on that figure.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineF>
#include <QTemporaryDir>
#include <QPainter>
#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <vector>
#include "platform/Files.h"
#include "platform/ModuleHost.h"
#include "platform/Presenter.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "tools/Scenario.h"

using namespace lab;

// bench MODULE [--script FILE] [--ticks N] [--size WxH] [--cycles C] [--path X,Y;X,Y...]
// Opens a module (and plays a script to its busiest screen), then measures per
// tick the update and the draw at the given size, beside the cost of one
// full-frame blit, the time to the first drawn frame and peak memory.
namespace {

// The defaults and limits quoted here are written again as numbers in Options and lireOptions, so
// a change there has to be made here too.
const char kUsage[] =
    "usage: bench MODULE [--script FILE] [--ticks N] [--size WxH] [--cycles C]\n"
    "             [--path X,Y;X,Y...]\n"
    "Opens modules/MODULE.so headless (\"launcher\" for the launcher), plays the\n"
    "scenario FILE to the screen to measure (docs/scenarios.md), then runs N display\n"
    "ticks (500 at least and by default) drawn at WxH (default 1920x1080; 16 to 8192\n"
    "each) and prints\n"
    "the median and 99th percentile of the tick's update and draw, the cost of one\n"
    "full-frame blit, of a full redraw (the whole frame drawn again) and of a full\n"
    "redraw at a size changed each time (as on resizing: nothing drawn before is\n"
    "reused), the time from opening to the first drawn frame and the peak resident\n"
    "memory; with --cycles, the resident memory over C loads and unloads; last, the\n"
    "time to load a library of 99 000 lines, build its props and switch its two\n"
    "frames there and back.\n"
    "With --path, the pointer goes round the stage points given (two at least), 24\n"
    "pixels a tick, moved before each measured tick, the move counted in the update.\n"
    "Build it without the sanitizers (build/, as scripts/run does) for real figures.\n";

struct Stats {
    double median = 0, p99 = 0;
};

// Takes its own copy because it sorts, so the caller's samples stay in tick order. For 500 samples
// the median is v[250], the upper of the two middle values, and the 99th percentile is v[495].
// With no samples both figures are 0.
Stats stats(std::vector<double> v)
{
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))]};
}

// Goes through nanoseconds to keep the fraction, since elapsed() would give whole milliseconds
// only.
double ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// The time to read a library of 99 000 lines (98 998 `place` lines) and to
// build its props, from a folder of its own; then to switch its two frames
// (every third place on both, the others on one of them) there and back.
void libraryLoadRow()
{
    QTemporaryDir dir;
    // The program folder is a global setting, so the old one is kept here and put back at the end.
    const QString previous = files::programDir();
    files::setProgramDir(dir.path());
    QDir().mkpath(files::assetsDir() + QStringLiteral("/Places"));
    QByteArray text = "symbol Leaf\nsymbol Main frames=2 play=0\n";
    const char* frames[] = {"1-2", "1", "2"};
    // With the two lines above this makes 99 000. Of the places, 33 000 are on both frames and 32
    // 999 on each frame alone, so a switch swaps 32 999 props for as many others and keeps the
    // rest.
    for (int k = 0; k < 98998; ++k)
        text += "  place c" + QByteArray::number(k) + " Leaf x=" + QByteArray::number(k % 1000) + " frames=" + frames[k % 3] + "\n";
    QFile f(files::assetsDir() + QStringLiteral("/Places/library.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    f.close();
    {
        // The inner block destroys the scope and its stage before the program folder is put back
        // and the temporary folder is removed.
        Stage stage;
        Scope scope(stage, QStringLiteral("Places"));
        QElapsedTimer t;
        t.start();
        const bool ok = scope.loadLibrary();
        const double loadMs = ms(t);
        const int props = ok ? scope.root()->numChildren() : 0;
        // The same timer runs on from the load, so this figure includes loadMs rather than adding
        // to it.
        const double builtMs = ms(t);
        QElapsedTimer s;
        s.start();
        // When the library does not load the switches are skipped and the row is still printed,
        // with 0 props.
        if (ok) {
            scope.root()->gotoAndStop(2);
            scope.root()->gotoAndStop(1);
        }
        std::printf("%-28s %10.1f ms, %.1f ms with its %d props, %.1f ms to switch frames twice\n", "load 99 000-line library",
                    loadMs, builtMs, props, ms(s));
    }
    files::setProgramDir(previous);
}

// Current resident memory, unlike the peak that getrusage gives. The second field of statm counts
// resident pages, taken here as 4 kB each; an unreadable file gives 0.
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// The options after the module; nothing when one is unknown, lacks its
// value or holds a value out of its range.
struct Options {
    QString script;
    int ticks = 500;
    QSize size{1920, 1080};
    int cycles = 0;
    std::vector<QPointF> chemin;  // the pointer's round, in stage points
};

// "X,Y;X,Y;...": two points at least, each inside the stage.
bool lireChemin(const QString& t, std::vector<QPointF>& points)
{
    points.clear();
    for (const QString& p : t.split(QLatin1Char(';'))) {
        const QStringList xy = p.split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double x = xy.size() == 2 ? xy[0].toDouble(&okX) : 0;
        const double y = xy.size() == 2 ? xy[1].toDouble(&okY) : 0;
        if (!okX || !okY || x < 0 || y < 0 || x > 1024 || y > 640) return false;
        points.emplace_back(x, y);
    }
    return points.size() >= 2;
}

// The point `d` pixels along the closed round.
QPointF surChemin(const std::vector<QPointF>& points, double d)
{
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) total += QLineF(points[i], points[(i + 1) % points.size()]).length();
    // When all the points coincide there is no length to divide by, and fmod by 0 would give NaN.
    if (total <= 0) return points.front();
    d = std::fmod(d, total);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QLineF l(points[i], points[(i + 1) % points.size()]);
        if (d <= l.length()) return l.pointAt(l.length() > 0 ? d / l.length() : 0);
        d -= l.length();
    }
    // Reached only if rounding leaves d a trace beyond the last leg, which ends at the first
    // point.
    return points.front();
}

std::optional<Options> lireOptions(const QStringList& args)
{
    Options o;
    const auto entier = [](const QString& t, int min, int max, int& v) {
        bool ok = false;
        v = t.toInt(&ok);
        return ok && v >= min && v <= max;
    };
    // args[0] is the program and args[1] the module, so names sit at even indexes with their
    // values after them. An option given twice keeps its last value.
    for (int i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return std::nullopt;
        const QString& nom = args[i];
        const QString& valeur = args[i + 1];
        bool ok = false;
        if (nom == QLatin1String("--script")) {
            o.script = valeur;
            ok = !valeur.isEmpty();
        } else if (nom == QLatin1String("--ticks")) {
            ok = entier(valeur, 1, 1000000, o.ticks);
        } else if (nom == QLatin1String("--cycles")) {
            ok = entier(valeur, 1, 100000, o.cycles);
        } else if (nom == QLatin1String("--size")) {
            const QStringList wh = valeur.split(QLatin1Char('x'));
            int w = 0, h = 0;
            ok = wh.size() == 2 && entier(wh[0], 16, 8192, w) && entier(wh[1], 16, 8192, h);
            o.size = QSize(w, h);
        } else if (nom == QLatin1String("--path")) {
            ok = lireChemin(valeur, o.chemin);
        }
        // An unknown name matches no branch and leaves ok false, so it is refused here like a bad
        // value.
        if (!ok) return std::nullopt;
    }
    // A count from 1 to 499 is accepted and raised, not refused: --ticks 50 runs 500.
    o.ticks = std::max(500, o.ticks);
    return o;
}

}

// Returns 2 for a wrong command line, 1 when the module does not open or the script does not run,
// and 0 otherwise.
int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin as it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option where the module is expected is a mistake, not a module's name.
    if (args.size() < 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString module = args[1];
    const std::optional<Options> options = lireOptions(args);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int ticks = options->ticks;
    const QSize size = options->size;
    const int cycles = options->cycles;
    const QString script = options->script;

    Scenario sc;
    // Declared after the scenario, so it is destroyed before the scenario that owns its stage.
    Presenter presenter(sc.stage());
    QImage screen(size, QImage::Format_ARGB32_Premultiplied);

    QElapsedTimer open;
    open.start();
    if (!sc.open(module)) {
        std::fprintf(stderr, "%s\n", qPrintable(sc.error()));
        return 1;
    }
    presenter.refresh(size);
    const double openMs = ms(open);

    if (!script.isEmpty() && !sc.runFile(script)) {
        std::fprintf(stderr, "%s\n", qPrintable(sc.error()));
        return 1;
    }
    // Brings the frame up to the screen the script ended on; the blit loop below copies this frame
    // without refreshing it.
    presenter.refresh(size);

    // One full-frame blit, as the window does on every paint.
    std::vector<double> blits;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        QPainter p(&screen);
        p.drawImage(0, 0, presenter.frame());
        p.end();
        blits.push_back(ms(t));
    }

    std::vector<double> update, draw;
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer t;
        t.start();
        // The first tick starts at the first point given. The move falls inside the update timing,
        // so its handlers are counted there.
        if (!options->chemin.empty()) sc.stage().pointerMove(surChemin(options->chemin, 24.0 * i));
        sc.stage().runTicks(1);
        update.push_back(ms(t));
        t.restart();
        presenter.refresh(size);
        QPainter p(&screen);
        p.drawImage(0, 0, presenter.frame());
        p.end();
        draw.push_back(ms(t));
    }
    // The whole frame drawn again.
    std::vector<double> full;
    // Calls the renderer directly instead of refreshing the presenter.
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        QPainter p(&screen);
        presenter.renderer().render(p, sc.stage(), size);
        p.end();
        full.push_back(ms(t));
    }
    // The same, one pixel larger or smaller each time: nothing drawn before is reused.
    std::vector<double> resized;
    const QSize other(size.width() - 1, size.height() - 1);
    QImage screen2(other, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 100; ++i) {
        // Even turns draw at the smaller size and odd ones at the full size. The first therefore
        // already differs from the redraws above, and no two in a row share a size.
        QImage& target = i % 2 ? screen : screen2;
        QElapsedTimer t;
        t.start();
        QPainter p(&target);
        presenter.renderer().render(p, sc.stage(), target.size());
        p.end();
        resized.push_back(ms(t));
    }
    const Stats u = stats(update), d = stats(draw), b = stats(blits), f = stats(full), r = stats(resized);
    // Read before the load cycles and the library. On Linux ru_maxrss is in kilobytes, hence the
    // single division by 1024 when printed.
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);

    std::printf("module %s at %dx%d, %d ticks%s\n", qPrintable(module), size.width(), size.height(), ticks,
                script.isEmpty() ? "" : qPrintable(QStringLiteral(", after %1").arg(script)));
    std::printf("%-28s %10s %10s\n", "", "median ms", "p99 ms");
    std::printf("%-28s %10.3f %10.3f\n", "tick update", u.median, u.p99);
    std::printf("%-28s %10.3f %10.3f\n", "draw (incl. blit)", d.median, d.p99);
    // Update and draw are added tick by tick before ranking, because the percentile of the sums is
    // not the sum of the percentiles: the slowest update and the slowest draw may fall on
    // different ticks.
    std::printf("%-28s %10.3f %10.3f\n", "tick + draw", stats([&] {
                    std::vector<double> s;
                    for (size_t i = 0; i < update.size(); ++i) s.push_back(update[i] + draw[i]);
                    return s;
                }()).median, stats([&] {
                    std::vector<double> s;
                    for (size_t i = 0; i < update.size(); ++i) s.push_back(update[i] + draw[i]);
                    return s;
                }()).p99);
    std::printf("%-28s %10.3f %10.3f\n", "one full-frame blit", b.median, b.p99);
    std::printf("%-28s %10.3f %10.3f\n", "full redraw", f.median, f.p99);
    std::printf("%-28s %10.3f %10.3f\n", "full redraw, resized", r.median, r.p99);
    std::printf("%-28s %10.2f\n", "draw / blit (median)", b.median > 0 ? d.median / b.median : 0.0);
    std::printf("%-28s %10.1f ms\n", "open to first frame", openMs);
    std::printf("%-28s %10.1f MB\n", "peak resident memory", ru.ru_maxrss / 1024.0);

    if (cycles > 0) {
        long first = 0;
        for (int c = 0; c < cycles; ++c) {
            sc.host().unload();
            sc.stage().runPosted();
            sc.host().load(module);
            sc.stage().runPosted();
            sc.stage().runTicks(12);
            presenter.refresh(size);
            // The baseline is taken after the first reload, so growth is measured between like
            // states, each with the module loaded, run for 12 ticks and drawn. With a single cycle
            // both figures describe the same state.
            if (c == 0) first = rssKb();
        }
        std::printf("%-28s %10.1f MB after 1, %.1f MB after %d\n", "resident over load/unload", first / 1024.0,
                    rssKb() / 1024.0, cycles);
    }
    libraryLoadRow();
    return 0;
}
