/*
 * Plays a text script against a module, or against the launcher, and stops at the first line that
 * fails. After open has succeeded, run cuts the script into lines and hands each to step, which
 * turns it into pointer, time or output work on the stage. Expectations go from step to expect,
 * then through property and find to a prop, and come back as text to compare. Whether launcher_ is
 * set decides where paths start and which host counts as current. error_ is shared by these
 * methods: run clears it before a line and adds the position once that line has failed.
 */
#include "tools/Scenario.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include "platform/Files.h"
#include "platform/Helpers.h"
#include "platform/ModuleHost.h"
#include "platform/Renderer.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "platform/WebPage.h"
#include "launcher/Lanceur.h"

namespace lab {

// The host is built on the stage and its root, so stage_ must stay declared before host_ in the
// class; members are initialised in declaration order.
Scenario::Scenario() : stage_(std::make_unique<Stage>()), host_(std::make_unique<ModuleHost>(*stage_, stage_->rootRef()))
{
    // The stage keeps a pointer into this object. sounds_ is declared before stage_, so it is
    // destroyed after it and the pointer stays valid for the stage's whole life.
    stage_->setSoundSink(&sounds_);
    stage_->setRequestHandler([this](const QString& command, const QString& argument) {
        if (command == QLatin1String("fullscreen") && argument == QLatin1String("true")) ++fullScreenRequests_;
    });
}

// Tears down in dependency order while every member is still alive. The launcher goes first
// because it uses the stage; the web opener, which captures this object, is removed only once the
// launcher can no longer call it.
Scenario::~Scenario()
{
    if (launcher_) {
        launcher_.reset();
        setWebOpener(nullptr);
    }
    host_->unload();
    // Runs what is still queued on the stage after the unload, while the host and the stage both
    // exist.
    stage_->runPosted();
}

// May return null in launcher mode, when the controller holds no host, so callers test the result
// before using it.
ModuleHost* Scenario::currentHost() const
{
    if (!launcher_) return host_.get();
    return launcher_->controleur().monChargeur.get();
}

bool Scenario::open(const QString& module)
{
    if (module == QLatin1String("launcher")) {
        // A headless run never opens the browser.
        setWebOpener([this](const QUrl& url) {
            lastWebPage_ = url.toString();
            return true;
        });
        // Built after the opener is installed, so a page requested during construction is recorded
        // too. launcher_ stays set even if the assets fail below, which lets the destructor remove
        // the opener.
        launcher_ = std::make_unique<lanceur::Lanceur>(*stage_);
        if (!launcher_->assetsCharges()) {
            error_ = QStringLiteral("the launcher's assets did not load");
            return false;
        }
        return true;
    }
    host_->load(module);
    // The state is read only after the posted queue has run, so that work put off by the load
    // counts towards the result.
    stage_->runPosted();
    if (host_->state() != ModuleHost::State::Running) {
        error_ = QStringLiteral("module %1 did not load").arg(module);
        return false;
    }
    return true;
}

// Resolves a dotted path to a prop and gives an empty reference when there is no scope to search.
// "module" is special in launcher mode only; for a plain module it is looked up from the root like
// any other name.
PropRef Scenario::find(const QString& path) const
{
    if (launcher_) {
        if (path == QLatin1String("module") || path.startsWith(QLatin1String("module."))) {
            ModuleHost* h = currentHost();
            Scope* m = h && h->state() == ModuleHost::State::Running ? h->scope() : nullptr;
            if (!m) return {};
            PropRef root = m->root();
            // "module" has 6 characters and names the root itself; "module.a.b" drops 7, dot
            // included, and probes "a.b" from that root.
            return path.size() == 6 ? root : root->probe(path.mid(7));
        }
        PropRef root = launcher_->scope().root();
        return path.isEmpty() || path == QLatin1String("root") ? root : root->probe(path);
    }
    Scope* s = host_->scope();
    if (!s) return {};
    PropRef root = s->root();
    return path.isEmpty() || path == QLatin1String("root") ? root : root->probe(path);
}

namespace {

// Trims, removes one surrounding pair of quotes, then resolves backslashes, whether or not there
// were quotes. Quotes are thus the way to keep outer spaces: " a " in quotes keeps both. Backslash
// and n give a newline, a backslash before another character gives that character, and a lone one
// at the end is kept.
QString unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
    QString out;
    for (int i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            QChar n = v[++i];
            out += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// A prop's property as scripts name it (lower case); `known` false for a name
// that is not one.
QString propProperty(const Prop& p, const QString& k, bool& known)
{
    known = true;
    if (k == QLatin1String("frame")) return QString::number(p.currentFrame());
    if (k == QLatin1String("frames")) return QString::number(p.totalFrames());
    if (k == QLatin1String("label")) return p.currentLabel();
    if (k == QLatin1String("playing")) return boolText(p.isPlaying());
    if (k == QLatin1String("x")) return numberToText(p.x());
    if (k == QLatin1String("y")) return numberToText(p.y());
    if (k == QLatin1String("scalex")) return numberToText(p.scaleX());
    if (k == QLatin1String("scaley")) return numberToText(p.scaleY());
    if (k == QLatin1String("rotation")) return numberToText(p.rotation());
    if (k == QLatin1String("alpha")) return numberToText(p.alpha());
    if (k == QLatin1String("width")) return numberToText(p.width());
    if (k == QLatin1String("height")) return numberToText(p.height());
    if (k == QLatin1String("visible")) return boolText(p.visible());
    if (k == QLatin1String("text")) return p.text();
    if (k == QLatin1String("hand")) return boolText(p.handCursor());
    if (k == QLatin1String("mouse")) return boolText(p.mouseEnabled());
    if (k == QLatin1String("children")) return QString::number(p.numChildren());
    if (k == QLatin1String("index")) {
        const Prop* parent = p.parentProp();
        // Stays -1 for a prop without a parent, so scripts can tell that from position 0.
        int index = -1;
        for (int i = 0; parent && i < parent->numChildren(); ++i)
            if (parent->children()[i].get() == &p) index = i;
        return QString::number(index);
    }
    if (k == QLatin1String("color"))
        return p.color() ? QStringLiteral("#%1").arg(*p.color(), 6, 16, QLatin1Char('0')) : QStringLiteral("none");
    if (k == QLatin1String("onstage")) return boolText(p.onStage());
    known = false;
    return {};
}

}

namespace {
// Sound files by their names alone, joined by commas; "none" for none.
QString nomsFichiers(const QStringList& files)
{
    // Order and repeats follow the given list: a file listed twice is named twice.
    QStringList noms;
    for (const QString& f : files) noms << QFileInfo(f).fileName();
    return noms.isEmpty() ? QStringLiteral("none") : noms.join(QLatin1Char(','));
}
}

// Gives the value as text, in the form expect compares. The path "stage" is reserved for the
// stage's own properties and is tested before any prop lookup. Those names, "sound" and "exists"
// must be in lower case, while the other prop properties are lowered first, so "scaleX" works.
QString Scenario::property(const QString& path, const QString& prop, bool& known) const
{
    known = true;
    if (path == QLatin1String("stage")) {
        if (prop == QLatin1String("cursor"))
            return stage_->handCursorShown() ? QStringLiteral("hand")
                   : stage_->textCursorShown() ? QStringLiteral("text") : QStringLiteral("arrow");
        if (prop == QLatin1String("dragging")) return boolText(!stage_->dragged().empty());
        ModuleHost* h = currentHost();
        if (prop == QLatin1String("module"))
            return h && h->state() == ModuleHost::State::Running ? h->moduleName() : QStringLiteral("none");
        if (prop == QLatin1String("host")) {
            if (!h) return QStringLiteral("none");
            switch (h->state()) {
            case ModuleHost::State::Empty: return QStringLiteral("empty");
            case ModuleHost::State::Loading: return QStringLiteral("loading");
            case ModuleHost::State::Running: return QStringLiteral("running");
            case ModuleHost::State::Failed: return QStringLiteral("failed");
            }
        }
        if (prop == QLatin1String("web")) return lastWebPage_.isEmpty() ? QStringLiteral("none") : lastWebPage_;
        if (prop == QLatin1String("fullscreen")) return QString::number(fullScreenRequests_);
        // Sounds: how many voices sound, and every file started so far.
        if (prop == QLatin1String("sounding")) return QString::number(sounds_.voices().size());
        if (prop == QLatin1String("sounds")) return nomsFichiers(sounds_.started());
        known = false;
        return {};
    }
    if (prop == QLatin1String("sound")) {
        // The files sounding on a prop, or none.
        PropRef p = find(path);
        return nomsFichiers(sounds_.soundingOn(p.get()));
    }
    PropRef p = find(path);
    // Answered before the missing case, so an absent prop gives "false" here and scripts can
    // expect its absence.
    if (prop == QLatin1String("exists")) return boolText(!p.empty());
    // A missing prop still tells a misspelt property from a wrong value.
    const QString value = propProperty(*p, prop.toLower(), known);
    if (!known) return {};
    // The placeholder is not a number, so expecting x to be 0 on an absent prop fails instead of
    // matching a default.
    return p ? value : QStringLiteral("(missing)");
}

// Compares as numbers when both sides parse, so "1.0" matches "1" and rounding up to 0.000001 is
// forgiven. Otherwise the texts must be identical, case included.
bool Scenario::expect(const QString& path, const QString& prop, const QString& value)
{
    bool known = false;
    const QString actual = property(path, prop, known);
    if (!known) {
        error_ = QStringLiteral("unknown property %1").arg(prop);
        return false;
    }
    bool na = false, nb = false;
    const double a = actual.toDouble(&na), b = value.toDouble(&nb);
    if (na && nb ? std::abs(a - b) <= 1e-6 : actual == value) return true;
    QString shown = actual;
    // Newlines are shown as scripts write them, which keeps the message on one line.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QString want = value;
    want.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // All four texts go into a single arg call, so a value that itself contains "%1" is not
    // substituted again.
    error_ = QStringLiteral("expected %1 %2 to be \"%3\", got \"%4\"").arg(path, prop, want, shown);
    return false;
}

// Carries out one line. The list holds at least the command, since run skips blank lines; rest is
// the raw text after it, for actions whose argument may contain spaces. A false return leaves the
// reason in error_.
bool Scenario::step(const QStringList& w, const QString& rest)
{
    const QString cmd = w[0];
    auto num = [&](int i, double& out) {
        bool ok = false;
        // A missing word leaves ok false, so it gets the same message as a word that is not a
        // number.
        out = i < w.size() ? w[i].toDouble(&ok) : 0;
        if (!ok) error_ = QStringLiteral("%1: expected a number").arg(cmd);
        return ok;
    };
    auto centre = [&](const QString& path, QPointF& c) {
        PropRef p = find(path);
        if (!p) {
            error_ = QStringLiteral("no prop at %1").arg(path);
            return false;
        }
        // The hit box is preferred, with the drawn bounds as fallback when it is empty. The box is
        // then mapped to stage coordinates: one of 100 by 40 at the origin, scaled by 2 and moved
        // by (10, 20), gives the point (110, 60).
        QRectF box = p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox();
        c = p->worldTransform().mapRect(box).center();
        return true;
    };
    if (cmd == QLatin1String("move")) {
        double x, y;
        if (!num(1, x) || !num(2, y)) return false;
        stage_->pointerMove(QPointF(x, y));
    } else if (cmd == QLatin1String("press")) {
        stage_->pointerPress();
    } else if (cmd == QLatin1String("release")) {
        stage_->pointerRelease();
    } else if (cmd == QLatin1String("click")) {
        QPointF c;
        if (w.size() == 3) {
            double x, y;
            if (!num(1, x) || !num(2, y)) return false;
            c = QPointF(x, y);
        } else if (w.size() != 2 || !centre(w[1], c)) {
            // run emptied error_ before this line, so it is empty here only when the word count is
            // wrong; a message already set by centre is kept.
            if (error_.isEmpty()) error_ = QStringLiteral("click PATH or click X Y");
            return false;
        }
        // The pointer must arrive before the press, as the press takes no position of its own.
        stage_->pointerMove(c);
        stage_->pointerPress();
        stage_->pointerRelease();
    } else if (cmd == QLatin1String("drag")) {
        QPointF from;
        double x, y;
        if (w.size() != 4 || !centre(w[1], from) || !num(2, x) || !num(3, y)) {
            if (error_.isEmpty()) error_ = QStringLiteral("drag PATH X Y");
            return false;
        }
        stage_->pointerMove(from);
        stage_->pointerPress();
        // Travels in eight equal moves so that the drag passes through points in between: from x 0
        // to 80 it visits 10, 20 and so on up to 80. The last move reaches the target before the
        // release.
        for (int i = 1; i <= 8; ++i)
            stage_->pointerMove(QPointF(from.x() + (x - from.x()) * i / 8, from.y() + (y - from.y()) * i / 8));
        stage_->pointerRelease();
    } else if (cmd == QLatin1String("tick")) {
        double n = 1;
        if (w.size() > 1 && !num(1, n)) return false;
        // One tick when no count is given; a fraction is cut off, so 2.7 runs 2.
        stage_->runTicks(static_cast<int>(n));
    } else if (cmd == QLatin1String("wait")) {
        double s;
        if (!num(1, s)) return false;
        // The script gives seconds and the stage gets whole microseconds: 0.5 becomes 500000.
        stage_->advanceBy(static_cast<std::int64_t>(std::llround(s * 1e6)));
    } else if (cmd == QLatin1String("map")) {
        // map CODE MODULE: in the launcher, the item CODE opens MODULE instead.
        if (!launcher_ || w.size() != 3 || !launcher_->controleur().remplacerModule(w[1], w[2])) {
            error_ = QStringLiteral("map CODE MODULE, with the code of an active item, in the launcher only");
            return false;
        }
    } else if (cmd == QLatin1String("type")) {
        stage_->typeText(unquote(rest));
    } else if (cmd == QLatin1String("shot")) {
        if (w.size() != 2) {
            error_ = QStringLiteral("shot FILE.png");
            return false;
        }
        Renderer r;
        const QString file = QDir(out_).filePath(w[1]);
        // Creates the folders in the given name first, so "a/b.png" can be saved under a new
        // output directory.
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!r.snapshot(*stage_).save(file)) {
            error_ = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
        log_ << QStringLiteral("shot %1").arg(file);
    } else if (cmd == QLatin1String("dump")) {
        const QString text = dumpDisplay(*stage_);
        if (w.size() >= 2) {
            // Unlike shot, this creates no folders, so the target directory must already exist.
            QFile f(QDir(out_).filePath(w[1]));
            if (!f.open(QIODevice::WriteOnly)) {
                error_ = QStringLiteral("cannot write %1").arg(f.fileName());
                return false;
            }
            f.write(text.toUtf8());
        } else {
            log_ << text;
        }
    } else if (cmd == QLatin1String("expect")) {
        // Three words are enough: with nothing after the property, the expected value is the empty
        // text.
        if (w.size() < 3) {
            error_ = QStringLiteral("expect PATH PROPERTY VALUE");
            return false;
        }
        // The value is the rest of the line after the property.
        QString after = rest;
        // Cuts the raw line instead of joining words, which would lose repeated spaces. Only
        // spaces precede the path, and then the property, so the first match is the right one each
        // time.
        after = after.mid(after.indexOf(w[1]) + w[1].size());
        after = after.mid(after.indexOf(w[2]) + w[2].size());
        return expect(w[1], w[2], unquote(after));
    } else {
        error_ = QStringLiteral("unknown action %1").arg(cmd);
        return false;
    }
    return true;
}

// Words are split at spaces only, so a path cannot contain one. A "#" starts a comment only at the
// beginning of a line. A script without actions succeeds.
bool Scenario::run(const QString& script, const QString& name)
{
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        error_.clear();
        const QString rest = line.mid(words[0].size());
        if (!step(words, rest)) {
            // Counts from 1 and includes blank and comment lines, so the number matches what an
            // editor shows.
            error_ = QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(error_);
            return false;
        }
    }
    return true;
}

bool Scenario::runFile(const QString& path)
{
    // A regular file, capped, as the program reads its own: never a FIFO
    // waited on or a device read without end.
    QFile f(path);
    if (!files::isRegularFile(path) || QFileInfo(path).size() > files::kMaxTextBytes || !f.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    // The read is capped as well as the size check, so a file that grows in between cannot exceed
    // the limit. The path serves as the name in messages.
    return run(QString::fromUtf8(f.read(files::kMaxTextBytes)), path);
}

}
