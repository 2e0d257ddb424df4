/*
 * Draws a lead as a curve from the fixed end p_g to the plug p_d. Frame 1 places both ends;
 * prendre then makes the curve follow stage moves, and poser redraws it at rest. The plug's
 * position is only read while it is dragged, so other code has to move it.
 */
#include "framework/controls/CourbeDynamique.h"
#include <memory>
#include "platform/Scope.h"

namespace lab::fw {

namespace {
const QString kPg = QStringLiteral("p_g");
const QString kPd = QStringLiteral("p_d");
const QString kMetal = QStringLiteral("metal");
}

CourbeDynamique::CourbeDynamique(Prop& p, Reglages r) : Behaviour(p), r_(r)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(1, [this] {
        prop().stop();
        prop().setMouseEnabled(false);  // only its plug takes the pointer
        // Created once and reused on later returns to frame 1, which would otherwise stack up
        // curves.
        if (courbe_.empty()) {
            auto c = std::make_shared<Prop>(Prop::Kind::Container, prop().scope());
            c->setName(QStringLiteral("courbe"));
            c->setMouseEnabled(false);
            courbe_ = prop().addChild(PropRef(c));
        }
        initialiserConducteurs();
    });
}

void CourbeDynamique::initialiserConducteurs()
{
    PropRef pg = prop().child(kPg);
    PropRef pd = prop().child(kPd);
    pointDepartX = r_.depart.x();
    pointDepartY = r_.depart.y();
    pg->setPosition(pointDepartX, pointDepartY);
    pd->setPosition(r_.maison.x(), r_.maison.y());
    redessiner();
    // The last child index puts the curve in front of both ends.
    prop().setChildIndex(courbe_, prop().numChildren() - 1);
    zoneDeplacement = zone();
    pg->gotoAndStop(2);
    pd->gotoAndStop(1);
}

void CourbeDynamique::prendre()
{
    PropRef pd = prop().child(kPd);
    pd->gotoAndStop(2);
    pd->child(kMetal)->setVisible(true);
    if (Scope* s = prop().scope()) {
        s->on(EventType::StageMove, this, &CourbeDynamique::actualiserClip);
        s->on(EventType::StageRelease, this, &CourbeDynamique::actualiserClip);
    }
}

void CourbeDynamique::poser(bool surBorne)
{
    PropRef pd = prop().child(kPd);
    pd->gotoAndStop(1);
    // The metal tip is hidden while the plug sits on a terminal.
    pd->child(kMetal)->setVisible(!surBorne);
    redessiner();
}

void CourbeDynamique::actualiserClip(Event&) { redessiner(); }

void CourbeDynamique::redessiner()
{
    PropRef pd = prop().child(kPd);
    pointArriveeX = pd->x();
    pointArriveeY = pd->y();
    // Half the signed horizontal gap: from 100 to 300 gives 100, from 100 to 40 gives -30.
    ecartLargeur = (pointArriveeX - pointDepartX) / 2;
    ecartHauteur = r_.ecartHauteur;
    Graphics& g = courbe_->graphics();
    g.clear();
    tracer(g, QPointF(pointDepartX, pointDepartY), QPointF(ecartLargeur, ecartHauteur), QPointF(pointArriveeX, pointArriveeY));
}

}
