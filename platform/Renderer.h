#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <memory>
#include <unordered_map>
#include "platform/ArtCache.h"

class QPainter;

namespace lab {

class Stage;
class Prop;
struct Item;

// Draws the stage with QPainter: pictures, drawing, text, opacity, colour
// transforms and perspective, letterboxed into the target rectangle.
class Renderer {
public:
    // The stage-to-device transform for a target of that size.
    static QTransform stageToDevice(QSize target);
    void render(QPainter& painter, Stage& stage, QSize target);
    // The whole stage as an image (1024 x 640 times `scale`, kept within 1/64 to 4).
    QImage snapshot(Stage& stage, double scale = 1.0);
    // `plain` draws the prop without its colour transform.
    void drawProp(QPainter& painter, const Prop& prop, const QTransform& parentWorld, double parentAlpha,
                  double deviceScale, bool plain = false);
    ArtCache& cache() { return cache_; }
    // How deep props are drawn below the stage's root.
    static constexpr int kMaxDepth = 512;
private:
    void drawArt(QPainter& painter, const Item& item, const QTransform& itemToDevice, double alpha);
    // A prop's drawing by code; one of many segments is kept as a raster of
    // its last placement on the device and blitted while neither changes.
    void drawGraphics(QPainter& painter, const Prop& prop, const QTransform& world, double alpha, double deviceScale);
    struct DessinGarde {
        std::weak_ptr<const Prop> prop;
        unsigned revision = 0;
        QTransform world;
        QSize device;
        double deviceScale = 0;
        QImage image;
        QPoint at;
    };
    std::unordered_map<const Prop*, DessinGarde> dessins_;
    ArtCache cache_;
    int depth_ = 0;
    bool tooDeepLogged_ = false;
    // The dragged prop, left out of the walk and drawn after it.
    const Prop* apart_ = nullptr;
};

}
