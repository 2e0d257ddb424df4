#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <memory>
#include <unordered_map>
#include "platform/Renderer.h"

namespace lab {

class Stage;
class Prop;

// Keeps the last drawn frame of a stage at a device size and draws a new one
// only when the stage changed, and then only where it changed: the boxes, old
// and new, of the props whose drawing changed. A still screen is one blit of
// this frame.
class Presenter {
public:
    explicit Presenter(Stage& stage) : stage_(stage) {}
    // Draws the stage again if it changed or the size did; true if it drew.
    bool refresh(QSize devicePixels);
    const QImage& frame() const { return frame_; }
    Renderer& renderer() { return renderer_; }
    // The device area drawn by the last refresh that drew.
    const QRegion& lastDamage() const { return damage_; }

private:
    struct Seen {
        std::weak_ptr<Prop> prop;
        unsigned revision = 0;
        QRect box;
        bool visible = true;
        unsigned pass = 0;
    };
    QRegion collectDamage(const QTransform& toDevice);
    Stage& stage_;
    Renderer renderer_;
    QImage frame_;
    QRegion damage_;
    std::unordered_map<const Prop*, Seen> seen_;
    unsigned pass_ = 0;
};

}
