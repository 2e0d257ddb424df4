#include "platform/Presenter.h"
#include <QPainter>
#include "platform/Stage.h"

namespace lab {

bool Presenter::refresh(QSize size)
{
    if (size.isEmpty()) return false;
    if (frame_.size() != size) {
        frame_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        stage_.setDirty();
    }
    if (!stage_.dirty()) return false;
    stage_.setDirty(false);
    QPainter p(&frame_);
    renderer_.render(p, stage_, size);
    return true;
}

}
