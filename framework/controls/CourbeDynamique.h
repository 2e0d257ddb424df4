#pragma once
// A flexible test lead: a fixed end `p_g`, a plug `p_d` with its metal tip
// `metal`, and the curve drawn by code on the child `courbe`, from the fixed
// end to the plug, bowing upwards: one quadratic segment whose control point
// lies halfway between them in x, at `ecartHauteur`. Only the plug takes the
// pointer. From the plug's first press, every move and every release on the
// display redraws the curve, for as long as the lead is on the display (its
// listeners go with it). Each activity gives the stroke, the start and home
// points and the drag rectangle; the host screen drags and snaps the plug.
#include <QPointF>
#include <QRectF>
#include "platform/Graphics.h"
#include "platform/Handlers.h"
#include "platform/Prop.h"

namespace lab::fw {

class CourbeDynamique : public Behaviour {
public:
    struct Reglages {
        QPointF depart{0, 100};    // the fixed end, where the curve starts
        QPointF maison{100, 0};    // the plug's home point
        double ecartHauteur = -100;  // y of the control point
    };
    CourbeDynamique(Prop& p, Reglages r);

    double pointDepartX = 0, pointDepartY = 0;
    double pointArriveeX = 0, pointArriveeY = 0;
    double ecartLargeur = 0, ecartHauteur = 0;
    QRectF zoneDeplacement;  // the plug's drag rectangle, in the lead's space

    // Back to the start: the fixed end at `depart` on its frame 2, the plug
    // home on its frame 1, the curve drawn, the shape on top of the lead.
    virtual void initialiserConducteurs();
    // The plug is taken: frame 2, tip shown; the curve follows the display's
    // moves and releases from now on.
    void prendre();
    // The plug is let go: frame 1, its tip shown unless it sits on a terminal,
    // the curve redrawn to it.
    void poser(bool surBorne);
    // Redraws the curve to where the plug lies.
    void redessiner();
    void actualiserClip(Event& e);
    PropRef courbe() const { return courbe_; }
    const Reglages& reglages() const { return r_; }

protected:
    // The lead's drag rectangle, asked at each set-up.
    virtual QRectF zone() const = 0;
    // Draws the curve from `a` through the control point `c` to `b`.
    virtual void tracer(Graphics& g, QPointF a, QPointF c, QPointF b) = 0;

private:
    Reglages r_;
    PropRef courbe_;
};

}
