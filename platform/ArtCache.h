#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace lab {

struct Item;
struct SvgArt;

// Authored pictures rasterised once per picture and device scale, and reused.
// Least recently used rasters go first when the cache outgrows its budget.
class ArtCache {
public:
    explicit ArtCache(std::int64_t budgetBytes = 96ll << 20) : budget_(budgetBytes) {}
    struct Raster {
        QImage image;
        double sx = 1, sy = 1;  // device pixels per art unit
        std::uint64_t used = 0;
        std::weak_ptr<SvgArt> art;  // a raster of a picture that went is never reused
    };
    static constexpr int kPad = 1;
    // The picture of an art item at that scale (both positive; kept within
    // 1e-3 to 1e4, and the raster within 8192 pixels a side).
    const Raster& get(const Item& item, double sx, double sy);
    std::int64_t bytes() const { return bytes_; }
    int count() const { return static_cast<int>(rasters_.size()); }
    void clear();
private:
    using Key = std::tuple<const SvgArt*, QString, int, int>;
    std::map<Key, Raster> rasters_;
    std::int64_t bytes_ = 0;
    std::int64_t budget_;
    std::uint64_t clock_ = 0;
};

}
