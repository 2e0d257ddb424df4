/*
 * Runs screen 2 as a step machine: actualiserImg reads etape on every tick, while the press
 * handlers start animations and, except for the drill, move the step on. The step blocks are
 * separate ifs in rising order, so a step set in one block is carried out by the next within the
 * same tick. Steps 0, 6 and 8 are left through a press, steps 1 to 5 and 7 once an animation or
 * the fade has gone far enough. Screen 3 then shows the same computer, enlarged, without steps.
 */
#include "activities/AP311_FrequenSon/EcranBruitSon.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Glissement.h"
#include <algorithm>

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

namespace {

// Frames the steps wait for.
constexpr int kAccueilFerme = 10;  // the typing hand has launched the program
constexpr int kDebutBruit = 20;    // the noise starts
constexpr int kFinBruit = 65;      // the noise has passed: the chuck stops
constexpr int kDebutNote = 3;      // past it, the flute player's note is heard

constexpr int kTicksFondu = 20;    // 0.05 of opacity a tick

// The magnifier's view of the computer.
constexpr double kEchelleLoupe = 1.2;
// Used by zoomPlus and by screen 3 alike, so the computer keeps its place from one screen to the
// other.
const QPointF kOrdiLoupe(450, 280);

}

EcranBruitSon::EcranBruitSon(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition20"_s, u"definition21"_s, u"definition22"_s};
    using enum EventType;
    using E = EcranBruitSon;
    vivants_.ligne(u"ordi"_s, aEtapes({0}), {{Press, this, &E::lancerAcquisition}})
        .ligne(u"perceuse"_s, aEtapes({2}), {{Press, this, &E::percer}})
        .ligne(u"flutiste"_s, aEtapes({6}), {{Press, this, &E::jouerNote}})
        .ligne(u"Bt_Zoom"_s, aEtapes({8}), {{Press, this, &E::zoomPlus}});
}

void EcranBruitSon::initialiserImg()
{
    // Every prop back to its start: the chuck stopped on frame 1, and the
    // noise and the flute player on frame 1, which silences them.
    restaurer({"ordi", "mainClavier", "perceuse", "bruit", "flutiste", "Bt_Zoom"});
    // With 20 left over from an earlier visit, step 5 would show the flute player at once instead
    // of fading it in.
    fondu_ = 0;
    etape = 0;
}

void EcranBruitSon::lancerAcquisition(Event&)
{
    // Step 0 rewinds and hides the typing hand on every tick, so the step must change along with
    // play() or the animation would be cancelled.
    etape = 1;
    prop(u"mainClavier"_s)->play();
}

// Leaves etape alone: step 2 watches for the drill's last frame and moves on from there.
void EcranBruitSon::percer(Event&) { prop(u"perceuse"_s)->play(); }

void EcranBruitSon::jouerNote(Event&)
{
    prop(u"flutiste"_s)->play();
    etape = 7;
}

void EcranBruitSon::zoomPlus(Event&)
{
    PropRef ordi = prop(u"ordi"_s);
    ordi->setScale(kEchelleLoupe);
    ordi->setPosition(kOrdiLoupe.x(), kOrdiLoupe.y());
    etape = 9;
}

void EcranBruitSon::actualiserImg(Event&)
{
    PropRef mainClavier = mainClavier_();
    PropRef accueil = accueil_();
    PropRef graphique = graphique_();
    PropRef perceuse = perceuse_();
    PropRef mandrin = mandrin_();
    PropRef bruit = bruit_();
    PropRef flutiste = flutiste_();
    PropRef loupe = loupe_();
    // The curves live on the graph's frames 1 and 2 only.
    PropRef courbeH = graphique->probe(u"courbeH"_s);
    PropRef courbeB = graphique->probe(u"courbeB"_s);

    if (etape == 0) {
        lignes("message20", "message21", vide, vide);
        mainClavier->gotoAndStop(1);
        mainClavier->setVisible(false);
        accueil->setVisible(true);
        courbeH->gotoAndStop(1);
        courbeB->gotoAndStop(1);
    }
    if (etape == 1) {
        lignes(vide, vide, vide, vide);
        mainClavier->setVisible(true);
        courbeH->gotoAndStop(1);
        courbeB->gotoAndStop(1);
        if (mainClavier->currentFrame() >= kAccueilFerme) accueil->setVisible(false);
        if (derniereImage(mainClavier)) {
            mainClavier->stop();
            mainClavier->setVisible(false);
            etape = 2;
        }
    }
    if (etape == 2) {
        lignes(vide, "message22", vide, vide);
        if (derniereImage(perceuse)) {
            perceuse->stop();
            mandrin->play();
            bruit->gotoAndPlay(kDebutBruit);
            etape = 3;
        }
    }
    if (etape == 3) {
        lignes("message23", vide, vide, vide);
        jouerJusquaLaFin(courbeH);
        if (bruit->currentFrame() > kFinBruit) {
            mandrin->stop();
            etape = 4;
        }
    }
    if (etape == 4) {
        lignes(garder, vide, vide, vide);
        if (derniereImage(bruit)) bruit->gotoAndStop(1);
        // The order of the test matters: the drill starts back only once the noise is on frame 1,
        // and reculerJusquaDebut is called again on each tick until it returns true.
        if (bruit->currentFrame() == 1 && reculerJusquaDebut(perceuse)) etape = 5;
    }
    if (etape == 5) {
        lignes(vide, "message24", vide, vide);
        // Counted in whole ticks: opaque on exactly the 20th.
        fondu_ = std::min(fondu_ + 1, kTicksFondu);
        // A count of 7 gives 7 / 20 = 0.35. Without the cast the integer division would give 0
        // until the 20th tick.
        flutiste->setAlpha(static_cast<double>(fondu_) / kTicksFondu);
        if (fondu_ == kTicksFondu) {
            flutiste->setAlpha(1);
            etape = 6;
        }
    }
    if (etape == 6) graphique->gotoAndStop(1);
    if (etape == 7) {
        lignes("message25", vide, vide, vide);
        // The curve waits through frames 1 to 3 of the flute player and starts at frame 4.
        if (flutiste->currentFrame() > kDebutNote) jouerJusquaLaFin(courbeB);
        if (derniereImage(flutiste)) {
            flutiste->gotoAndStop(1);
            etape = 8;
        }
    }
    if (etape == 8) {
        lignes(garder, vide, "message26", vide);
        loupe->setVisible(true);
    }
    if (etape == 9) {
        lignes("message27", "message28", "message29", "message94");
        loupe->setVisible(false);
        // Step 9 is the last and runs on every tick: the count falls from 20 to 0 and max holds it
        // there.
        fondu_ = std::max(fondu_ - 1, 0);
        flutiste->setAlpha(static_cast<double>(fondu_) / kTicksFondu);
        graphique->gotoAndStop(2);
    }
}

// ---------------------------------------------------------------- screen 3

EcranFrequence::EcranFrequence(CoquilleActivite& a) : Ecran(a)
{
    description.avecReset = false;
    description.avecEtape = true;
    description.texteBulle = {u"definition30"_s, u"definition31"_s, u"definition32"_s};
}

void EcranFrequence::initialiserImg()
{
    // The computer comes from screen 2 as it was, or anew from the index.
    PropRef ordi = prop(u"ordi"_s);
    ordi->setScale(kEchelleLoupe);
    ordi->setPosition(kOrdiLoupe.x(), kOrdiLoupe.y());
    prop(u"ordi.accueil"_s)->setVisible(false);
    prop(u"ordi.graphique"_s)->gotoAndStop(3);
    lignes("message30", vide, vide, "message94");
    ligneJointe(2, {"message310", "message311", "message312"});
}

}
