#include "platform/ArtCache.h"
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include "platform/Log.h"
#include "platform/Symbol.h"

namespace lab {

namespace {

// Scales are kept within these before they become keys and pixel counts.
constexpr double kMinScale = 1e-3;
constexpr double kMaxScale = 1e4;
constexpr int kMaxSide = 8192;
constexpr std::int64_t kSmallRasterBytes = 64 << 10;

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
    // One made smaller for want of room in an earlier frame is made again once there is room.
    if (it != rasters_.end() && frame_ && it->second.squeezed && it->second.frame != frame_ &&
        frameBytes_ + it->second.squeezed <= budget_) {
        drop(it);
        it = rasters_.end();
    }
    if (it != rasters_.end() && !it->second.art.expired()) {
        it->second.used = ++clock_;
        if (frame_ && it->second.frame != frame_) {
            it->second.frame = frame_;
            frameBytes_ += it->second.image.sizeInBytes();
        }
        return it->second;
    }
    // Rasters of pictures that went: their address may now be another picture's.
    for (auto i = rasters_.begin(); i != rasters_.end();) {
        if (i->second.art.expired()) i = drop(i);
        else ++i;
    }
    Raster r;
    r.art = item.art;
    // Drawn at exactly the scale asked for, so that the renderer can put it on
    // whole pixels; scales that round to the same key share it.
    r.sx = sx;
    r.sy = sy;
    const QRectF box = item.artBox;
    // Within 8192 pixels a side, kMaxRasterBytes, and what the frame has left
    // of the budget (at least a small raster): smaller, in both directions alike.
    const double askedW = std::ceil(box.width() * sx) + 2 * kPad, askedH = std::ceil(box.height() * sy) + 2 * kPad;
    const double fixed = std::min({1.0, kMaxSide / askedW, kMaxSide / askedH, std::sqrt(double(kMaxRasterBytes) / 4 / (askedW * askedH))});
    double f = fixed;
    if (frame_) {
        const auto room = std::max<std::int64_t>(budget_ - frameBytes_, kSmallRasterBytes);
        f = std::min(f, std::sqrt(double(room) / 4 / (askedW * askedH)));
        if (f < fixed) r.squeezed = static_cast<std::int64_t>(4 * askedW * askedH * fixed * fixed);
    }
    if (f < 1) {
        // The scale kept within its bounds, a little under so that the sides round within the room.
        f *= 0.999;
        r.sx = boundedScale(sx * f);
        r.sy = boundedScale(sy * f);
    }
    const int w = side(box.width(), r.sx);
    const int h = side(box.height(), r.sy);
    if (f < 1 && askedW * askedH > double(w) * h * 1.01 && reduced_.insert({item.art->path, item.element}).second)
        qCInfo(lcRuntime).noquote() << QStringLiteral("picture %1%2 drawn at %3 x %4 pixels, smaller than the %5 x %6 asked")
                                           .arg(item.art->path, item.element.isEmpty() ? QString() : QLatin1Char('#') + item.element)
                                           .arg(w).arg(h).arg(askedW, 0, 'g', 6).arg(askedH, 0, 'g', 6);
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
    ++made_;
    r.used = ++clock_;
    r.frame = frame_;
    bytes_ += r.image.sizeInBytes();
    if (frame_) frameBytes_ += r.image.sizeInBytes();
    auto& stored = rasters_.emplace(key, std::move(r)).first->second;
    // Over budget: drop the least recently used, never the one just made nor
    // one of the frame under way (the frame's small rasters may go over).
    while (bytes_ > budget_ && rasters_.size() > 1) {
        auto oldest = rasters_.end();
        for (auto i = rasters_.begin(); i != rasters_.end(); ++i)
            if (&i->second != &stored && !(frame_ && i->second.frame == frame_) &&
                (oldest == rasters_.end() || i->second.used < oldest->second.used))
                oldest = i;
        if (oldest == rasters_.end()) break;
        drop(oldest);
    }
    return stored;
}

std::map<ArtCache::Key, ArtCache::Raster>::iterator ArtCache::drop(std::map<Key, Raster>::iterator i)
{
    bytes_ -= i->second.image.sizeInBytes();
    if (frame_ && i->second.frame == frame_) frameBytes_ -= i->second.image.sizeInBytes();
    return rasters_.erase(i);
}

void ArtCache::newFrame()
{
    ++frame_;
    frameBytes_ = 0;
}

void ArtCache::clear()
{
    rasters_.clear();
    bytes_ = 0;
    frameBytes_ = 0;
}

}
