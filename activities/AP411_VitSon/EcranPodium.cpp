#include "activities/AP411_VitSon/EcranPodium.h"
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

namespace {
const QString kEtiquettes[] = {u"element0"_s, u"element1"_s, u"element2"_s};
const QString kSmileys[] = {u"element0.smiley"_s, u"element1.smiley"_s, u"element2.smiley"_s};
const QString kMarches[] = {u"place1"_s, u"place2"_s, u"place3"_s};
// The podium's steps and the speed table's place on this screen.
constexpr double kXMarche[] = {300, 400, 500};
constexpr double kYMarche[] = {200, 240, 280};
constexpr double kXTableau = 10, kYTableau = 200;
}

EcranPodium::EcranPodium(CoquilleActivite& a)
    : Ecran(a), etiquettes_(propsEcran(*this, kEtiquettes)), smileys_(propsEcran(*this, kSmileys))
{
    description.etiquetteSuite = u"Poursuivre l'activité"_s;
    description.avecReset = false;
    description.texteBulle = {u"definition50"_s};
    valeursEntree();
    using enum EventType;
    // One drag per label, with its own home: the drop rule in its order,
    // the first test that holds wins.
    for (int n = 0; n < 3; ++n) {
        const auto marche = [this](int m) {
            return ZoneDepot{.cible = kMarches[m],
                             .bornes = [m](double x, double y) {
                                 const double gauche = m == 0 ? -1e9 : kXMarche[m] + 40 - 100;
                                 return x > gauche && x <= kXMarche[m] + 40 && y <= kYMarche[m] + 20;
                             },
                             .point = QPointF(kXMarche[m], kYMarche[m]),
                             .effet = [this] { verifierPlacement(); }};
        };
        Deplacement& d = deplacement({.chemin = kEtiquettes[n],
                                      .rectangle = zoneGlissement,
                                      .zones = {marche(0), marche(1), marche(2)},
                                      .maison = QPointF(abs0[static_cast<std::size_t>(n)], ord0[static_cast<std::size_t>(n)]),
                                      // Past the zone's edge the pointer leaves the label
                                      // it holds back: a release there still ends the drag.
                                      .relacheSurScene = true,
                                      .aLaPression = [this](Prop& p) { presser(p); },
                                      .auRetour = [this](Prop&) { verifierPlacement(); }});
        vivants_.ligne(kEtiquettes[n], [] { return true; }, {{Press, &d, &Deplacement::presser}});
    }
}

void EcranPodium::valeursEntree()
{
    abs0 = {595, 595, 595};
    ord0 = {200, 270, 340};
    abs1 = {kXMarche[0], kXMarche[1], kXMarche[2]};
    ord1 = {kYMarche[0], kYMarche[1], kYMarche[2]};
    zoneGlissement = QRectF(260, 150, 360, 180);
}

void EcranPodium::presser(Prop& p)
{
    k = p.name().at(7).digitValue();
    // On top of the other labels while it is carried; a label pressed below
    // the drag's bottom (the solid's home) comes up to it.
    p.bringToFront();
    if (p.y() > zoneGlissement.bottom()) p.setY(zoneGlissement.bottom());
}

void EcranPodium::initialiserImg()
{
    // The labels at their homes, each state on its frame, smileys hidden.
    restaurer({"element0", "element1", "element2"});
    PropRef t = prop(kTableau);
    t->setPosition(kXTableau, kYTableau);
    t->setVisible(true);
    etape = 0;
    lignes("message50", "message51", "message52", "message90");
}

void EcranPodium::sortie()
{
    // Raised in the stacking order, the labels stay on the display: taken
    // off, the next entry makes them anew at their homes.
    for (const PropEcran& e : etiquettes_) e()->removeFromParent();
}

void EcranPodium::verifierPlacement()
{
    bool tous = true;
    for (std::size_t n = 0; n < 3; ++n) {
        PropRef e = etiquettes_[n]();
        PropRef s = smileys_[n]();
        const std::size_t m = static_cast<std::size_t>(kMarche[n]);
        bool surPodium = false;
        for (std::size_t j = 0; j < 3; ++j)
            if (e->x() == abs1[j] && e->y() == ord1[j]) surPodium = true;
        s->gotoAndStop(e->x() == abs1[m] && e->y() == ord1[m] ? kImageJuste : kImageFaux);
        s->setVisible(surPodium);
        tous = tous && s->visible() && s->currentFrame() == kImageJuste;
    }
    lignes(garder, garder, garder, tous ? "message93" : "message90");
}

}
