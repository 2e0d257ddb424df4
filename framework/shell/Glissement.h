#pragma once
// The hands that come in and go away, one tick at a time: a hand's own
// animation played up to a frame (it comes in) or stepped back to its frame 1
// (it goes back), and a prop slid by a fixed step, fading if asked, until it
// reaches a point. Each returns true once there, so that a step row can wait
// for it.
#include <QPointF>
#include "platform/Prop.h"

namespace lab::fw {

inline bool derniereImage(const PropRef& p) { return p->currentFrame() == p->totalFrames(); }

// The summon on hover: the hand that will carry an object shows and starts
// its own animation, only from its first frame (a second over restarts nothing).
inline void appelerMain(const PropRef& main)
{
    main->setVisible(true);
    if (main->currentFrame() == 1) main->play();
}

// Plays a prop while it shows a frame below `image` and holds it from that
// frame on.
inline bool jouerJusquaImage(const PropRef& p, int image)
{
    if (p->currentFrame() < image) {
        p->play();
        return false;
    }
    p->stop();
    return true;
}

inline bool jouerJusquaLaFin(const PropRef& p) { return jouerJusquaImage(p, p->totalFrames()); }

// Steps a prop one frame back while it is above its frame 1.
inline bool reculerJusquaDebut(const PropRef& p)
{
    if (p->currentFrame() > 1) {
        p->prevFrame();
        return false;
    }
    p->gotoAndStop(1);
    return true;
}

// Moves the prop by `pas` (and its opacity by `fondu`) while it has not
// reached `arrivee` along x; once there, puts it on `arrivee`.
inline bool glisserVers(const PropRef& p, QPointF arrivee, QPointF pas, double fondu = 0)
{
    const bool enRoute = pas.x() > 0 ? p->x() < arrivee.x() : p->x() > arrivee.x();
    if (!enRoute) {
        p->setPosition(arrivee.x(), arrivee.y());
        return true;
    }
    p->setPosition(p->x() + pas.x(), p->y() + pas.y());
    if (fondu != 0) p->setAlpha(p->alpha() + fondu);
    return false;
}

}
