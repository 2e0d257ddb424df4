#include "platform/ArtCache.h"
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include "platform/Symbol.h"

namespace lab {

namespace {

// Scales are kept within these before they become keys and pixel counts.
constexpr double kMinScale = 1e-3;
constexpr double kMaxScale = 1e4;
constexpr int kMaxSide = 8192;

double boundedScale(double s) { return s >= kMinScale ? std::min(s, kMaxScale) : kMinScale; }

// Pixels for a length in art units at a scale, within 1 to kMaxSide.
int side(double length, double scale)
{
    const double px = std::ceil(length * scale) + 2 * ArtCache::kPad;
    return px >= 1 ? static_cast<int>(std::min(px, double(kMaxSide))) : 1;
}

}

const ArtCache::Raster& ArtCache::get(const Item& item, double sx, double sy)
{
    sx = boundedScale(sx);
    sy = boundedScale(sy);
    const int qx = static_cast<int>(std::lround(sx * 1000));
    const int qy = static_cast<int>(std::lround(sy * 1000));
    Key key{item.art.get(), item.element, qx, qy};
    auto it = rasters_.find(key);
    if (it != rasters_.end() && !it->second.art.expired()) {
        it->second.used = ++clock_;
        return it->second;
    }
    // Rasters of pictures that went: their address may now be another picture's.
    for (auto i = rasters_.begin(); i != rasters_.end();) {
        if (i->second.art.expired()) {
            bytes_ -= i->second.image.sizeInBytes();
            i = rasters_.erase(i);
        } else {
            ++i;
        }
    }
    Raster r;
    r.art = item.art;
    // Drawn at exactly the scale asked for, so that the renderer can put it on
    // whole pixels; scales that round to the same key share it.
    r.sx = sx;
    r.sy = sy;
    const QRectF box = item.artBox;
    const int w = side(box.width(), r.sx);
    const int h = side(box.height(), r.sy);
    r.image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    r.image.fill(Qt::transparent);
    {
        QPainter p(&r.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(kPad, kPad);
        p.scale(r.sx, r.sy);
        p.translate(-box.left(), -box.top());
        if (item.element.isEmpty()) item.art->renderer->render(&p, box);
        else item.art->renderer->render(&p, item.element, box);
    }
    r.used = ++clock_;
    bytes_ += r.image.sizeInBytes();
    auto& stored = rasters_.emplace(key, std::move(r)).first->second;
    // Over budget: drop the least recently used, never the one just made.
    while (bytes_ > budget_ && rasters_.size() > 1) {
        auto oldest = rasters_.end();
        for (auto i = rasters_.begin(); i != rasters_.end(); ++i)
            if (&i->second != &stored && (oldest == rasters_.end() || i->second.used < oldest->second.used)) oldest = i;
        if (oldest == rasters_.end()) break;
        bytes_ -= oldest->second.image.sizeInBytes();
        rasters_.erase(oldest);
    }
    return stored;
}

void ArtCache::clear()
{
    rasters_.clear();
    bytes_ = 0;
}

}
