/*
 * Animates a box of molecules and connects a table's text to its scroll bar. The box is filled
 * from the action of frame 1, which draws random places and whole-number speeds from the scope's
 * generator. Each tick then moves the molecules, turns them back at the walls and spins them. The
 * vectors `mo`, `vX` and `vY` run in parallel, so index i must mean the same molecule in all
 * three.
 */
#include "activities/AP411_VitSon/Modeles.h"
#include <cmath>
#include "platform/Scope.h"
#include "platform/ScrollBar.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ap411 {

AgitationMoleculaire::AgitationMoleculaire(Prop& p, ReglagesModele r) : ComportementTick(p), reglages_(r)
{
    // Made with its walls, the model adds its molecules once.
    p.setFrameAction(1, [this] {
        // Frame 1 can be reached again, and a second run would add another set of molecules.
        if (!cree_) creer();
    });
}

int AgitationMoleculaire::vitesse(double r, int mini, int maxi)
{
    // The floor matters for negative values, which a bare cast would round towards zero. With the
    // liquid's bounds -1 and 1, r = 0.2 gives floor(-0.1) = -1; draws from 0.25 up to 0.75 give 0,
    // so some molecules only spin.
    return static_cast<int>(std::floor(r * (maxi - mini) + mini + 0.5));
}

void AgitationMoleculaire::creer()
{
    cree_ = true;
    Prop& p = prop();
    haut_ = p.child(u"haut"_s);
    gauche_ = p.child(u"gauche"_s);
    bas_ = p.child(u"bas"_s);
    droite_ = p.child(u"droite"_s);
    // The size before any molecule, in whole pixels.
    largeur = static_cast<unsigned>(p.width());
    hauteur = static_cast<unsigned>(p.height());
    Scope* s = p.scope();
    if (!s) return;
    Random& hasard = s->random();
    const auto n = static_cast<std::size_t>(reglages_.nombre);
    mo.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        PropRef m = s->create(u"MolecEau"_s);
        if (!m) return;
        m->setName(u"mo%1"_s.arg(kPremiere + static_cast<int>(i)));
        const double x = hasard.next() * largeur;
        const double y = hasard.next() * hauteur;
        m->setPosition(x, y);
        m->setScale(kEchelle);
        // Successive molecules differ by 11 degrees, so they don't all point the same way.
        m->setRotation(11.0 * (kPremiere + static_cast<double>(i)));
        p.addChild(m);
        mo.push_back(m);
    }
    rot1 = reglages_.rot1;
    rot2 = reglages_.rot2;
    mini = reglages_.mini;
    maxi = reglages_.maxi;
    vX.resize(n);
    vY.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        vX[i] = vitesse(hasard.next(), mini, maxi);
        vY[i] = vitesse(hasard.next(), mini, maxi);
    }
}

void AgitationMoleculaire::tick(Event&)
{
    Prop& p = prop();
    for (std::size_t i = 0; i < mo.size(); ++i) mo[i]->setPosition(mo[i]->x() + vX[i], mo[i]->y() + vY[i]);
    // The walls are measured in the model's own space, once for all molecules, since the loop
    // below doesn't move them.
    const QRectF g = gauche_->boundsIn(&p), b = bas_->boundsIn(&p), d = droite_->boundsIn(&p), h = haut_->boundsIn(&p);
    for (std::size_t i = 0; i < mo.size(); ++i) {
        Prop& m = *mo[i];
        // The push goes with the reversal: it takes the molecule back from the wall, so that it is
        // less likely to touch it on the next tick and reverse again. Bounds are measured afresh
        // for each wall, so a corner hit sees the position already corrected.
        if (m.boundsIn(&p).intersects(g)) {
            m.setX(m.x() + kPoussee);
            vX[i] = -vX[i];
        }
        if (m.boundsIn(&p).intersects(b)) {
            m.setY(m.y() - kPoussee);
            vY[i] = -vY[i];
        }
        if (m.boundsIn(&p).intersects(d)) {
            m.setX(m.x() - kPoussee);
            vX[i] = -vX[i];
        }
        if (m.boundsIn(&p).intersects(h)) {
            m.setY(m.y() + kPoussee);
            vY[i] = -vY[i];
        }
        // For the gas, mo100 turns by 6 and mo101 by -5 on each tick.
        m.setRotation(m.rotation() + ((kPremiere + i) % 2 == 0 ? rot1 : rot2));
    }
}

TableMassVol::TableMassVol(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        Prop& t = prop();
        PropRef barre = t.probe(u"barre"_s);
        // A table without a bar is left as it is.
        if (!barre) return;
        if (ScrollBar* s = barre->behaviourAs<ScrollBar>()) s->setTarget(t.child(u"lesMois"_s));
    });
}

}
