#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace lab {

struct Item;
struct SvgArt;

// Authored pictures rasterised once per picture and device scale, and reused.
// Least recently used rasters go first when the cache outgrows its budget.
// A raster holds at most kMaxRasterBytes, and the rasters of one frame (from
// one newFrame() to the next) at most the budget: a picture that would cross
// either is drawn smaller than asked (said once per picture), so that a
// screen's pictures are never made again on every frame.
class ArtCache {
public:
    explicit ArtCache(std::int64_t budgetBytes = 96ll << 20) : budget_(budgetBytes) {}
    struct Raster {
        QImage image;
        double sx = 1, sy = 1;  // device pixels per art unit
        std::uint64_t used = 0;
        std::weak_ptr<SvgArt> art;  // a raster of a picture that went is never reused
        std::uint64_t frame = 0;    // the last frame that drew it
        std::int64_t squeezed = 0;  // the bytes asked, when the frame's room made it smaller
    };
    static constexpr int kPad = 1;
    static constexpr std::int64_t kMaxRasterBytes = 36ll << 20;  // a 3840 x 2160 screen
    // The picture of an art item at that scale (both positive; kept within
    // 1e-3 to 1e4, and the raster within 8192 pixels a side).
    const Raster& get(const Item& item, double sx, double sy);
    // The rasters got from now on belong to a new frame.
    void newFrame();
    std::int64_t bytes() const { return bytes_; }
    int count() const { return static_cast<int>(rasters_.size()); }
    std::uint64_t made() const { return made_; }  // rasters drawn so far
    void clear();
private:
    using Key = std::tuple<const SvgArt*, QString, int, int>;
    std::map<Key, Raster>::iterator drop(std::map<Key, Raster>::iterator i);
    std::map<Key, Raster> rasters_;
    std::int64_t bytes_ = 0;
    std::int64_t budget_;
    std::uint64_t clock_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t frame_ = 0;       // 0 until frames are counted
    std::int64_t frameBytes_ = 0;   // held by rasters of the current frame
    std::set<std::pair<QString, QString>> reduced_;  // pictures said to be drawn smaller
};

}
