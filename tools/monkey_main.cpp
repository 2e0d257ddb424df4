#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include "launcher/Catalogue.h"
#include "launcher/Lanceur.h"
#include "launcher/MotDePasse.h"
#include "launcher/Reglages.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ModuleHost.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "platform/WebPage.h"

using namespace lab;

// monkey MODULE|launcher [--seed S] [--ticks N] [--events K] [--cycles C]
//
// Feeds seeded random pointer and keyboard input to a module, many events a
// tick, and draws every frame it runs. It knows nothing of the module's code:
// the screen shown is the frame of the module's root. Its random input also
// clicks, or carries and lets go, the props that take clicks (hand cursor, or
// named bt… or option…); between spells of it, it steers towards screens not
// reached yet by clicking them, learning where each click leads. With
// `launcher`, the same runs the launcher: its pages, the teacher panel, and a
// module opened and closed in its host.
namespace {

const char* const kUsage =
    "usage: monkey MODULE|launcher [--seed S] [--ticks N] [--events K] [--cycles C]\n"
    "  Seeded random input to modules/MODULE.so (or the launcher), steered towards\n"
    "  screens not reached yet; every frame is drawn. Prints the screens reached and the\n"
    "  events sent on each; fails if a screen is never reached, no event is sent, or a\n"
    "  fault is logged.\n"
    "  --seed S    seed of the random input, a whole number (default 1)\n"
    "  --ticks N   display ticks to run, 1 to 10000000 (default 2000)\n"
    "  --events K  events per tick, 1 to 1000 (default 6)\n"
    "  --cycles C  loads and unloads in the run, 1 to N, at random times (default 1)\n";

struct Options {
    QString module;
    quint64 seed = 1;
    int ticks = 2000;
    int events = 6;
    int cycles = 1;
};

// The options, or nothing with what is wrong in `error`.
std::optional<Options> parse(const QStringList& args, QString& error)
{
    Options o;
    if (args.size() < 2) {
        error = QStringLiteral("no module named");
        return std::nullopt;
    }
    o.module = args[1];
    if (o.module != QLatin1String("launcher") && !ModuleHost::validName(o.module)) {
        error = QStringLiteral("not a module name: %1").arg(o.module);
        return std::nullopt;
    }
    std::set<QString> given;
    static const QStringList known{QStringLiteral("--seed"), QStringLiteral("--ticks"), QStringLiteral("--events"), QStringLiteral("--cycles")};
    for (int i = 2; i < args.size(); i += 2) {
        const QString& name = args[i];
        if (!known.contains(name)) {
            error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        if (!given.insert(name).second) {
            error = QStringLiteral("%1 given twice").arg(name);
            return std::nullopt;
        }
        const QString& value = args[i + 1];
        bool ok = false;
        auto whole = [&](int low, int high, int& out) {
            const qlonglong v = value.toLongLong(&ok);
            ok = ok && v >= low && v <= high && !value.startsWith(QLatin1Char('+'));
            if (ok) out = static_cast<int>(v);
            else error = QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\"").arg(name).arg(low).arg(high).arg(value);
        };
        if (name == QLatin1String("--seed")) {
            o.seed = value.toULongLong(&ok);
            ok = ok && !value.startsWith(QLatin1Char('+')) && !value.startsWith(QLatin1Char('-'));
            if (!ok) error = QStringLiteral("--seed takes a whole number, not \"%1\"").arg(value);
        } else if (name == QLatin1String("--ticks")) {
            whole(1, 10000000, o.ticks);
        } else if (name == QLatin1String("--events")) {
            whole(1, 1000, o.events);
        } else {
            whole(1, 10000000, o.cycles);
        }
        if (!ok) return std::nullopt;
    }
    if (o.cycles > o.ticks) {
        error = QStringLiteral("--cycles cannot exceed --ticks");
        return std::nullopt;
    }
    return o;
}

// Something the run must reach, and what it sent while there.
struct Target {
    QString label;
    long events = 0;
    long ticks = 0;
};

// What the runner drives: a module in a host, or the launcher.
class Subject {
public:
    virtual ~Subject() = default;
    // Opens it afresh on the stage (once per cycle).
    virtual bool open(QString& error) = 0;
    virtual void close() = 0;
    // The screen shown, as a small number; 0 when nothing is.
    virtual int screen() const = 0;
    // The targets shown now.
    virtual void shown(std::vector<int>& out) const = 0;
    // Called after every event and tick.
    virtual void observe() {}
    // What is still to be done besides reaching targets.
    virtual bool pendingBesides() const { return false; }
    virtual QStringList reportBesides() const { return {}; }
    virtual QStringList missingBesides() const { return {}; }
    // What is typed into an empty field that has the keyboard.
    virtual QString word(Random&) const { return QStringLiteral("a"); }
    std::vector<Target> targets;
};

// A module, alone on the stage: one target per frame of its root.
class ModuleSubject : public Subject {
public:
    ModuleSubject(Stage& stage, QString name) : stage_(stage), name_(std::move(name)), host_(stage, stage.rootRef()) {}

    bool open(QString& error) override
    {
        host_.load(name_);
        stage_.runPosted();
        if (host_.state() != ModuleHost::State::Running) {
            error = QStringLiteral("module %1 did not load").arg(name_);
            return false;
        }
        if (targets.empty())
            for (int i = 1; i <= root()->totalFrames(); ++i) targets.push_back({QStringLiteral("screen %1").arg(i)});
        return true;
    }
    void close() override
    {
        host_.unload();
        stage_.runPosted();
    }
    int screen() const override
    {
        Prop* r = root();
        return r ? r->currentFrame() : 0;
    }
    void shown(std::vector<int>& out) const override
    {
        const int s = screen();
        if (s >= 1 && s <= static_cast<int>(targets.size())) out.push_back(s - 1);
    }

private:
    Prop* root() const { return host_.state() == ModuleHost::State::Running && host_.scope() ? host_.scope()->root().get() : nullptr; }
    Stage& stage_;
    QString name_;
    ModuleHost host_;
};

// The launcher: its eight pages, the teacher panel's three pages, and a
// module opened in its host and closed again.
class LauncherSubject : public Subject {
public:
    explicit LauncherSubject(Stage& stage) : stage_(stage)
    {
        // A password the runner knows, cheap to check.
        reglages_ = lanceur::Reglages::compiles();
        reglages_.empreinteMotDePasse = motdepasse::ecrireEmpreinte(motdepasse::creerEmpreinte(QString::fromLatin1(kPassword), 1000));
        setWebOpener([this](const QUrl&) {
            ++webPages_;
            return true;
        });
        for (int i = 1; i <= 8; ++i) targets.push_back({QStringLiteral("page %1").arg(i)});
        for (int i = 1; i <= 3; ++i) targets.push_back({QStringLiteral("teacher panel page %1").arg(i)});
    }
    ~LauncherSubject() override
    {
        launcher_.reset();
        setWebOpener(nullptr);
    }

    bool open(QString& error) override
    {
        launcher_ = std::make_unique<lanceur::Lanceur>(stage_, reglages_);
        if (!launcher_->assetsCharges()) {
            error = QStringLiteral("the launcher's assets did not load");
            return false;
        }
        // Items whose module is not built open one that is.
        lanceur::ControleurLanceur& c = launcher_->controleur();
        const QString fallback = builtModule();
        for (const lanceur::PageItems& page : lanceur::pagesItems())
            for (const lanceur::ItemCatalogue& item : page.items) {
                if (!item.actif() || files::isRegularFile(ModuleHost::libraryPath(item.module))) continue;
                if (fallback.isEmpty()) continue;
                c.remplacerModule(item.code, fallback);
                substituted_.insert(item.code);
            }
        running_ = false;
        return true;
    }
    void close() override
    {
        launcher_.reset();
        stage_.runPosted();
        running_ = false;
    }
    int screen() const override
    {
        Prop* r = root();
        if (!r) return 0;
        const Prop* panel = panelShown();
        return r->currentFrame() * 4 + (panel ? panel->currentFrame() : 0);
    }
    void shown(std::vector<int>& out) const override
    {
        Prop* r = root();
        if (!r) return;
        if (r->currentFrame() >= 1 && r->currentFrame() <= 8) out.push_back(r->currentFrame() - 1);
        if (const Prop* panel = panelShown(); panel && panel->currentFrame() >= 1 && panel->currentFrame() <= 3)
            out.push_back(8 + panel->currentFrame() - 1);
    }
    void observe() override
    {
        ModuleHost* h = launcher_ ? launcher_->controleur().monChargeur.get() : nullptr;
        const bool running = h && h->state() == ModuleHost::State::Running;
        if (running && !running_) ++opened_[h->moduleName()];
        if (!running && running_) ++closed_;
        running_ = running;
    }
    bool pendingBesides() const override { return opened_.empty() || closed_ == 0; }
    QStringList reportBesides() const override
    {
        QStringList out;
        QStringList opened;
        for (const auto& [name, n] : opened_) opened << QStringLiteral("%1 %2 time(s)").arg(name).arg(n);
        out << QStringLiteral("modules opened in the host: %1; closed: %2").arg(opened.isEmpty() ? QStringLiteral("none") : opened.join(QStringLiteral(", "))).arg(closed_);
        if (!substituted_.empty()) {
            QStringList codes(substituted_.begin(), substituted_.end());
            out << QStringLiteral("items whose module is not built open %1: %2").arg(builtModule(), codes.join(QLatin1Char(' ')));
        }
        out << QStringLiteral("web pages asked for: %1").arg(webPages_);
        return out;
    }
    QStringList missingBesides() const override
    {
        QStringList out;
        if (opened_.empty()) out << QStringLiteral("no module was opened in the host");
        if (closed_ == 0) out << QStringLiteral("no module was closed in the host");
        return out;
    }
    QString word(Random& rnd) const override { return rnd.next() < 0.5 ? QString::fromLatin1(kPassword) : QStringLiteral("x"); }

private:
    static constexpr const char* kPassword = "singe";
    Prop* root() const { return launcher_ ? launcher_->scope().root().get() : nullptr; }
    const Prop* panelShown() const
    {
        Prop* r = root();
        PropRef panel = r ? r->probe(QStringLiteral("accesTP")) : PropRef();
        return panel && panel->visible() ? panel.get() : nullptr;
    }
    // A module that is built, for the items whose own is not.
    static QString builtModule()
    {
        for (const char* m : {"Fixture", "AC406_Methane", "AP503-SensCourant"})
            if (files::isRegularFile(ModuleHost::libraryPath(QString::fromLatin1(m)))) return QString::fromLatin1(m);
        return {};
    }
    Stage& stage_;
    lanceur::Reglages reglages_;
    std::unique_ptr<lanceur::Lanceur> launcher_;
    std::set<QString> substituted_;
    std::map<QString, int> opened_;
    int closed_ = 0;
    bool running_ = false;
    int webPages_ = 0;
};

// A prop the runner may click, and where.
struct Candidate {
    QString path;
    QPointF at;
};

// Whether a prop's name says it takes clicks (bt…, option…).
bool steeringName(const QString& name)
{
    if (name.startsWith(QLatin1String("bt"))) return true;
    if (!name.startsWith(QLatin1String("option")) || name.size() == 6) return false;
    for (int i = 6; i < name.size(); ++i)
        if (!name[i].isDigit()) return false;
    return true;
}

class Runner {
public:
    Runner(Stage& stage, Subject& subject, const Options& o) : stage_(stage), subject_(subject), o_(o), rnd_(o.seed) {}

    // Runs the whole session; false if the subject did not open.
    bool run(QString& error)
    {
        for (int cycle = 0; cycle < o_.cycles; ++cycle) {
            if (!subject_.open(error)) return false;
            observe();
            // Cycles of random lengths that add up to the ticks asked for.
            const int left = o_.ticks - ticksRun_;
            const int cyclesLeft = o_.cycles - cycle;
            const int mean = left / cyclesLeft;
            int span = cyclesLeft == 1 ? left : std::max(1, mean / 2 + rnd_.below(mean + 1));
            span = std::min(span, left - (cyclesLeft - 1));
            spell_ = std::clamp(span / (static_cast<int>(subject_.targets.size()) * 3), 2, 100);
            hunting_ = false;
            left_ = spell_;
            for (int t = 0; t < span; ++t) tick();
            subject_.close();
        }
        return true;
    }

    // The report; false if something was not reached or no event was sent.
    bool report(const QString& name) const
    {
        std::printf("monkey %s seed %llu: %d ticks, %ld events, %d cycle(s), %ld frames drawn\n", qPrintable(name),
                    static_cast<unsigned long long>(o_.seed), ticksRun_, eventsSent_, o_.cycles, framesDrawn_);
        int width = 0;
        for (const Target& t : subject_.targets) width = std::max(width, static_cast<int>(t.label.size()));
        for (const Target& t : subject_.targets)
            std::printf("  %-*s %8ld events %7ld ticks\n", width, qPrintable(t.label), t.events, t.ticks);
        for (const QString& line : subject_.reportBesides()) std::printf("  %s\n", qPrintable(line));
        bool ok = true;
        for (const Target& t : subject_.targets)
            if (t.events == 0) {
                std::fprintf(stderr, "monkey: %s never reached (no event sent there)\n", qPrintable(t.label));
                ok = false;
            }
        for (const QString& line : subject_.missingBesides()) {
            std::fprintf(stderr, "monkey: %s\n", qPrintable(line));
            ok = false;
        }
        if (eventsSent_ == 0) {
            std::fprintf(stderr, "monkey: no event sent\n");
            ok = false;
        }
        return ok;
    }

private:
    // Where each click led, by state: the screen and the props that take clicks.
    struct Edge {
        int tries = 0;
        std::map<QString, int> outcomes;  // state after the click -> times
    };
    struct Node {
        int screen = 0;
        std::set<QString> seen;
        std::map<QString, Edge> edges;
    };

    void tick()
    {
        if (hunting_) {
            const bool found = hunt();
            if (found || --left_ <= 0) {
                hunting_ = false;
                left_ = spell_;
            }
        } else {
            fuzz();
            if (--left_ <= 0) {
                hunting_ = pending();
                left_ = hunting_ ? kHuntTicks : spell_;
            }
        }
        if (rnd_.next() < 0.02) stage_.advanceBy(1000000);  // let timers run out
        stage_.runTicks(1);
        ++ticksRun_;
        shownNow_.clear();
        subject_.shown(shownNow_);
        for (int i : shownNow_) ++subject_.targets[static_cast<std::size_t>(i)].ticks;
        observe();
        draw();
    }

    bool pending() const
    {
        for (const Target& t : subject_.targets)
            if (t.events == 0) return true;
        return subject_.pendingBesides();
    }

    // Counts an event for what is shown, before it is sent.
    void count()
    {
        shownNow_.clear();
        subject_.shown(shownNow_);
        for (int i : shownNow_) ++subject_.targets[static_cast<std::size_t>(i)].events;
        ++eventsSent_;
    }

    void observe() { subject_.observe(); }

    void draw()
    {
        if (frame_.isNull()) frame_ = QImage(QSize(1024, 640), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame_);
        renderer_.render(p, stage_, frame_.size());
        p.end();
        ++framesDrawn_;
        // Now and then at another size, so that pictures are rasterised anew.
        if (ticksRun_ % 61 == 0) {
            renderer_.snapshot(stage_, 0.5 + 1.5 * rnd_.next());
            ++framesDrawn_;
        }
    }

    // Whether what is shown has had less than half its share of the events:
    // random input then stays, rather than clicking its way elsewhere.
    bool underFuzzed()
    {
        shownNow_.clear();
        subject_.shown(shownNow_);
        const double share = double(eventsSent_) / double(subject_.targets.size());
        for (int i : shownNow_)
            if (subject_.targets[static_cast<std::size_t>(i)].events < share / 2) return true;
        return false;
    }

    void fuzz()
    {
        const bool stay = underFuzzed();
        for (int e = 0; e < o_.events; ++e) {
            count();
            double r = rnd_.next();
            if (stay && r >= 0.85 && r < 0.97) r = 0;
            if (r < 0.45) {
                stage_.pointerMove(QPointF(rnd_.next() * Stage::kWidth, rnd_.next() * Stage::kHeight));
            } else if (r < 0.6) {
                stage_.pointerPress();
            } else if (r < 0.75) {
                stage_.pointerRelease();
            } else if (r < 0.85) {
                // Small moves, as a drag makes.
                stage_.pointerMove(stage_.pointer() + QPointF(rnd_.next() * 40 - 20, rnd_.next() * 40 - 20));
            } else if (r < 0.97) {
                // A click on something that takes clicks (the press and the
                // release count as events of their own).
                const std::vector<Candidate> c = candidates();
                if (c.empty()) {
                    stage_.pointerMove(QPointF(rnd_.next() * Stage::kWidth, rnd_.next() * Stage::kHeight));
                    continue;
                }
                const Candidate& pick = c[static_cast<std::size_t>(rnd_.below(static_cast<int>(c.size())))];
                stage_.pointerMove(pick.at);
                count();
                stage_.pointerPress();
                if (rnd_.next() < 0.7) {
                    // Or carried somewhere and let go there, as a drop makes.
                    const QPointF to(rnd_.next() * Stage::kWidth, rnd_.next() * Stage::kHeight);
                    for (int k = 1; k <= 4; ++k) {
                        count();
                        stage_.pointerMove(pick.at + (to - pick.at) * (k / 4.0));
                    }
                }
                count();
                stage_.pointerRelease();
            } else if (r < 0.99) {
                stage_.typeText(rnd_.next() < 0.5 ? subject_.word(rnd_) : QStringLiteral("é"));
            } else {
                stage_.typeBackspace();
            }
            observe();
        }
    }

    // One tick of steering: clicks, each where it most likely leads somewhere
    // new. True once a target not reached before is shown.
    bool hunt()
    {
        if (stage_.pointerDown()) {
            count();
            stage_.pointerRelease();
        }
        for (int e = 0; e < o_.events; ++e) {
            std::vector<Candidate> c = candidates();
            const QString here = state(c);
            Node& node = nodes_[here];
            node.screen = subject_.screen();
            for (const Candidate& k : c) node.seen.insert(k.path);
            if (c.empty()) return false;
            // Where every click has been watched and changed nothing, only
            // a drag leads on: the spell goes back to random input.
            if (deadEnd(here, node, c)) {
                left_ = 0;
                return false;
            }
            const Candidate pick = choose(here, node, c);
            // An empty field with the keyboard gets a word first.
            if (Prop* f = stage_.focus().get(); f && f->text().isEmpty()) {
                count();
                stage_.typeText(subject_.word(rnd_));
            }
            const std::vector<int> before = unreached();
            count();
            stage_.pointerMove(pick.at);
            count();
            stage_.pointerPress();
            count();
            stage_.pointerRelease();
            stage_.runPosted();
            observe();
            QString there = state(candidates());
            Edge& edge = nodes_[here].edges[pick.path];
            if (edge.tries < kWatchedTries && there == here) {
                // A click that changes nothing at once is watched, its first
                // few times, a while without input: what it sets going (a
                // journey, a wait) may show only at its end.
                stage_.advanceBy(kWatchUs);
                observe();
                there = state(candidates());
            }
            ++edge.tries;
            ++edge.outcomes[there];
            shownNow_.clear();
            subject_.shown(shownNow_);
            for (int i : shownNow_)
                if (std::find(before.begin(), before.end(), i) != before.end()) return true;
        }
        return false;
    }

    static bool deadEnd(const QString& here, const Node& node, const std::vector<Candidate>& c)
    {
        for (const Candidate& k : c) {
            auto e = node.edges.find(k.path);
            if (e == node.edges.end() || e->second.tries < kWatchedTries) return false;
            for (const auto& [there, n] : e->second.outcomes)
                if (there != here) return false;
        }
        return true;
    }

    std::vector<int> unreached() const
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < subject_.targets.size(); ++i)
            if (subject_.targets[i].events == 0) out.push_back(static_cast<int>(i));
        return out;
    }

    // Untried clicks first; then those that changed the state on the same
    // screen (progress: an answer, the next question), then those that led
    // to a state with clicks not tried yet; clicks that change nothing or
    // lead back to known screens least (far less than progress, so that a
    // long quiz is gone through to its end).
    Candidate choose(const QString& here, const Node& node, const std::vector<Candidate>& c)
    {
        std::vector<double> weights;
        weights.reserve(c.size());
        for (const Candidate& k : c) {
            auto e = node.edges.find(k.path);
            if (e == node.edges.end()) {
                weights.push_back(20);
                continue;
            }
            double sum = 0;
            for (const auto& [there, n] : e->second.outcomes) {
                double v = 0.1;
                auto to = nodes_.find(there);
                if (there == here) v = 0.02;
                else if (to != nodes_.end() && frontier(to->second)) v = 3;
                else if (to != nodes_.end() && to->second.screen == node.screen) v = 1;
                sum += v * n;
            }
            weights.push_back(sum / e->second.tries);
        }
        double total = 0;
        for (double w : weights) total += w;
        double r = rnd_.next() * total;
        for (std::size_t i = 0; i < c.size(); ++i) {
            r -= weights[i];
            if (r < 0) return c[i];
        }
        return c.back();
    }

    static bool frontier(const Node& n)
    {
        for (const QString& p : n.seen)
            if (!n.edges.count(p)) return true;
        return false;
    }

    // The state as the runner tells states apart: the screen and the props
    // that take clicks there.
    QString state(const std::vector<Candidate>& c) const
    {
        QStringList paths;
        for (const Candidate& k : c) paths << k.path;
        paths.sort();
        return QString::number(subject_.screen()) + QLatin1Char('|') + paths.join(QLatin1Char(','));
    }

    // Shown props that take clicks and are not covered where they would be clicked.
    std::vector<Candidate> candidates() const
    {
        std::vector<Candidate> out;
        std::vector<Prop*> todo{&stage_.root()};
        const QRectF onStage(0, 0, Stage::kWidth, Stage::kHeight);
        while (!todo.empty()) {
            Prop* p = todo.back();
            todo.pop_back();
            if (!p->visible()) continue;
            for (const auto& c : p->children()) todo.push_back(c.get());
            if (!p->mouseEnabled() || !(p->handCursor() || steeringName(p->name()))) continue;
            const QRectF box = p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox();
            if (box.isEmpty()) continue;
            const QPointF at = p->worldTransform().mapRect(box).center();
            if (!onStage.contains(at)) continue;
            PropRef hit = stage_.hitTest(at);
            const Prop* h = hit.get();
            while (h && h != p) h = h->parentProp();
            if (!h) continue;
            out.push_back({p->path(), at});
        }
        return out;
    }

    static constexpr int kHuntTicks = 40;
    static constexpr std::int64_t kWatchUs = 16000000;
    static constexpr int kWatchedTries = 8;
    Stage& stage_;
    Subject& subject_;
    const Options o_;
    Random rnd_;
    Renderer renderer_;
    QImage frame_;
    std::map<QString, Node> nodes_;
    std::vector<int> shownNow_;
    bool hunting_ = false;
    int spell_ = 10;
    int left_ = 0;
    int ticksRun_ = 0;
    long eventsSent_ = 0;
    long framesDrawn_ = 0;
};

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QString error;
    const std::optional<Options> o = parse(args, error);
    if (!o) {
        std::fprintf(stderr, "monkey: %s\n%s", qPrintable(error), kUsage);
        return 2;
    }
    lab::installFaultCounter();

    Stage stage;
    std::unique_ptr<Subject> subject;
    if (o->module == QLatin1String("launcher")) subject = std::make_unique<LauncherSubject>(stage);
    else subject = std::make_unique<ModuleSubject>(stage, o->module);
    bool ok = true;
    {
        Runner runner(stage, *subject, *o);
        if (!runner.run(error)) {
            std::fprintf(stderr, "monkey: %s\n", qPrintable(error));
            return 1;
        }
        ok = runner.report(o->module);
    }
    subject.reset();
    stage.runPosted();
    if (lab::faultCount() > 0) {
        std::fprintf(stderr, "monkey: %d fault(s) logged\n", lab::faultCount());
        ok = false;
    }
    return ok ? 0 : 1;
}
