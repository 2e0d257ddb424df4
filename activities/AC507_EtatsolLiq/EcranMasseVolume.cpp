/*
 * Simulates weighing a cylinder, filling it and freezing its contents, as a chain of steps held in
 * etape. Drops and buttons change etape and masse, while actualiserImg writes the display, sets
 * the texts and runs the parts that advance by themselves (pouring at step 3, freezing at step 5).
 * masseInit keeps the reading before pouring and masse4 the reading after it, so the final
 * weighing can repeat the latter. The display is written first in a tick, so a mass changed later
 * in that tick shows on the next one.
 */
#include "activities/AC507_EtatsolLiq/EcranMasseVolume.h"
#include <algorithm>
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

const QPointF kBouteille(80, 265), kVerse(285, 120);
// surLaBalance compares the cylinder's position with kSurBalance exactly, so code that puts it on
// the balance has to use this constant.
const QPointF kDepart(240, 250), kSurBalance(380, 200), kPresDuBain(515, 250), kLoupe(375, 150);
// Poured, the bottle comes back 10 px left and 8 px down a tick.
const QPointF kRetour(-10, 8);
constexpr int kImageEau = 11;
// Without taring the display goes from 280 to 420; tared, from 0 to 140. kMasseMax also sizes the
// table of display texts.
constexpr int kMasseEprouvette = 280, kMasseEau = 140, kMasseMax = 999;
constexpr double kDemiEchelle = 0.5;

}

EcranMasseVolume::EcranMasseVolume(AC507_EtatsolLiq& a) : Ecran(a)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.avecBulle = false;
    nombres_.reserve(kMasseMax + 1);
    for (int k = 0; k <= kMasseMax; ++k) nombres_.push_back(QString::number(k));
    using enum EventType;
    using E = EcranMasseVolume;
    using A = AC507_EtatsolLiq;

    // Two zones share these bounds and target; their conditions on etape, 1 and 6, tell them
    // apart.
    const auto balance = [](double x, double) { return entre(x, 320, 420); };
    // The cylinder, by step: onto the balance, into the bath, back onto the balance.
    Deplacement& eprouvette = deplacement(
        {.chemin = u"eprouvette"_s,
         .partie = u"pied"_s,
         .zones = {{.cible = u"balance.plateau"_s,
                    .bornes = balance,
                    .condition = [this] { return etape == 1; },
                    .point = kSurBalance,
                    .effet = [this] {
                        eprouvette_()->gotoAndStop(1);
                        masse += kMasseEprouvette;
                        etape = 2;
                    }},
                   {.cible = u"becher"_s,
                    .bornes = [](double x, double) { return entre(x, 480, 550); },
                    .condition = [this] { return etape == 4; },
                    .point = kPresDuBain,
                    .effet = [this] {
                        // The movable cylinder is hidden and the beaker's frame 2 takes over.
                        // afficherEprouvette brings the cylinder back at step 6.
                        PropRef p = eprouvette_();
                        p->gotoAndStop(1);
                        p->setVisible(false);
                        becher_()->gotoAndStop(2);
                        masse = 0;  // nothing left on the balance
                        etape = 5;
                    }},
                   {.cible = u"balance.plateau"_s,
                    .bornes = balance,
                    .condition = [this] { return etape == 6; },
                    .point = kSurBalance,
                    .effet = [this] {
                        eprouvette_()->gotoAndStop(1);
                        // Restores the reading kept at step 4, 420 or 140, so freezing leaves the
                        // mass unchanged.
                        masse = static_cast<int>(masse4);
                        etape = 7;
                    }}},
         .auRetour = [this](Prop& p) {
             p.gotoAndStop(1);
             // A missed drop returns to where the drag began: the start at step 1, the balance at
             // step 4, beside the bath at step 6.
             const QPointF maison = etape == 1 ? kDepart : etape == 4 ? kSurBalance : kPresDuBain;
             p.setPosition(maison.x(), maison.y());
         }});
    Deplacement& bouteille = deplacement({.chemin = u"bouteilleEau"_s,
                                          .rectangle = QRectF(70, 100, 230, 200),
                                          .zones = {{.cible = u"versementEau"_s,
                                                     .bornes = [](double x, double y) { return x > 250 && y < 200; },
                                                     .point = kVerse,
                                                     .effet = [this] {
                                                         // The bottle plays by itself from here; verser
                                                         // follows its current frame on each tick of step 3.
                                                         bouteille_()->play();
                                                         etape = 3;
                                                     }}},
                                          .maison = kBouteille,
                                          .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
                                          .auRetour = [](Prop& p) { p.gotoAndStop(1); }});

    // The cylinder's steps 1, 4 and 6 match the conditions of its three drop zones, so a new zone
    // needs its step added here too. Taring is live only at step 2, before the bottle is dropped.
    // The magnifier ends on Out as well as Release, so leaving it with the button down still
    // restores the view.
    vivants_.ligne(u"balance.bt_OnOff"_s, aEtapes({0}), {{Release, this, &E::mettreEnMarche}}, Vivacite::sourisActive)
        .ligne(u"eprouvette"_s, aEtapes({1, 4, 6}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &eprouvette, &Deplacement::presser}})
        .ligne(u"bouteilleEau"_s, aEtapes({2}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &bouteille, &Deplacement::presser}})
        .ligne(u"balance.bt_Tare"_s, aEtapes({2}), {{Release, this, &E::mettreAZero}}, Vivacite::sourisActive)
        .ligne(u"bt_Loupe"_s, aEtapes({4, 7}),
               {{Press, this, &E::zoomPlus}, {Out, this, &E::zoomMoins}, {Release, this, &E::zoomMoins}}, Vivacite::visible)
        .ligne(u"becher"_s, aEtapes({6}), {{Over, this, &E::afficherEprouvette}});
}

void EcranMasseVolume::initialiserImg()
{
    restaurerTout();
    etape = 0;
    masse = 0;
    masseInit = 0;
    masse4 = 0;
    for (const QString& s : {u"balance.etiquette1"_s, u"balance.etiquette2"_s}) prop(s)->setVisible(false);
}

void EcranMasseVolume::mettreEnMarche(Event&)
{
    prop(u"balance"_s)->gotoAndStop(2);
    for (const QString& s : {u"balance.etiquette1"_s, u"balance.etiquette2"_s}) prop(s)->setVisible(true);
    etape = 1;
}

// At step 2 the tick copies masse into masseInit, which is how a tare carries through the pouring
// to the later readings.
void EcranMasseVolume::mettreAZero(Event&) { masse = 0; }

// Moving the cylinder off kSurBalance makes surLaBalance false, so at step 4 masse falls to 0
// while the balance is hidden. zoomMoins puts the cylinder back and the next tick restores the
// mass.
void EcranMasseVolume::zoomPlus(Event&)
{
    prop(u"balance"_s)->setVisible(false);
    PropRef p = eprouvette_();
    p->setPosition(kLoupe.x(), kLoupe.y());
    p->setScale(1);
}

void EcranMasseVolume::zoomMoins(Event&)
{
    prop(u"balance"_s)->setVisible(true);
    PropRef p = eprouvette_();
    p->setPosition(kSurBalance.x(), kSurBalance.y());
    p->setScale(kDemiEchelle);
}

// Runs when the pointer comes over the beaker at step 6, and makes the cylinder available for its
// last drag.
void EcranMasseVolume::afficherEprouvette(Event&)
{
    becher_()->gotoAndStop(1);
    PropRef p = eprouvette_();
    p->setPosition(kPresDuBain.x(), kPresDuBain.y());
    p->setVisible(true);
}

bool EcranMasseVolume::surLaBalance() const
{
    const PropRef& p = eprouvette_();
    return p->x() == kSurBalance.x() && p->y() == kSurBalance.y();
}

// From the bottle's frame 11 the water rises a frame a tick and the display
// climbs by three times its frame, then settles 140 above its start; the
// bottle, upright again, is carried back.
void EcranMasseVolume::verser()
{
    PropRef b = bouteille_();
    PropRef eau = liquide_();
    // The climb is only for show: with the water on frame 5, a tick adds 15. The sum need not land
    // on the right total, so once the water is on its last frame the mass is set to exactly
    // masseInit + 140.
    if (b->currentFrame() >= kImageEau) {
        if (!derniereImage(eau)) {
            eau->play();
            masse += 3 * eau->currentFrame();
        } else {
            eau->stop();
            masse = masseInit + kMasseEau;
        }
    }
    // The bottle is held one frame before its last while it travels. From (285, 120), twenty moves
    // bring x to 85 and one more to 75, with y at 288; the next tick then snaps it to (80, 265).
    if (b->currentFrame() == b->totalFrames() - 1) {
        b->stop();
        if (b->x() > kBouteille.x()) {
            b->setPosition(b->x() + kRetour.x(), b->y() + kRetour.y());
        } else {
            b->setPosition(kBouteille.x(), kBouteille.y());
            b->gotoAndStop(b->totalFrames());
            etape = 4;
        }
    }
}

void EcranMasseVolume::actualiserImg(Event&)
{
    // The clamp keeps the index inside the 1000 texts whatever masse holds.
    ecrire(affichageMasse_(), nombres_[static_cast<std::size_t>(std::clamp(masse, 0, kMasseMax))]);
    if (etape == 0) lignes("message50", vide, "message51", vide);
    if (etape == 1) lignes(vide, "message52", vide, vide);
    if (etape == 2) {
        lignes("message53", vide, vide, vide);
        masseInit = masse;
    }
    if (etape == 3) {
        lignes("message54", vide, vide, vide);
        verser();
    }
    if (etape == 4) {
        lignes("message54", vide, "message55", vide);
        // Computed from masseInit rather than masse, since masse drops to 0 as soon as the
        // cylinder is lifted.
        masse4 = static_cast<std::uint32_t>(masseInit + kMasseEau);
        PropRef eau = liquide_();
        eau->gotoAndStop(eau->totalFrames());
        masse = surLaBalance() ? static_cast<int>(masse4) : 0;
    }
    if (etape == 5) {
        lignes("message56", vide, vide, vide);
        if (jouerJusquaLaFin(eauBain_())) etape = 6;
    }
    if (etape == 6) {
        lignes(vide, "message57", vide, vide);
        // The ice replaces the water while the cylinder is still hidden, so it is already frozen
        // when it reappears.
        PropRef g = glace_();
        g->setVisible(true);
        g->gotoAndStop(g->totalFrames());
        liquide_()->setVisible(false);
    }
    if (etape == 7) lignes("message58", "message59", vide, "message95");
}

}
