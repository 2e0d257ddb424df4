#include "activities/AC406_Methane/EcranCombustionComplete.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// Home points (the set-up positions) and snap points of the drop zones.
const QPointF kMaisonAllumette(510, 210), kAllumetteAuBec(146, 280);      // Z1
const QPointF kMaisonPinceCoupelle(750, 250), kCoupelleAuFeu(680, 140);    // Z2
const QPointF kMaisonSulfate(700, 130), kCuillereSurCoupelle(550, 250);   // Z3
const QPointF kMaisonPinceTube(895, 185), kTubeAuFeu(630, 95);            // Z4
const QPointF kMaisonBouteille(90, 300), kBouteilleSurTube(380, 185);     // Z5

// Frames the steps wait for.
constexpr int kPriseTenue = 15;    // the tongs hold what they came for
constexpr int kVanneTournee = 9;   // the valve hand turns the valve above this frame
constexpr int kFinBuee = 80;       // main0 of the saucer tongs: the mist has formed
constexpr int kCoupelleLachee = 89;
constexpr int kDebutVersement = 10;  // the bottle starts pouring
constexpr int kTubeRempli = 7;
constexpr int kEauTroublee = 100;

// The match hand moves the valve hand while it is left of this x.
constexpr double kVersLeBec = 400;

}

EcranCombustionComplete::EcranCombustionComplete(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition21"_s, u"definition22"_s, QString(), u"definition23"_s};
    using enum EventType;
    using E = EcranCombustionComplete;

    // Z1: the lit match at the burner's mouth, once the gas is on.
    Deplacement& allumette = deplacement(
        {.chemin = u"mainAllum"_s,
         .partie = u"main0.allumette"_s,
         .zones = {{.cible = u"bunsen.flamme"_s,
                    .bornes = [](double x, double y) { return entre(x, 100, 200) && y < 315; },
                    .condition = [this] { return prop(u"bunsen.vanne"_s)->currentFrame() == 2; },
                    .point = kAllumetteAuBec,
                    .effet = [this] { prop(u"bunsen.flamme"_s)->setVisible(true); etape = 2; }}},
         .maison = kMaisonAllumette,
         .aLaPression = [](Prop& p) {
             p.find(u"main0"_s)->gotoAndStop(2);
             p.find(u"main0.allumette"_s)->gotoAndStop(2);
         }});
    // Z2: the saucer over the flame; at step 7 the expected move is to take it away.
    Deplacement& coupelle = deplacement(
        {.chemin = u"mainPinceCoupel"_s,
         .partie = u"main0"_s,
         .zones = {{.cible = u"bunsen.flamme"_s,
                    .bornes = [](double x, double y) { return x < 730 && y < 190; },
                    .point = kCoupelleAuFeu,
                    .effet = [this] {
                        if (etape != 4) return;
                        prop(u"mainPinceCoupel.main0"_s)->play();
                        etape = 5;
                    }}},
         .maison = kMaisonPinceCoupelle,
         .auRetour = [this](Prop&) {
             PropRef pince = prop(u"mainPinceCoupel.main0"_s);
             pince->gotoAndStop(5);
             if (etape == 7) {
                 pince->gotoAndPlay(kFinBuee);
                 etape = 8;
             }
         }});
    // Z3: the spoon over the saucer.
    Deplacement& cuillere = deplacement(
        {.chemin = u"mainSulfate"_s,
         .partie = u"main.cuillere"_s,
         .zones = {{.cible = u"soucoupe"_s,
                    .bornes = [](double x, double y) { return entre(x, 450, 650) && y > 200; },
                    .point = kCuillereSurCoupelle,
                    .effet = [this] { prop(u"mainSulfate.main"_s)->play(); etape = 11; }}},
         .maison = kMaisonSulfate});
    // Z4: the tube upside down over the flame; at step 15 the expected move is
    // to take it away.
    Deplacement& tube = deplacement(
        {.chemin = u"mainPinceTub"_s,
         .partie = u"main0.tube"_s,  // the tube it holds, not the holder
         .zones = {{.cible = u"bunsen.flamme"_s,
                    .bornes = [](double x, double y) { return entre(x, 600, 660) && y < 140; },
                    .point = kTubeAuFeu,
                    .effet = [this] {
                        if (etape != 13) return;
                        prop(u"mainPinceTub.main0"_s)->play();
                        etape = 14;
                    }}},
         .maison = kMaisonPinceTube,
         .auRetour = [this](Prop&) { if (etape == 15) etape = 16; }});
    // Z5: the bottle over the tube's mouth.
    Deplacement& bouteille = deplacement(
        {.chemin = u"bouteille"_s,
         .zones = {{.cible = u"tube.embouchure"_s,
                    .bornes = [](double x, double y) { return x > 350 && y < 240; },
                    .point = kBouteilleSurTube,
                    .effet = [this] { prop(u"bouteille"_s)->play(); etape = 18; }}},
         .maison = kMaisonBouteille,
         .relacheSurScene = true,  // whatever lies over it, a release ends the pouring move
         .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
         .auRetour = [](Prop& p) { p.gotoAndStop(2); }});

    // The tongs take no press before they hold the saucer, and the bottle none
    // before the valve hand has shut the gas off.
    const auto pinceTient = [this] { return prop(u"mainPinceCoupel"_s)->currentFrame() >= kPriseTenue; };
    vivants_.ligne(u"allumettes"_s, aEtapes({0}), {{Over, this, &E::allumer}})
        .ligne(u"mainAllum"_s, aEtapes({1}), {{Press, &allumette, &Deplacement::presser}})
        .ligne(u"soucoupe"_s, aEtapes({3}), {{Over, this, &E::prendreSoucoupe}})
        .ligne(u"mainPinceCoupel"_s, [e = aEtapes({4, 7}), pinceTient] { return e() && pinceTient(); },
               {{Press, &coupelle, &Deplacement::presser}})
        .ligne(u"sulfateBlanc"_s, aEtapes({9}), {{Over, this, &E::prendreSulfate}})
        .ligne(u"mainSulfate"_s, aEtapes({10}), {{Press, &cuillere, &Deplacement::presser}})
        .ligne(u"tube"_s, aEtapes({11}), {{Over, this, &E::prendreTube}})
        .ligne(u"mainPinceTub"_s, aEtapes({13, 15}), {{Press, &tube, &Deplacement::presser}})
        .ligne(u"bouteille"_s, [this] { return etape == 17 && derniereImage(prop(u"mainBunsen"_s)); },
               {{Over, this, &E::prendreBouteille}, {Press, &bouteille, &Deplacement::presser}});
}

void EcranCombustionComplete::initialiserImg()
{
    restaurerTout();  // the spoon comes empty, its hand takes the pointer again
    etape = 0;
    actionFin = false;
}

void EcranCombustionComplete::tournerVanne(bool ouverte)
{
    PropRef mainBunsen = prop(u"mainBunsen"_s);
    if (!derniereImage(mainBunsen)) {
        mainBunsen->setVisible(true);
        mainBunsen->play();
    } else {
        mainBunsen->stop();
        mainBunsen->setVisible(false);
    }
    if (mainBunsen->currentFrame() > kVanneTournee) {
        prop(u"bunsen.vanne"_s)->gotoAndStop(ouverte ? 2 : 1);
        if (!ouverte) prop(u"bunsen.flamme"_s)->setVisible(false);
    }
}

void EcranCombustionComplete::actualiserImg(Event&)
{
    PropRef mainAllum = mainAllum_();
    PropRef mainBunsen = mainBunsen_();
    PropRef mainPinceCoupel = mainPinceCoupel_();
    PropRef pinceCoupelle = pinceCoupelle_();
    PropRef soucoupe = soucoupe_();
    PropRef mainSulfate = mainSulfate_();
    PropRef cuillere = cuillere_();
    PropRef mainPinceTub = mainPinceTub_();
    PropRef pinceTube = pinceTube_();
    PropRef tube = tube_();
    PropRef bouteille = bouteille_();

    if (etape == 0) {
        lignes("message201", vide, "message202", vide);
        if (derniereImage(mainAllum)) etape = 1;
    }
    if (etape == 1) {
        mainAllum->gotoAndStop(mainAllum->totalFrames());
        mainAllumMain0_()->gotoAndStop(2);
        mainAllumMain0Allumette_()->gotoAndStop(2);
        if (mainAllum->x() < kVersLeBec) {
            tournerVanne(true);
        } else {
            mainBunsen->gotoAndStop(1);  // an open valve stays open
            mainBunsen->setVisible(false);
        }
    }
    if (etape == 2) {
        lignes(vide, vide, vide, vide);
        mainBunsen->setVisible(false);
        // A1: the match hand withdraws.
        if (glisserVers(mainAllum, QPointF(490, mainAllum->y()), QPointF(10, 0), -0.05)) {
            mainAllum->setAlpha(1);
            mainAllum->setVisible(false);
            etape = 3;
        }
    }
    if (etape == 3) lignes("message220", vide, vide, vide);
    if (etape == 4) {
        if (jouerJusquaImage(mainPinceCoupel, kPriseTenue)) soucoupe->setVisible(false);
    }
    if (etape == 5) {
        lignes("message221", vide, vide, vide);
        if (jouerJusquaImage(pinceCoupelle, kFinBuee)) {
            minuteur();
            etape = 6;
        }
    }
    if (etape == 6 && actionFin) {
        lignes(garder, garder, "message222", garder);
        etape = 7;
    }
    if (etape == 8) {
        if (pinceCoupelle->currentFrame() == kCoupelleLachee) {
            soucoupe->setVisible(true);
            soucoupe->gotoAndStop(2);
        }
        if (derniereImage(pinceCoupelle)) {
            pinceCoupelle->stop();
            if (jouerJusquaLaFin(mainPinceCoupel)) {
                mainPinceCoupel->setVisible(false);
                etape = 9;
            }
        }
    }
    if (etape == 9) {
        lignes("message223", vide, vide, vide);
        soucoupe->gotoAndStop(2);
        pinceCoupelle->gotoAndStop(pinceCoupelle->totalFrames());
        if (derniereImage(mainSulfate)) {
            mainSulfate->stop();
            sulfateBlanc_()->gotoAndStop(2);
            etape = 10;
        }
    }
    if (etape == 11) {
        lignes(vide, "message224", vide, garder);
        if (derniereImage(cuillere)) {
            cuillere->stop();
            if (jouerJusquaLaFin(soucoupe)) lignes(garder, garder, garder, "message230");
            // A2: the spoon hand leaves.
            if (glisserVers(mainSulfate, QPointF(750, 130), QPointF(10, -2), -0.05)) mainSulfate->setAlpha(0);
        }
    }
    if (etape == 12) {
        lignes("message230", vide, vide, vide);
        // A spoon hand left half-way over the bench takes no pointer any more:
        // a release over it must reach the props beneath.
        mainSulfate->setMouseEnabled(false);
        mainSulfate->setMouseChildren(false);
        soucoupe->gotoAndStop(soucoupe->totalFrames());
        if (jouerJusquaImage(mainPinceTub, kPriseTenue)) {
            tube->setVisible(false);
            etape = 13;
        }
    }
    if (etape == 14) {
        lignes(vide, vide, vide, vide);
        actionFin = false;
        minuteur();
        etape = 15;
    }
    if (etape == 15) {
        // The tube stays upside down over the flame until it is taken away.
        jouerJusquaLaFin(pinceTube);
        if (actionFin) lignes("message231", vide, garder, garder);
    }
    if (etape == 16) {
        lignes(vide, "message232", garder, garder);
        mainBunsen->gotoAndStop(1);
        mainBunsen->setVisible(false);
        // A3: the tube is put back in its rack, then the hand leaves.
        if (reculerJusquaDebut(pinceTube)) {
            tube->setVisible(true);
            if (reculerJusquaDebut(mainPinceTub)) {
                mainPinceTub->setVisible(false);
                etape = 17;
            }
        }
    }
    if (etape == 17) tournerVanne(false);
    if (etape == 18) {
        lignes("message233", vide, vide, garder);
        if (bouteille->currentFrame() < bouteille->totalFrames() - 1) {
            // The pouring: the lime water runs in from the bottle's frame 10.
            bouteille->play();
            if (bouteille->currentFrame() == kDebutVersement) tube->play();
            if (tube->currentFrame() == kTubeRempli) tube->stop();
        } else {
            // A4: the bottle goes back, then the lime water turns cloudy.
            bouteille->stop();
            if (glisserVers(bouteille, kMaisonBouteille, QPointF(-10, 3))) {
                bouteille->gotoAndStop(bouteille->totalFrames());
                jouerJusquaLaFin(tube);
            }
        }
        if (tube->currentFrame() >= kEauTroublee || derniereImage(tube)) lignes(garder, garder, garder, "message94");
    }
}

void EcranCombustionComplete::allumer(Event&) { appelerMain(prop(u"mainAllum"_s)); }

void EcranCombustionComplete::prendreSoucoupe(Event&)
{
    appelerMain(prop(u"mainPinceCoupel"_s));
    etape = 4;
}

void EcranCombustionComplete::prendreSulfate(Event&) { appelerMain(prop(u"mainSulfate"_s)); }

void EcranCombustionComplete::prendreTube(Event&)
{
    appelerMain(prop(u"mainPinceTub"_s));
    etape = 12;
}

void EcranCombustionComplete::prendreBouteille(Event&) { prop(u"bouteille"_s)->gotoAndStop(2); }

}
