#include "platform/Renderer.h"
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include "platform/Log.h"
#include "platform/Prop.h"
#include "platform/Stage.h"

namespace lab {

namespace {

QColor rgb(std::uint32_t c, double alpha = 1)
{
    QColor q((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
    q.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return q;
}

QTransform poseTransform(const Pose& p)
{
    QTransform t;
    t.translate(p.x, p.y);
    t.rotate(p.rot);
    t.scale(p.sx, p.sy);
    return t;
}

// Past these, a transform shows nothing sensible (and its numbers overflow
// whatever turns them into pixels): the prop is not drawn.
constexpr double kMaxTransform = 1e7;

bool drawable(const QTransform& t)
{
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.m31(), t.m32()})
        if (!(std::abs(v) <= kMaxTransform)) return false;
    for (double v : {t.m13(), t.m23(), t.m33()})
        if (!std::isfinite(v)) return false;
    return true;
}

QFont fontOf(const TextFormat& f)
{
    QFont font(f.font.value_or(QStringLiteral("DejaVu Sans")));
    font.setPixelSize(pixelSizeOf(f));
    font.setBold(f.bold.value_or(false));
    return font;
}

}

void Renderer::drawArt(QPainter& g, const Item& it, const QTransform& t, double alpha)
{
    if (t.type() == QTransform::TxProject) {
        // Perspective: drawn as vectors, not worth caching.
        g.setTransform(t);
        g.setOpacity(alpha);
        if (it.element.isEmpty()) it.art->renderer->render(&g, it.artBox);
        else it.art->renderer->render(&g, it.element, it.artBox);
        return;
    }
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    if (!(sx >= 1e-6 && sy >= 1e-6) || !drawable(t)) return;
    const ArtCache::Raster& r = cache_.get(it, sx, sy);
    // Image pixels -> art units -> device.
    QTransform m = QTransform::fromTranslate(-ArtCache::kPad, -ArtCache::kPad) *
                   QTransform::fromScale(1 / r.sx, 1 / r.sy) *
                   QTransform::fromTranslate(it.artBox.left(), it.artBox.top()) * t;
    g.setOpacity(alpha);
    if (!drawable(m)) return;
    if (m.type() <= QTransform::TxTranslate) {
        // A plain blit, on whole pixels so that it stays crisp.
        g.setTransform(QTransform());
        g.drawImage(QPointF(std::round(m.dx()), std::round(m.dy())), r.image);
    } else {
        g.setTransform(m);
        g.drawImage(QPointF(0, 0), r.image);
    }
}

QTransform Renderer::stageToDevice(QSize target)
{
    const double s = std::min(target.width() / Stage::kWidth, target.height() / Stage::kHeight);
    const double ox = (target.width() - Stage::kWidth * s) / 2;
    const double oy = (target.height() - Stage::kHeight * s) / 2;
    QTransform t;
    t.translate(ox, oy);
    t.scale(s, s);
    return t;
}

void Renderer::render(QPainter& painter, Stage& stage, QSize target)
{
    painter.fillRect(QRect(QPoint(0, 0), target), QColor(0x20, 0x24, 0x28));
    const QTransform dev = stageToDevice(target);
    painter.setTransform(dev);
    painter.fillRect(QRectF(0, 0, Stage::kWidth, Stage::kHeight), Qt::white);
    painter.setClipRect(QRectF(0, 0, Stage::kWidth, Stage::kHeight), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double s = dev.m11();
    // The prop being dragged is drawn last, above everything it crosses.
    const PropRef tenu = stage.dragged();
    apart_ = tenu && tenu->onStage() ? tenu.get() : nullptr;
    for (const auto& c : stage.root().children())
        if (c.get() != apart_) drawProp(painter, *c, dev, 1.0, s);
    if (const Prop* p = apart_) {
        apart_ = nullptr;
        double alpha = 1;
        bool montre = true;
        for (const Prop* q = p->parentProp(); q; q = q->parentProp()) {
            montre = montre && q->visible();
            alpha *= std::clamp(q->alpha(), 0.0, 1.0);
        }
        const Prop* parent = p->parentProp();
        if (montre && parent) drawProp(painter, *p, parent->worldTransform() * dev, alpha, s);
    }
    painter.setClipping(false);
}

QImage Renderer::snapshot(Stage& stage, double scale)
{
    const double s = std::isfinite(scale) ? std::clamp(scale, 1.0 / 64, 4.0) : 1.0;
    QSize size(static_cast<int>(std::lround(Stage::kWidth * s)), static_cast<int>(std::lround(Stage::kHeight * s)));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    render(p, stage, size);
    p.end();
    return img;
}

void Renderer::drawProp(QPainter& g, const Prop& p, const QTransform& parentWorld, double parentAlpha, double ds,
                        bool plain)
{
    if (!p.visible()) return;
    const double alpha = parentAlpha * std::clamp(p.alpha(), 0.0, 1.0);
    if (!(alpha > 0.001)) return;
    const QTransform world = p.localTransform() * parentWorld;
    if (!drawable(world)) return;
    // Props nested deeper than authored assets may be (code can nest them
    // without end) are left undrawn, so that drawing never runs out of stack.
    if (depth_ >= kMaxDepth) {
        if (!tooDeepLogged_) qCWarning(lcRuntime).noquote() << "props nested deeper than" << kMaxDepth << "are not drawn:" << p.path();
        tooDeepLogged_ = true;
        return;
    }
    struct Level {
        int& d;
        explicit Level(int& depth) : d(depth) { ++d; }
        ~Level() { --d; }
    } level(depth_);

    // A clipped prop draws itself and its children inside its rectangle only.
    struct Decoupe {
        QPainter* g = nullptr;
        ~Decoupe() { if (g) g->restore(); }
    } decoupe;
    if (const auto& c = p.clip()) {
        g.save();
        decoupe.g = &g;
        g.setTransform(world);
        g.setClipRect(*c, Qt::IntersectClip);
    }

    if (p.color() && !plain) {
        // Draw the prop alone into a layer, then keep its coverage in one colour.
        const QRect deviceRect(0, 0, g.device()->width(), g.device()->height());
        // Cut to the device in floating point first: the box may be any size.
        const QRectF shown = world.mapRect(p.contentBounds()) & QRectF(deviceRect);
        if (!(shown.width() > 0 && shown.height() > 0)) return;
        const QRect area = shown.toAlignedRect() & deviceRect;
        if (area.isEmpty()) return;
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHints(g.renderHints());
        drawProp(lp, p, parentWorld * QTransform::fromTranslate(-area.left(), -area.top()), 1.0, ds, true);
        lp.resetTransform();
        lp.setOpacity(1);
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(layer.rect(), rgb(*p.color()));
        lp.end();
        g.save();
        g.resetTransform();
        g.setOpacity(parentAlpha);
        g.drawImage(area.topLeft(), layer);
        g.restore();
        return;
    }

    if (const Symbol* sym = p.symbol()) {
        for (const Item& it : sym->items) {
            if (it.kind != ItemKind::Art || !it.frames.contains(p.currentFrame())) continue;
            const Pose ps = it.poseAt(p.currentFrame());
            const double a = alpha * std::clamp(ps.alpha, 0.0, 1.0);
            if (a <= 0.001) continue;
            drawArt(g, it, poseTransform(ps) * world, a);
        }
    }

    if (const Graphics* gr = p.graphicsIfAny(); gr && !gr->empty()) {
        // Strokes keep their width in stage pixels whatever the prop's scale.
        g.setTransform(QTransform());
        for (const auto& s : gr->strokes()) {
            if (s.path.elementCount() == 0 || s.alpha <= 0) continue;
            QPen pen(rgb(s.color), s.width * ds);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            g.setOpacity(alpha * std::clamp(s.alpha, 0.0, 1.0));
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            g.drawPath(world.map(s.path));
        }
    }

    if (p.isText()) {
        const TextLayout& L = p.layout();
        const QRectF box = p.textBox();
        const TextFormat f = p.format();
        g.setTransform(world);
        g.setOpacity(alpha);
        g.save();
        g.setClipRect(box, Qt::IntersectClip);
        g.setFont(fontOf(f));
        g.setPen(rgb(f.color.value_or(0)));
        const int first = p.scrollV() - 1;
        for (int i = first; i < static_cast<int>(L.lines.size()); ++i) {
            const double y = 2 + L.ascent + (i - first) * L.lineHeight;
            if (y - L.ascent > box.height()) break;
            double x = 2;
            const Align al = f.align.value_or(Align::Left);
            if (al == Align::Center) x = (box.width() - L.widths[i]) / 2;
            else if (al == Align::Right) x = box.width() - 2 - L.widths[i];
            g.drawText(QPointF(x, y), L.lines[i]);
        }
        g.restore();
    }

    for (const auto& c : p.children())
        if (c.get() != apart_) drawProp(g, *c, world, alpha, ds);
}

}
