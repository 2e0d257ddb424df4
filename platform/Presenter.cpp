#include "platform/Presenter.h"
#include <QPainter>
#include <functional>
#include "platform/Prop.h"
#include "platform/Stage.h"

namespace lab {

namespace {

// Walks the shown props, parents first; `f` returns false to skip a subtree.
void walk(Prop& p, bool shown, const std::function<void(Prop&, bool)>& f)
{
    const bool v = shown && p.visible() && p.alpha() > 0.001;
    f(p, v);
    for (const auto& c : p.children()) walk(*c, v, f);
}

}

QRegion Presenter::collectDamage(const QTransform& toDevice)
{
    ++pass_;
    QRegion damage;
    for (const auto& top : stage_.root().children()) {
        walk(*top, true, [&](Prop& p, bool visible) {
            QRect box;
            if (visible) box = toDevice.mapRect(p.boundsIn(nullptr)).toAlignedRect().adjusted(-2, -2, 2, 2);
            auto it = seen_.find(&p);
            const bool same = it != seen_.end() && it->second.prop.lock().get() == &p;
            if (!same) {
                if (it != seen_.end() && it->second.visible) damage += it->second.box;
                if (visible) damage += box;
                seen_[&p] = Seen{p.weak_from_this(), p.revision(), box, visible, pass_};
                return;
            }
            Seen& s = it->second;
            // A prop that changed itself damages where it was and where it
            // is, children included. One whose box changed only because its
            // children moved leaves them to damage their own places: a long
            // arm moving off the stage does not redraw the whole root.
            if (s.revision != p.revision() || s.visible != visible) {
                if (s.visible) damage += s.box;
                if (visible) damage += box;
            }
            s.revision = p.revision();
            s.box = box;
            s.visible = visible;
            s.pass = pass_;
        });
    }
    // Props drawn last time that are gone now.
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.pass != pass_) {
            if (it->second.visible) damage += it->second.box;
            it = seen_.erase(it);
        } else {
            ++it;
        }
    }
    return damage;
}

bool Presenter::refresh(QSize size)
{
    if (size.isEmpty()) return false;
    bool full = false;
    if (frame_.size() != size) {
        frame_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        full = true;
    }
    if (!stage_.dirty() && !full) return false;
    stage_.setDirty(false);
    const QTransform toDevice = Renderer::stageToDevice(size);
    const QRect whole(QPoint(0, 0), size);
    // What lies off the frame is never drawn: a long arm reaching in from
    // off the stage damages only what it covers on it.
    QRegion damage = collectDamage(toDevice) & whole;
    // Most of the frame: drawing it all is as cheap. Many small pieces (a
    // hundred molecules in their box): the one rectangle round them.
    if (full || damage.boundingRect().width() * damage.boundingRect().height() > whole.width() * whole.height() / 2)
        damage = QRegion(whole);
    else if (damage.rectCount() > 24)
        damage = QRegion(damage.boundingRect());
    damage_ = damage;
    if (damage.isEmpty()) return false;
    QPainter p(&frame_);
    p.setClipRegion(damage);
    renderer_.render(p, stage_, size);
    return true;
}

}
