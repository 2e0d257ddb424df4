/*
 * Lets one spoon serve six dishes in free order and shows how far the powder on each food changes
 * colour. An accepted drop calls servir, which starts the tipping and flags the dish in ctrl;
 * actualiserImg waits for the tipping to end, sends the hand home, shows the heap and ticks the
 * box. The flag thus means the drop was accepted and the tick means the powder was poured, and the
 * gap between them is what lets auRetour cancel a pour.
 */
#include "activities/AC502_PresencEau/EcranSolides.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

const QString kCoupelles[6] = {u"coupelle1"_s, u"coupelle2"_s, u"coupelle3"_s,
                               u"coupelle4"_s, u"coupelle5"_s, u"coupelle6"_s};
const QString kTas[6] = {u"coupelle1.sulfate"_s, u"coupelle2.sulfate"_s, u"coupelle3.sulfate"_s,
                         u"coupelle4.sulfate"_s, u"coupelle5.sulfate"_s, u"coupelle6.sulfate"_s};
const QString kCoches[6] = {u"cac1"_s, u"cac2"_s, u"cac3"_s, u"cac4"_s, u"cac5"_s, u"cac6"_s};
const QPointF kMaisonCuillere(750, 150);
constexpr double kYSurCoupelle = 260;

}

EcranSolides::EcranSolides(AC502_PresencEau& a)
    : Ecran(a), presence_(a), tas_(propsEcran(*this, kTas)), coches_(propsEcran(*this, kCoches))
{
    description.etiquetteSuite = u"Repondre aux questions"_s;
    description.texteBulle = {u"definition05"_s};
    description.etapeHeritee = true;
    using enum EventType;
    using E = EcranSolides;

    // The spoon over a dish, in six bands from left to right (the first takes
    // any height); taken, the spoon tips and the dish is flagged.
    std::vector<ZoneDepot> bandes;
    // The bands meet without overlapping: x = 390 is refused here and taken by dish 2.
    bandes.push_back({.cible = kCoupelles[0],
                      .bornes = [](double x, double) { return x > 300 && x < 390; },
                      .point = QPointF(350, kYSurCoupelle),
                      .effet = [this] { servir(1); }});
    for (int k = 2; k <= 6; ++k) {
        // Dish 3 covers x from 480 up to, but not including, 570, so a drop at (500, 250) is
        // accepted and settles at (530, 260). A drop at y 240 or less is refused for dishes 2 to
        // 6.
        const double gauche = 390 + 90 * (k - 2);
        bandes.push_back({.cible = kCoupelles[k - 1],
                          .bornes = [gauche](double x, double y) { return x >= gauche && x < gauche + 90 && y > 240; },
                          .point = QPointF(gauche + 50, kYSurCoupelle),
                          .effet = [this, k] { servir(k); }});
    }
    Deplacement& cuillere = deplacement(
        {.chemin = u"mainSulfate"_s,
         .partie = u"main.cuillere.sulfate"_s,
         .rectangle = QRectF(300, 130, 500, 140),
         .zones = std::move(bandes),
         .maison = kMaisonCuillere,
         .aLaPression = [](Prop& p) { p.gotoAndStop(p.totalFrames()); },
         .auRetour = [this](Prop&) {
             // Rewinding the tipping keeps it from reaching its last frame, which would make
             // actualiserImg serve the flagged dish. Dishes already ticked keep their flags, as
             // the closing message needs all six.
             prop(u"mainSulfate.main"_s)->gotoAndStop(1);
             // The pour is given up: no dish not yet served keeps its flag.
             for (int k = 0; k < 6; ++k)
                 if (prop(kCoches[k])->currentFrame() == 1) ctrl[k] = false;
         }});

    // Kept live until the screen is left.
    for (const QString& c : kCoupelles)
        vivants_.ligne(c, nullptr, {{Over, this, &E::survolerCoupelle}, {Out, this, &E::quitterCoupelle}});
    vivants_.ligne(u"mainSulfate"_s, nullptr,
                   {{Press, &cuillere, &Deplacement::presser}});
}

void EcranSolides::valeursEntree()
{
    const char* const noms[6] = {"Fromage", "Pâtes alimentaires", "Pomme", "Citron", "Pain", "Soupe en sachet"};
    for (int k = 0; k < 6; ++k) produitSolides[k] = QString::fromUtf8(noms[k]);
    zoneCoupelles = QRectF(300, 130, 500, 140);
}

void EcranSolides::initialiserImg()
{
    lignes(vide, vide, vide, vide);
    PropRef blanc = prop(u"sulfateBlanc"_s);
    blanc->gotoAndStop(1);
    blanc->setX(500);
    // The spoon hand plays on from the frame it shows: after a first pour it
    // comes back to its frame 1, its spoon empty.
    PropRef main = prop(u"mainSulfate"_s);
    main->setVisible(true);
    main->play();
    main->setAlpha(1);
    main->setPosition(kMaisonCuillere.x(), kMaisonCuillere.y());
    prop(u"mainSulfate.main"_s)->gotoAndStop(1);
    prop(u"mainSulfate.main.cuillere.sulfate"_s)->setVisible(false);
    for (int k = 0; k < 6; ++k) {
        prop(kCoupelles[k])->gotoAndStop(k + 1);
        prop(kCoupelles[k] + u".etiquette"_s)->setVisible(true);
        prop(kCoupelles[k] + u".etiquette.numero"_s)->setText(QString::number(k + 1));
        PropRef tas = prop(kTas[k]);
        // A hidden heap is one not yet served: actualiserImg advances the visible ones alone.
        tas->setVisible(false);
        tas->gotoAndStop(1);
        ctrl[k] = false;
        prop(kCoches[k])->gotoAndStop(1);
    }
    prop(u"nomAlimentSolide"_s)->setText(QString());
}

// Takes a dish number from 1 to 6. The heap is not shown here, because the spoon has to finish
// tipping first.
void EcranSolides::servir(int dish)
{
    prop(u"mainSulfate.main"_s)->play();
    ctrl[dish - 1] = true;
}

void EcranSolides::actualiserImg(Event&)
{
    // This reads the flags and not the ticks, so the closing message appears as soon as the sixth
    // drop is accepted. If that pour is given up, its flag falls and the instructions come back at
    // the next update.
    bool tous = true;
    for (bool c : ctrl) tous = tous && c;
    if (tous) lignes(vide, vide, vide, "message95");
    else lignes("message50", "message51", vide, "message92");

    const PropRef& main = main_();
    const PropRef& cuillere = cuillere_();
    if (derniereImage(main)) blanc_->gotoAndStop(2);
    if (derniereImage(cuillere)) {
        main->setPosition(kMaisonCuillere.x(), kMaisonCuillere.y());
        // Leaving the last frame makes this block run once per pour.
        cuillere->gotoAndStop(1);
        for (int k = 0; k < 6; ++k) {
            // A second drop on a served dish sets its flag again, but the tick stops its heap from
            // restarting at frame 1.
            if (!ctrl[k] || coches_[k]->currentFrame() == 2) continue;
            const PropRef& tas = tas_[k]();
            tas->setVisible(true);
            tas->gotoAndPlay(1);
            coches_[k]->gotoAndStop(2);
        }
    }
    // The final frame sets the result: heaps 2 and 6 have 1 and keep their first picture, heap 5
    // halts halfway at 50, and the others run to 100.
    for (int k = 0; k < 6; ++k) {
        const PropRef& tas = tas_[k]();
        if (!tas->visible()) continue;
        jouerJusquaImage(tas, kImageFinale[k]);
    }
}

int EcranSolides::numero(const Event& e)
{
    // "coupelle" fills indexes 0 to 7, so "coupelle4" gives 4; a shorter name gives 0, which
    // survolerCoupelle ignores.
    const QString nom = e.target->name();
    return nom.size() > 8 ? nom.mid(8, 1).toInt() : 0;
}

void EcranSolides::survolerCoupelle(Event& e)
{
    const int k = numero(e);
    if (k < 1 || k > 6) return;
    PropRef nom = prop(u"nomAlimentSolide"_s);
    nom->setText(produitSolides[k - 1]);
    nom->setX(prop(kCoupelles[k - 1])->x() - 60);
}

void EcranSolides::quitterCoupelle(Event&) { prop(u"nomAlimentSolide"_s)->setText(QString()); }

}
