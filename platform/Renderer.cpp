#include "platform/Renderer.h"
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>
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

// QTransform applies the last call first: a point is scaled, then rotated, then moved. With x 10,
// y 0, rotation 90 and both scales 2, point (1, 0) goes to (2, 0), (0, 2) and finally (10, 2).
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

// Qt rasterises one long stroke of many crossing segments slowly (a signal
// of 3 500 segments across a graph: 160 ms at 1920 x 1080). Opaque lines are
// drawn in runs of a few segments instead, whose round caps meet as the round
// joins did: the same picture in a few milliseconds. (Translucent runs would
// darken where they overlap.)
constexpr int kSegmentsParTrait = 8;

void drawStroke(QPainter& g, const QPainterPath& path, const QTransform& world)
{
    const int n = path.elementCount();
    bool lignes = n > kSegmentsParTrait + 1 && g.opacity() >= 1;
    for (int i = 0; lignes && i < n; ++i) lignes = path.elementAt(i).isMoveTo() || path.elementAt(i).isLineTo();
    if (!lignes) {
        g.drawPath(world.map(path));
        return;
    }
    thread_local std::vector<QPointF> trait;
    trait.clear();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (trait.size() > 1) g.drawPolyline(trait.data(), static_cast<int>(trait.size()));
            trait.clear();
        }
        trait.push_back(world.map(QPointF(e.x, e.y)));
        if (trait.size() == kSegmentsParTrait + 1) {
            g.drawPolyline(trait.data(), static_cast<int>(trait.size()));
            const QPointF dernier = trait.back();
            trait.clear();
            trait.push_back(dernier);
        }
    }
    if (trait.size() > 1) g.drawPolyline(trait.data(), static_cast<int>(trait.size()));
}

// Strokes keep their width in stage pixels whatever the prop's scale.
void drawStrokes(QPainter& g, const Graphics& gr, const QTransform& world, double alpha, double ds)
{
    for (const auto& s : gr.strokes()) {
        if (s.path.elementCount() == 0 || s.alpha <= 0) continue;
        QPen pen(rgb(s.color), s.width * ds);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        g.setOpacity(alpha * std::clamp(s.alpha, 0.0, 1.0));
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        drawStroke(g, s.path, world);
    }
}

// Drawings of at least this many path elements are kept as rasters.
constexpr int kElementsGardes = 64;

QFont fontOf(const TextFormat& f)
{
    QFont font(f.font.value_or(QStringLiteral("DejaVu Sans")));
    // Sized in pixels, not points, so the text follows the painter's transform and not the
    // device's DPI.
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
        // The raster's border is transparent padding: its edges need no
        // antialiasing, which would take Qt's slow path for each rotated image.
        const bool aa = g.testRenderHint(QPainter::Antialiasing);
        if (aa) g.setRenderHint(QPainter::Antialiasing, false);
        g.setTransform(m);
        g.drawImage(QPointF(0, 0), r.image);
        if (aa) g.setRenderHint(QPainter::Antialiasing, true);
    }
}

void Renderer::drawGraphics(QPainter& g, const Prop& p, const QTransform& world, double alpha, double ds)
{
    const Graphics& gr = *p.graphicsIfAny();
    g.setTransform(QTransform());
    int elements = 0;
    double largeur = 0;
    for (const auto& s : gr.strokes()) {
        elements += s.path.elementCount();
        largeur = std::max(largeur, s.width);
    }
    const QSize device(g.device()->width(), g.device()->height());
    if (elements < kElementsGardes || world.type() == QTransform::TxProject || device.isEmpty()) {
        drawStrokes(g, gr, world, alpha, ds);
        return;
    }
    DessinGarde& d = dessins_[&p];
    if (d.prop.lock().get() != &p || d.revision != gr.revision() || d.world != world || d.device != device ||
        d.deviceScale != ds) {
        // Changed since the last frame: drawn directly, kept only once it
        // stays the same for a frame (one that changes on every frame never is).
        d = DessinGarde{p.weak_from_this(), gr.revision(), world, device, ds, {}, {}};
        drawStrokes(g, gr, world, alpha, ds);
        return;
    }
    if (d.image.isNull()) {
        // The strokes' device box, cut to the device, on whole pixels: the
        // blit lands on the pixels a direct drawing would cover.
        const double marge = largeur * ds / 2 + 2;
        const QRectF boite = world.mapRect(gr.bounds()).adjusted(-marge, -marge, marge, marge) &
                             QRectF(QPointF(0, 0), QSizeF(device));
        const QRect zone = boite.toAlignedRect() & QRect(QPoint(0, 0), device);
        if (zone.isEmpty()) return;
        d.at = zone.topLeft();
        d.image = QImage(zone.size(), QImage::Format_ARGB32_Premultiplied);
        d.image.fill(Qt::transparent);
        QPainter ip(&d.image);
        ip.setRenderHints(g.renderHints());
        drawStrokes(ip, gr, world * QTransform::fromTranslate(-zone.left(), -zone.top()), 1.0, ds);
    }
    g.setOpacity(alpha);
    g.drawImage(d.at, d.image);
}

QTransform Renderer::stageToDevice(QSize target)
{
    // The smaller ratio fits the whole stage without distortion; the offsets split the leftover
    // space evenly on both sides.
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
    cache_.newFrame();
    std::erase_if(dessins_, [](const auto& e) { return e.second.prop.expired(); });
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
    // NaN and infinity become 1, since clamp would let NaN through to the image size.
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

    if (const Graphics* gr = p.graphicsIfAny(); gr && !gr->empty()) drawGraphics(g, p, world, alpha, ds);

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
