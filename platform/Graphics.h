#pragma once
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <vector>

namespace lab {

// Vector drawing code does on a prop: stroked lines and quadratic curves,
// drawn above the prop's pictures. Stroke widths are in stage pixels and are
// not scaled with the prop.
class Graphics {
public:
    struct Stroke {
        double width = 1;
        std::uint32_t color = 0;
        double alpha = 1;
        QPainterPath path;
    };
    void clear();
    void lineStyle(double width, std::uint32_t color, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    const std::vector<Stroke>& strokes() const { return strokes_; }
    bool empty() const { return strokes_.empty(); }
    QRectF bounds() const;
    unsigned revision() const { return revision_; }
private:
    Stroke& current();
    std::vector<Stroke> strokes_;
    double width_ = 1;
    std::uint32_t color_ = 0;
    double alpha_ = 1;
    bool styled_ = false;
    unsigned revision_ = 0;
};

}
