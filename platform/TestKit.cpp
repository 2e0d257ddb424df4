/*
 * Drives a stage from test code and reports what became of it. A module is opened into a scope
 * whose root hangs below the stage's own root. Paths are looked up from that module root, and the
 * pointer helpers turn a found prop into a stage point for move, press and release. The later
 * functions walk props downwards to list the text and controls that overlap an area, passing over
 * what is not drawn.
 */
#include "platform/TestKit.h"
#include <QFile>
#include <QTextStream>
#include "platform/Helpers.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include <algorithm>

namespace lab {

void SoundRecorder::play(const Scope* scope, const Prop* prop, const QString& file)
{
    voices_.push_back({scope, prop, file});
    started_ << file;
}

// Drops every voice of the prop at once; started_ keeps its history until clear().
void SoundRecorder::stopProp(const Prop* prop)
{
    std::erase_if(voices_, [&](const Voice& v) { return v.prop == prop; });
}

void SoundRecorder::stopScope(const Scope* scope)
{
    std::erase_if(voices_, [&](const Voice& v) { return v.scope == scope; });
}

QStringList SoundRecorder::soundingOn(const Prop* prop) const
{
    QStringList files;
    for (const Voice& v : voices_)
        if (v.prop == prop) files << v.file;
    return files;
}

void SoundRecorder::clear()
{
    voices_.clear();
    started_.clear();
}

TestKit::TestKit() : stage_(std::make_unique<Stage>()) { stage_->setSoundSink(&sounds_); }

TestKit::~TestKit()
{
    // The scope closes while its stage still exists and the recorder is still attached; only then
    // is the stage unhooked from sounds_.
    close();
    stage_->setSoundSink(nullptr);
}

Scope* TestKit::open(const QString& module, const std::function<void(Scope&)>& setup)
{
    // One module at a time: the former scope ends here, and with it the pointer an earlier open()
    // returned.
    close();
    scope_ = std::make_unique<Scope>(*stage_, module);
    // A failed load only logs a warning; the root is still put on the stage.
    if (!scope_->loadLibrary()) qCWarning(lcAssets).noquote() << "module" << module << "did not load cleanly";
    if (setup) setup(*scope_);
    PropRef root = scope_->root();
    stage_->root().addChild(root);
    return scope_.get();
}

void TestKit::close()
{
    if (scope_) scope_->close();
    scope_.reset();
}

PropRef TestKit::find(const QString& path) const
{
    if (!scope_) return {};
    PropRef root = scope_->root();
    if (path.isEmpty()) return root;
    return root->probe(path);
}

PropRef TestKit::at(const QString& path) const
{
    PropRef p = find(path);
    if (!p) qCWarning(lcRuntime).noquote() << "no prop at" << path;
    return p;
}

void TestKit::move(double x, double y) { stage_->pointerMove(QPointF(x, y)); }
void TestKit::press() { stage_->pointerPress(); }
void TestKit::release() { stage_->pointerRelease(); }

void TestKit::click(double x, double y)
{
    // press() and release() carry no position, so the move has to come first.
    move(x, y);
    press();
    release();
}

QPointF TestKit::centreOf(const QString& path) const
{
    PropRef p = find(path);
    if (!p) return QPointF(-1, -1);
    // A prop with an empty hit box is aimed at by the bounds of its content instead.
    return p->worldTransform().mapRect(p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox()).center();
}

bool TestKit::clickOn(const QString& path)
{
    PropRef p = at(path);
    if (!p) return false;
    // The result says only that the path was found; the click goes to the stage at this point,
    // whatever prop is there.
    QPointF c = centreOf(path);
    click(c.x(), c.y());
    return true;
}

bool TestKit::drag(const QString& path, double x, double y)
{
    PropRef p = at(path);
    if (!p) return false;
    QPointF from = centreOf(path);
    move(from.x(), from.y());
    press();
    const int steps = 8;
    // Evenly spaced moves while pressed, the last one on the target: from x 100 to 180 they go
    // 110, 120 and so on up to 180.
    for (int i = 1; i <= steps; ++i)
        move(from.x() + (x - from.x()) * i / steps, from.y() + (y - from.y()) * i / steps);
    release();
    return true;
}

QString describeProp(const Prop& p)
{
    // Each arg call fills the lowest numbered places still left, so the calls must follow the
    // numbering.
    QString line = QStringLiteral("%1 %2 frame=%3/%4 x=%5 y=%6 sx=%7 sy=%8 rot=%9 alpha=%10 visible=%11")
                       .arg(p.path().isEmpty() ? QStringLiteral("(root)") : p.path(),
                            p.isText() ? QStringLiteral("[text]") : (p.className().isEmpty() ? QStringLiteral("[container]") : p.className()))
                       .arg(p.currentFrame())
                       .arg(p.totalFrames())
                       .arg(numberToText(p.x()), numberToText(p.y()), numberToText(p.scaleX()), numberToText(p.scaleY()),
                            numberToText(p.rotation()), numberToText(p.alpha()))
                       .arg(p.visible() ? 1 : 0);
    if (p.isText()) {
        QString t = p.text();
        // Backslashes are doubled before newlines are escaped; the other way round, the backslash
        // of each new \n would be doubled too. The dump stays at one line per prop.
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        line += QStringLiteral(" text=\"%1\"").arg(t);
    }
    return line;
}

QString dumpDisplay(Stage& stage)
{
    QString out;
    for (const auto& c : stage.root().children())
        c->forEach([&](Prop& p) { out += describeProp(p) + QLatin1Char('\n'); });
    return out;
}

QString TestKit::dump() const { return dumpDisplay(*stage_); }

QImage TestKit::screenshot(double scale)
{
    Renderer r;
    return r.snapshot(*stage_, scale);
}

bool TestKit::saveScreenshot(const QString& file, double scale) { return screenshot(scale).save(file); }

// ---------------------------------------------------------------- layout checks

bool isDrawn(const Prop& p)
{
    if (!p.onStage()) return false;
    double alpha = 1;
    for (const Prop* q = &p; q; q = q->parentProp()) {
        if (!q->visible()) return false;
        // Opacities multiply up the chain, so 0.03 inside 0.03 gives 0.0009 and counts as not
        // drawn. The clamp keeps an alpha above 1 from making up for a faint ancestor.
        alpha *= std::clamp(q->alpha(), 0.0, 1.0);
    }
    return alpha > 0.001;
}

QRectF drawnTextBox(const Prop& field)
{
    if (!field.isText()) return {};
    // As the renderer lays the lines out: two pixels in, one line height apart, clipped to the field.
    const TextLayout& L = field.layout();
    const QRectF box = field.textBox();
    const Align align = field.format().align.value_or(Align::Left);
    // scrollV counts from 1: at 3, the first line shown has index 2.
    const int first = std::max(0, field.scrollV() - 1);
    QRectF drawn;
    for (int i = first; i < static_cast<int>(L.lines.size()); ++i) {
        const double y = 2 + (i - first) * L.lineHeight;
        if (y > box.height()) break;
        const double w = L.widths[i];
        // A blank line adds no area but still takes its height, since y follows the index.
        if (w <= 0) continue;
        const double x = align == Align::Center ? (box.width() - w) / 2 : align == Align::Right ? box.width() - 2 - w : 2;
        const QRectF line = QRectF(x, y, w, L.lineHeight).intersected(box);
        if (!line.isEmpty()) drawn = drawn.isNull() ? line : drawn.united(line);
    }
    return drawn.isNull() ? QRectF() : field.worldTransform().mapRect(drawn);
}

namespace {

bool takesThePointer(const Prop& p)
{
    // Being disabled outweighs handlers, hand cursor and input alike.
    if (!p.mouseEnabled()) return false;
    if (p.handCursor() || p.isInput()) return true;
    for (EventType t : {EventType::Over, EventType::Out, EventType::Press, EventType::Release, EventType::Click, EventType::Move})
        if (p.handlerCount(t) > 0) return true;
    return false;
}

// The stage area where the pointer reaches p: its own hit box and those of the
// drawn parts below it that take the pointer for it.
void reach(const Prop& p, QRectF& out)
{
    // Hiding a prop cuts off its whole branch. Opacity is not tested here, so a transparent part
    // still adds its box.
    if (!p.visible()) return;
    if (p.mouseEnabled()) {
        const QRectF box = p.hitBox();
        if (!box.isEmpty()) {
            const QRectF r = p.worldTransform().mapRect(box);
            out = out.isNull() ? r : out.united(r);
        }
    }
    // The walk stops only when both flags are off; a prop that is itself disabled may still have
    // children that take the pointer.
    if (!p.mouseChildren() && !p.mouseEnabled()) return;
    for (const auto& c : p.children()) reach(*c, out);
}

void collect(const Prop& p, const QRectF& area, const std::vector<const Prop*>& except, std::vector<ReadOrPressed>& out)
{
    if (std::find(except.begin(), except.end(), &p) != except.end()) return;
    // Children can be skipped too, as isDrawn() counts a hidden or transparent ancestor against
    // them.
    if (!isDrawn(p)) return;
    // The two tests are independent: a filled input field is listed as text and as control, an
    // empty one as control only.
    if (p.isText() && !p.shownText().isEmpty()) {
        const QRectF box = drawnTextBox(p);
        if (box.intersects(area)) out.push_back({const_cast<Prop&>(p).self(), box, true});
    }
    if (takesThePointer(p)) {
        QRectF box;
        reach(p, box);
        // An empty box never intersects, nor does one that merely touches the area's edge.
        if (box.intersects(area)) out.push_back({const_cast<Prop&>(p).self(), box, false});
    }
    for (const auto& c : p.children()) collect(*c, area, except, out);
}

}

std::vector<ReadOrPressed> readOrPressedIn(const Prop& root, const QRectF& area, const std::vector<const Prop*>& except)
{
    std::vector<ReadOrPressed> found;
    collect(root, area, except, found);
    return found;
}

QString describe(const std::vector<ReadOrPressed>& found)
{
    QString out;
    for (const ReadOrPressed& f : found) {
        // The box was copied when found, so it still prints when the handle gives null.
        const Prop* p = f.prop.get();
        out += QStringLiteral("%1 %2 at %3,%4 %5x%6\n")
                   .arg(p ? p->path() : QStringLiteral("(gone)"),
                        f.text ? QStringLiteral("text \"%1\"").arg(p ? p->text() : QString()) : QStringLiteral("control"))
                   .arg(f.box.x())
                   .arg(f.box.y())
                   .arg(f.box.width())
                   .arg(f.box.height());
    }
    return out;
}

}
