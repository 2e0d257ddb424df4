/*
 * Tests six liquids by a press on a tube, which brings the pipette hand, then a press on the hand,
 * which is dragged to a saucer. appelerPipette keeps the tube's number in n, and the drop zones
 * accept the hand over the saucer of that number alone. An accepted drop ticks the saucer's box
 * and, for a liquid with water, sets eauRecue; actualiserImg turns that into bleuit once the drops
 * have fallen and plays the heap's colour change. valeursEntree must come before initialiserImg
 * and gererPlans3, as it sets deltaX and nombreOccurences.
 */
#include "activities/AC502_PresencEau/EcranLiquides.h"
#include <vector>
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/shell/Empilement.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

const QString kTubes[6] = {u"tub1"_s, u"tub2"_s, u"tub3"_s, u"tub4"_s, u"tub5"_s, u"tub6"_s};
const QString kCoupelles[6] = {u"coupelle1"_s, u"coupelle2"_s, u"coupelle3"_s,
                               u"coupelle4"_s, u"coupelle5"_s, u"coupelle6"_s};
const QString kTas[6] = {u"coupelle1.sulfate"_s, u"coupelle2.sulfate"_s, u"coupelle3.sulfate"_s,
                         u"coupelle4.sulfate"_s, u"coupelle5.sulfate"_s, u"coupelle6.sulfate"_s};
const QString kCoches[6] = {u"cac1"_s, u"cac2"_s, u"cac3"_s, u"cac4"_s, u"cac5"_s, u"cac6"_s};
// The liquid each tube shows: lemonade and white spirit are both colourless.
const int kLiquide[6] = {1, 2, 3, 4, 5, 1};
constexpr double kXPipette = 130;
constexpr double kYSurCoupelle = 195;
const QPointF kMaisonPipette(130, 210);
// The long dropper's tip, the part a drop is aimed with.
const QString kBout = u"mainGauche.mainG0.long.bout"_s;

}

EcranLiquides::EcranLiquides(AC502_PresencEau& a)
    : Ecran(a), presence_(a), tas_(propsEcran(*this, kTas)), coches_(propsEcran(*this, kCoches))
{
    description.texteBulle = {u"definition04"_s};
    description.etapeHeritee = true;
    using enum EventType;
    using E = EcranLiquides;

    // The pipette over the saucer of its tube's number: taken when the drawn
    // tip stands over that saucer's heap, from a little above it down to the
    // saucer; otherwise back where it was pressed.
    std::vector<ZoneDepot> surLesTas;
    // The lambdas copy k because they run after the loop has ended. k counts from 0 and n from 1,
    // so the condition compares n with k + 1 and refuses a tip held over another tube's saucer.
    for (int k = 0; k < 6; ++k)
        surLesTas.push_back({.cible = kTas[k],
                             .bornes = [this, k](double, double) {
                                 const QRectF bout = prop(kBout)->boundsIn(nullptr);
                                 const QRectF tas = prop(kTas[k])->boundsIn(nullptr);
                                 // The tip is the bottom centre of the drawn bout; the x and y
                                 // passed in are ignored. For a heap spanning x 100 to 140 and y
                                 // 200 to 210, the tip must lie between 96 and 144 across and
                                 // between 140 and 218 down.
                                 const QPointF pointe(bout.center().x(), bout.bottom());
                                 return entre(pointe.x(), tas.left() - 4, tas.right() + 4) &&
                                        entre(pointe.y(), tas.top() - 60, tas.bottom() + 8);
                             },
                             .condition = [this, k] { return n == k + 1; },
                             .point = {},
                             .effet = [this, k] {
                                 const double milieu = prop(kTas[k])->boundsIn(nullptr).center().x();
                                 prop(u"mainGauche"_s)->setPosition(milieu, kYSurCoupelle);
                                 // Locks the hand on its saucer: the mainGauche row is live while
                                 // this is false, and the next press on a tube clears it.
                                 ctrlClicUp = true;
                                 prop(kCoches[k])->gotoAndStop(2);
                                 if (contientEau(k + 1)) eauRecue[k] = true;
                                 PropRef g0 = prop(u"mainGauche.mainG0"_s);
                                 if (derniereImage(g0)) g0->stop();
                                 else g0->play();  // the drops fall
                             }});
    Deplacement& pipette = deplacement(
        {.chemin = u"mainGauche"_s,
         .partie = u"mainG0.long.bout"_s,
         .rectangle = QRectF(130, 130, 470, 100),
         .zones = std::move(surLesTas),
         .aLaPression = [this](Prop& p) {
             p.gotoAndStop(p.totalFrames());
             empiler(p.self(), sommet(activite.racine(), nombreOccurences));
             PropRef g0 = prop(u"mainGauche.mainG0"_s);
             if (g0->currentFrame() == 1) g0->gotoAndStop(2);
             X0 = p.x();
             Y0 = p.y();
         },
         .auRetour = [this](Prop& p) {
             p.setPosition(X0, Y0);
             prop(u"mainGauche.mainG0"_s)->gotoAndStop(1);
             gererPlans3();
         }});

    // These rows carry no condition, so a tube can be pressed while drops from the previous pour
    // are still falling; appelerPipette settles that pour first.
    for (const QString& t : kTubes)
        vivants_.ligne(t, nullptr,
                       {{Over, this, &E::survolerTube}, {Out, this, &E::quitterTube}, {Press, this, &E::appelerPipette}});
    vivants_.ligne(u"mainGauche"_s, [this] { return !ctrlClicUp; }, {{Press, &pipette, &Deplacement::presser}});
}

void EcranLiquides::valeursEntree()
{
    const char* const noms[6] = {"Limonade", "Jus d'orange", "Lait", "Huile de table", "Boisson au cola", "White spirit"};
    for (int k = 0; k < 6; ++k) produitTub[k] = QString::fromUtf8(noms[k]);
    deltaX = 42;
    zonePipette2 = QRectF(130, 130, 470, 100);
    nombreOccurences = activite.racine()->numChildren();
}

void EcranLiquides::initialiserImg()
{
    for (int k = 0; k < 6; ++k) {
        PropRef tube = prop(kTubes[k]);
        tube->restore();
        // Tubes stand 42 apart, from 126 for the first to 336 for the sixth. With deltaX still 0
        // they would all land on 126.
        tube->setPosition(126 + deltaX * k, 300);
        prop(kTubes[k] + u".liquide"_s)->gotoAndStop(kLiquide[k]);
        prop(kTubes[k] + u".etiquette.numero"_s)->setText(QString::number(k + 1));
        prop(kCoupelles[k])->restore();
        prop(kCoupelles[k] + u".etiquette"_s)->setVisible(true);
        prop(kCoupelles[k] + u".etiquette.numero"_s)->setText(QString::number(k + 1));
        PropRef tas = prop(kTas[k]);
        tas->setVisible(true);
        tas->gotoAndStop(1);
        prop(kCoches[k])->gotoAndStop(1);
        eauRecue[k] = bleuit[k] = false;
    }
    restaurer({"supportTube"});  // its label empty
    PropRef main = prop(u"mainGauche"_s);
    // The long dropper, whose tip reaches the heaps.
    prop(u"mainGauche.mainG0.court"_s)->setVisible(false);
    prop(u"mainGauche.mainG0.long"_s)->setVisible(true);
    main->setVisible(false);
    main->setAlpha(1);
    main->gotoAndStop(1);
    main->setPosition(kMaisonPipette.x(), kMaisonPipette.y());
    ctrlClicUp = false;
    n = 0;
    lignes("message40", "message41", "message42", vide);
}

void EcranLiquides::gererPlans3()
{
    // Eight neighbouring depths are filled from haut downwards: the rack at haut, tubes 1 to 6 at
    // haut - 1 to haut - 6, the hand at haut - 7. Another tube would need the hand moved one
    // lower.
    PropRef racine = activite.racine();
    const int haut = sommet(racine, nombreOccurences);
    empiler(prop(u"supportTube"_s), haut);
    for (int k = 0; k < 6; ++k) empiler(prop(kTubes[k]), haut - 1 - k);
    empiler(prop(u"mainGauche"_s), haut - 7);
}

int EcranLiquides::numero(const Event& e)
{
    // The digit after "tub" in the name of the tube that sent the event.
    const QString nom = e.target->name();
    // "tub4" gives 4. A name of three characters or fewer, or a fourth character that is no digit,
    // gives 0, which the callers reject.
    return nom.size() > 3 ? nom.mid(3, 1).toInt() : 0;
}

void EcranLiquides::survolerTube(Event& e)
{
    const int k = numero(e);
    if (k >= 1 && k <= 6) prop(u"supportTube.nomElement"_s)->setText(produitTub[k - 1]);
}

void EcranLiquides::quitterTube(Event&) { prop(u"supportTube.nomElement"_s)->setText(QString()); }

void EcranLiquides::appelerPipette(Event& e)
{
    const int k = numero(e);
    if (k < 1 || k > 6) return;
    // The drops given to the last saucer reached it, even if they had not all fallen.
    if (n >= 1 && eauRecue[n - 1]) bleuit[n - 1] = true;
    PropRef main = prop(u"mainGauche"_s);
    main->gotoAndPlay(1);
    gererPlans3();
    // Must follow the settling of the previous saucer above, because n names that saucer until
    // this line.
    n = k;
    // It draws up that tube's liquid.
    prop(u"mainGauche.mainG0.long.liquide"_s)->gotoAndStop(kLiquide[k - 1]);
    prop(u"mainGauche.mainG0.long.goutte"_s)->gotoAndStop(kLiquide[k - 1]);
    // Tube 5 stands at 126 + 42 * 4 = 294 and its hand comes to 298, the same 4 to the right as
    // for the others. deltaX is unsigned, so k must be at least 1 here: a negative factor would
    // wrap.
    main->setX(kXPipette + deltaX * (k - 1));
    main->setVisible(true);
    ctrlClicUp = false;
}

void EcranLiquides::actualiserImg(Event&)
{
    bool tousTestes = true;
    for (const PropEcran& c : coches_) tousTestes = tousTestes && c->currentFrame() == 2;
    if (tousTestes) lignes("message43", "message44", vide, "message94");

    const PropRef& g0 = g0_();
    // Stays true while the pipette rests on its last frame. The test of n below keeps n - 1 from
    // indexing before the array when no tube has been pressed yet.
    const bool gouttesTombees = derniereImage(g0);
    if (gouttesTombees) g0->stop();
    // Drops of a liquid with water turn the heap blue once they have fallen
    // (or once the pipette has gone back to a tube before their end).
    if (gouttesTombees && n >= 1 && eauRecue[n - 1]) bleuit[n - 1] = true;
    // bleuit stays set until the screen is initialised again, so several heaps can be changing
    // colour during the same updates.
    for (int k = 0; k < 6; ++k)
        if (bleuit[k]) jouerJusquaLaFin(tas_[k]());
}

void EcranLiquides::sortie()
{
    prop(u"supportTube"_s)->removeFromParent();
    for (const QString& t : kTubes) prop(t)->removeFromParent();
    prop(u"mainGauche"_s)->removeFromParent();
}

}
