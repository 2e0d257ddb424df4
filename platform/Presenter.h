#pragma once
#include <QImage>
#include <QSize>
#include "platform/Renderer.h"

namespace lab {

class Stage;

// Keeps the last drawn frame of a stage at a device size and draws a new one
// only when the stage changed; a still screen is then one blit of this frame.
class Presenter {
public:
    explicit Presenter(Stage& stage) : stage_(stage) {}
    // Draws the stage again if it changed or the size did; true if it drew.
    bool refresh(QSize devicePixels);
    const QImage& frame() const { return frame_; }
    Renderer& renderer() { return renderer_; }
private:
    Stage& stage_;
    Renderer renderer_;
    QImage frame_;
};

}
