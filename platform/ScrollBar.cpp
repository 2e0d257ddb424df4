/*
 * Couples a draggable thumb to a text field's scroll position, in both directions. The handlers
 * are attached when the bar's frame action runs, and a tick handler then keeps the two in step.
 * While dragging_ is set the thumb leads and suivre() scrolls the field; otherwise the field leads
 * and synchroniser() places the thumb.
 */
#include "platform/ScrollBar.h"
#include <algorithm>
#include <cmath>
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

ScrollBar::ScrollBar(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        Prop& b = prop();
        b.stop();
        PropRef thumb = b.child(QStringLiteral("curseur"));
        thumb->setHandCursor(true);
        thumb->on(EventType::Press, this, &ScrollBar::presserCurseur);
        thumb->on(EventType::Release, this, &ScrollBar::relacherCurseur);
        b.child(QStringLiteral("piste"))->on(EventType::Click, this, &ScrollBar::cliquerPiste);
        b.child(QStringLiteral("haut"))->setHandCursor(true);
        b.child(QStringLiteral("haut"))->on(EventType::Click, this, &ScrollBar::monter);
        b.child(QStringLiteral("bas"))->setHandCursor(true);
        b.child(QStringLiteral("bas"))->on(EventType::Click, this, &ScrollBar::descendre);
        if (Scope* s = b.scope()) s->on(EventType::Tick, this, &ScrollBar::suivre);
    });
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::setTarget(const PropRef& field)
{
    target_ = field;
    synchroniser();
}

double ScrollBar::top() const
{
    PropRef track = prop().child(QStringLiteral("piste"));
    return track->boundsIn(&prop()).top();
}

double ScrollBar::travel() const
{
    PropRef track = prop().child(QStringLiteral("piste"));
    PropRef thumb = prop().child(QStringLiteral("curseur"));
    // A track 100 high with a thumb 20 high leaves 80 of travel; a thumb taller than its track
    // leaves 0.
    return std::max(0.0, track->boundsIn(&prop()).height() - thumb->height());
}

void ScrollBar::synchroniser()
{
    Prop* f = target_.get();
    PropRef thumb = prop().child(QStringLiteral("curseur"));
    if (!f || dragging_) return;
    const int max = f->maxScrollV();
    const double share = max > 1 ? double(f->scrollV() - 1) / double(max - 1) : 0.0;
    const double y = top() + share * travel() - (thumb->boundsIn(&prop()).top() - thumb->y());
    if (std::abs(thumb->y() - y) > 1e-9) thumb->setY(y);
    prop().setVisible(true);
}

void ScrollBar::presserCurseur(Event& e)
{
    PropRef thumb = e.target;
    const double offsetTop = thumb->boundsIn(&prop()).top() - thumb->y();
    dragging_ = true;
    // Zero width pins x, and the height lets the thumb's top edge cover exactly the travel.
    thumb->startDrag(false, QRectF(thumb->x(), top() - offsetTop, 0, travel()));
}

void ScrollBar::relacherCurseur(Event& e)
{
    e.target->stopDrag();
    // Cleared first, or synchroniser() would return early and not snap the thumb to the line
    // reached.
    dragging_ = false;
    synchroniser();
}

void ScrollBar::cliquerPiste(Event& e)
{
    Prop* f = target_.get();
    if (!f) return;
    const QPointF local = prop().globalToLocal(e.stage);
    PropRef thumb = prop().child(QStringLiteral("curseur"));
    const int page = std::max(1, f->bottomScrollV() - f->scrollV());
    if (local.y() < thumb->boundsIn(&prop()).top()) f->setScrollV(f->scrollV() - page);
    else if (local.y() > thumb->boundsIn(&prop()).bottom()) f->setScrollV(f->scrollV() + page);
    synchroniser();
}

void ScrollBar::monter(Event&)
{
    if (Prop* f = target_.get()) f->setScrollV(f->scrollV() - 1);
    synchroniser();
}

void ScrollBar::descendre(Event&)
{
    if (Prop* f = target_.get()) f->setScrollV(f->scrollV() + 1);
    synchroniser();
}

// On every display tick: a dragged thumb scrolls the field; otherwise the
// thumb follows the field.
void ScrollBar::suivre(Event&)
{
    Prop* f = target_.get();
    if (!f) return;
    if (!dragging_) {
        synchroniser();
        return;
    }
    PropRef thumb = prop().child(QStringLiteral("curseur"));
    const double t = travel();
    const double share = t > 0 ? (thumb->boundsIn(&prop()).top() - top()) / t : 0.0;
    const int max = f->maxScrollV();
    f->setScrollV(1 + static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (max - 1))));
}

void registerPlatformClasses(Scope& scope)
{
    scope.defineClass(QStringLiteral("ScrollBar"), [](Prop& p) { return std::make_unique<ScrollBar>(p); });
}

}
