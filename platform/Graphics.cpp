/*
 * Records code-made drawing as a list of strokes, each with its own style and path. lineStyle
 * opens a stroke, the drawing calls extend the last one, and each change raises revision_.
 */
#include "platform/Graphics.h"

namespace lab {

void Graphics::clear()
{
    strokes_.clear();
    styled_ = false;
    ++revision_;
}

void Graphics::lineStyle(double width, std::uint32_t color, double alpha)
{
    width_ = width;
    color_ = color;
    alpha_ = alpha;
    styled_ = true;
    // A new style starts a new stroke at the current point.
    QPointF at;
    // The pen position carries over: after lineTo(10, 0) and a new style, lineTo(10, 10) starts at
    // (10, 0), not at the origin.
    bool has = !strokes_.empty() && strokes_.back().path.elementCount() > 0;
    if (has) at = strokes_.back().path.currentPosition();
    strokes_.push_back(Stroke{width_, color_, alpha_, {}});
    if (has) strokes_.back().path.moveTo(at);
    ++revision_;
}

Graphics::Stroke& Graphics::current()
{
    // Drawing before any lineStyle gets alpha 0: the stroke is transparent, yet it still counts in
    // empty() and bounds().
    if (strokes_.empty()) strokes_.push_back(Stroke{width_, color_, styled_ ? alpha_ : 0.0, {}});
    return strokes_.back();
}

void Graphics::moveTo(double x, double y)
{
    current().path.moveTo(x, y);
    ++revision_;
}

void Graphics::lineTo(double x, double y)
{
    auto& s = current();
    if (s.path.elementCount() == 0) s.path.moveTo(0, 0);
    s.path.lineTo(x, y);
    ++revision_;
}

void Graphics::curveTo(double cx, double cy, double x, double y)
{
    auto& s = current();
    if (s.path.elementCount() == 0) s.path.moveTo(0, 0);
    s.path.quadTo(cx, cy, x, y);
    ++revision_;
}

QRectF Graphics::bounds() const
{
    QRectF r;
    for (const auto& s : strokes_) {
        if (s.path.elementCount() == 0) continue;
        // The pen reaches half its width on either side of the path.
        QRectF b = s.path.boundingRect().adjusted(-s.width / 2, -s.width / 2, s.width / 2, s.width / 2);
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

}
