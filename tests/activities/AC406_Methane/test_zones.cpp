// Every drop zone of the activity against the drawings: the dragged part drawn
// over the prop the zone stands for lands; drawn clearly beside it, it does not.
#include <QRectF>
#include <algorithm>
#include <map>
#include "activities/AC406_Methane/AC406_Methane.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class ZonesMethane : public test::ActiviteEnTest<ac406::AC406_Methane> {
protected:
    ZonesMethane() : ActiviteEnTest(u"AC406_Methane"_s) {}
};

// The frame each dragged prop shows while it is dragged, and the frames that
// make a zone's target drawn (the yellow flame of the shut virole).
const std::map<QString, int> kImageTenue = {
    {u"mainAllum"_s, 16}, {u"mainPinceCoupel"_s, 15}, {u"mainSulfate"_s, 11}, {u"mainPinceTub"_s, 15}, {u"bouteille"_s, 2}};
const std::map<int, std::map<QString, int>> kPreparation = {{3, {{u"bunsen"_s, 2}}}};

}

TEST_F(ZonesMethane, EveryZoneTakesADropOverItsTargetAndNoneBesideIt)
{
    int zones = 0;
    for (int k = 2; k < act->ecranQuestions(); ++k) {
        if (k > 2) clic(u"btIndex"_s);  // leaves the screen as a pupil would
        aller(k);
        if (auto it = kPreparation.find(k); it != kPreparation.end())
            for (const auto& [chemin, image] : it->second) at(chemin)->gotoAndStop(image);
        fw::Ecran* e = act->ecranObjet(k);
        ASSERT_TRUE(e);
        for (const auto& d : e->deplacements()) {
            PropRef p = d->prop();
            p->setVisible(true);
            if (auto it = kImageTenue.find(d->reglages().chemin); it != kImageTenue.end()) p->gotoAndStop(it->second);
            for (const fw::ZoneDepot& z : d->reglages().zones) {
                if (z.cible.isEmpty()) continue;
                ++zones;
                SCOPED_TRACE(QStringLiteral("screen %1, %2 over %3").arg(k).arg(d->reglages().chemin, z.cible).toStdString());
                const QRectF cible = at(z.cible)->boundsIn(nullptr);
                const QRectF partie = d->partie()->boundsIn(nullptr);
                ASSERT_FALSE(cible.isEmpty());
                ASSERT_FALSE(partie.isEmpty());
                const QPointF decalage = cible.center() - partie.center();
                p->setPosition(p->x() + decalage.x(), p->y() + decalage.y());
                EXPECT_TRUE(d->zoneAccepte(z)) << "part centre " << d->partie()->boundsIn(nullptr).center().x() << ","
                                               << d->partie()->boundsIn(nullptr).center().y() << " origin " << p->x()
                                               << "," << p->y();
                // Clearly beside it, on the side the prop comes from: the two
                // boxes apart by one box width.
                const double ecart = (cible.width() + partie.width()) / 2 + std::max(cible.width(), partie.width());
                const bool depuisLaDroite = d->reglages().maison && d->reglages().maison->x() > p->x();
                p->setPosition(p->x() + (depuisLaDroite ? ecart : -ecart), p->y());
                EXPECT_FALSE(d->zoneAccepte(z)) << "beside, origin " << p->x() << "," << p->y();
            }
        }
    }
    EXPECT_EQ(zones, 6);  // Z1 to Z5 on screen 2, Z6 on screen 3
}
