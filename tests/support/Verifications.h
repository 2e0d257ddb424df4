#pragma once
// Checks every activity shares: each drop zone agrees with the drawings.
#include <gtest/gtest.h>
#include <QRectF>
#include <QTransform>
#include "framework/shell/CoquilleActivite.h"
#include "platform/TestKit.h"

namespace lab::test {

// Puts the dragged prop so that the centre of its dragged part's drawing is
// at `centre` (stage coordinates).
inline void centrerPartie(fw::Deplacement& d, QPointF centre)
{
    PropRef p = d.prop();
    const QPointF ecart = centre - d.partie()->boundsIn(nullptr).center();
    const QTransform parent = p->parentProp() ? p->parentProp()->worldTransform().inverted() : QTransform();
    const QPointF local = parent.map(QPointF(0, 0) + ecart) - parent.map(QPointF(0, 0));
    p->setPosition(p->x() + local.x(), p->y() + local.y());
}

// For every screen, every drag and every zone that names its target: the
// dragged part drawn over the target's drawing is accepted, drawn one width
// beside it (left or right) is not. `preparer` may put a prop in the state in
// which it is carried (a hand holding its object) before the check.
inline void verifierZones(fw::CoquilleActivite& act, TestKit& kit,
                          const std::function<void(int ecran, fw::Deplacement&)>& preparer = {})
{
    for (int k = 2; k < act.ecranQuestions(); ++k) {
        fw::Ecran* e = act.ecranObjet(k);
        if (!e || e->deplacements().empty()) continue;
        act.allerEcran(k);
        kit.ticks(1);
        for (const auto& d : e->deplacements()) {
            PropRef p = d->prop();
            if (!p) continue;
            if (preparer) preparer(k, *d);
            const QPointF depart(p->x(), p->y());
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (z.cible.isEmpty()) continue;
                SCOPED_TRACE(QStringLiteral("screen %1, %2 over %3").arg(k).arg(d->reglages().chemin, z.cible).toStdString());
                const QRectF cible = act.prop(z.cible)->boundsIn(nullptr);
                const QRectF partie = d->partie()->boundsIn(nullptr);
                ASSERT_FALSE(cible.isEmpty());
                ASSERT_FALSE(partie.isEmpty());
                centrerPartie(*d, cible.center());
                EXPECT_TRUE(d->zoneAccepte(z)) << "a drop drawn over its target is refused";
                const double ecart = cible.width() / 2 + partie.width() / 2 + 10;
                for (double sens : {-1.0, 1.0}) {
                    centrerPartie(*d, cible.center() + QPointF(sens * ecart, 0));
                    EXPECT_FALSE(d->zoneAccepte(z)) << "a drop drawn beside its target lands (" << sens << ")";
                }
                p->setPosition(depart.x(), depart.y());
            }
        }
        act.allerEcran(1);
    }
}

}
