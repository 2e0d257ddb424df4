#pragma once
#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>
#include <cstdint>
#include "platform/Presenter.h"

namespace lab {

class Stage;

// The program's window: shows the stage letterboxed and crisp at the device's
// resolution, feeds it pointer and key events in stage coordinates, and runs
// its clock in real time.
class StageWindow : public QRasterWindow {
public:
    explicit StageWindow(Stage& stage);
    void setFullScreen(bool on);
    Presenter& presenter() { return presenter_; }
    QPointF toStage(QPointF windowPos) const;
    QPointF toWindow(QPointF stagePos) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void pump();
    void afterInput();
    QSize deviceSize() const;

    Stage& stage_;
    Presenter presenter_;
    QElapsedTimer clock_;
    std::int64_t base_ = 0;
    QTimer pump_;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

}
