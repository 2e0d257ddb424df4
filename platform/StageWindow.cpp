/*
 * Runs a stage in real time inside a Qt window. A repeating timer turns elapsed time into stage
 * microseconds and advances the stage, while pointer positions are mapped to stage coordinates and
 * passed on with key presses. Both paths end in afterInput, which asks for a repaint when the
 * stage is dirty and updates the cursor shape. Painting then takes a frame at device resolution
 * from the presenter.
 */
#include "platform/StageWindow.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include "platform/Stage.h"

namespace lab {

StageWindow::StageWindow(Stage& stage) : stage_(stage), presenter_(stage)
{
    setTitle(QStringLiteral("Travaux pratiques de physique-chimie"));
    resize(1024, 640);
    // Real time drives this stage: it never waits for work aside.
    stage_.setWaitForWorkAside(false);
    clock_.start();
    base_ = stage_.now();
    pump_.setTimerType(Qt::PreciseTimer);
    pump_.setInterval(4);
    QObject::connect(&pump_, &QTimer::timeout, this, [this] { pump(); });
    pump_.start();
}

void StageWindow::setFullScreen(bool on)
{
    if (on) showFullScreen();
    else showNormal();
}

QSize StageWindow::deviceSize() const
{
    const qreal dpr = devicePixelRatio();
    return QSize(static_cast<int>(std::lround(width() * dpr)), static_cast<int>(std::lround(height() * dpr)));
}

QPointF StageWindow::toStage(QPointF p) const
{
    const qreal dpr = devicePixelRatio();
    // The window position is in logical pixels but stageToDevice maps to device pixels, so the
    // point is scaled by the ratio first. toWindow undoes the same two steps in reverse.
    return Renderer::stageToDevice(deviceSize()).inverted().map(p * dpr);
}

QPointF StageWindow::toWindow(QPointF p) const
{
    return Renderer::stageToDevice(deviceSize()).map(p) / devicePixelRatio();
}

void StageWindow::pump()
{
    std::int64_t t = base_ + clock_.nsecsElapsed() / 1000;
    // After a stall, catch up by a few ticks at most rather than all of them.
    const std::int64_t maxLag = 3 * 1000000 / Stage::kTicksPerSecond;
    if (t - stage_.now() > maxLag) {
        // Moving base_ back drops the excess for good, so the next pump carries on from here. With
        // 24 ticks per second maxLag is 125000 us: after a 2 s stall the stage gains 0.125 s and
        // loses the other 1.875 s.
        base_ -= (t - stage_.now()) - maxLag;
        t = stage_.now() + maxLag;
    }
    stage_.advanceTo(t);
    afterInput();
}

void StageWindow::afterInput()
{
    if (stage_.dirty()) update();
    Qt::CursorShape c = stage_.handCursorShown()   ? Qt::PointingHandCursor
                        : stage_.textCursorShown() ? Qt::IBeamCursor
                                                   : Qt::ArrowCursor;
    if (c != cursor_) {
        cursor_ = c;
        setCursor(c);
    }
}

void StageWindow::paintEvent(QPaintEvent*)
{
    const QSize size = deviceSize();
    presenter_.refresh(size);
    QPainter p(this);
    QImage frame = presenter_.frame();
    frame.setDevicePixelRatio(devicePixelRatio());
    p.drawImage(QPointF(0, 0), frame);
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    stage_.setDirty();
    update();
}

void StageWindow::mouseMoveEvent(QMouseEvent* e)
{
    stage_.pointerMove(toStage(e->position()));
    afterInput();
}

void StageWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // The position is set before the press, so that the press acts where the button went down even
    // if no move event came first.
    stage_.pointerMove(toStage(e->position()));
    stage_.pointerPress();
    afterInput();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    stage_.pointerMove(toStage(e->position()));
    stage_.pointerRelease();
    afterInput();
}

void StageWindow::keyPressEvent(QKeyEvent* e)
{
    stage_.keyDown(e->key());
    // Control characters, such as the one Return carries, fail isPrint and are not typed.
    if (e->key() == Qt::Key_Backspace) stage_.typeBackspace();
    else if (!e->text().isEmpty() && e->text().at(0).isPrint()) stage_.typeText(e->text());
    afterInput();
}

}
