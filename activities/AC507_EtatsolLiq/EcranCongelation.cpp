/*
 * Leads the freezing experiment as a state machine on etape, from 0 to 7. The constructor declares
 * the drags and which props answer the pointer at each step; actualiserImg runs every tick, writes
 * the step's messages and watches the animations. Drops lead to steps 1, 3 and 4, the stopwatch's
 * release to 7, and the tick itself to 2, 5 and 6. The tests are separate ifs in rising order, so
 * a step reached in one block is already handled by the next in the same tick.
 */
#include "activities/AC507_EtatsolLiq/EcranCongelation.h"
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "activities/AC507_EtatsolLiq/Versement.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// The index is the minute. Entries 4 to 8 are the plateau at 0 °C, the same minutes in which
// actualiserImg lets the tube freeze, so the two must be changed together.
const Releves kReleves = {u"15"_s, u"10"_s, u"06"_s, u"02"_s, u"00"_s,   u"00"_s,
                          u"00"_s, u"00"_s, u"00"_s, u"- 02"_s, u"- 04"_s, u"-06"_s};

// The pouring point and the return step are matched: ten ticks of (-6, 10) bring the bottle from
// (160, 170) to exactly (100, 270). Moving either point calls for a new step.
const QPointF kBouteille(100, 270), kBouteilleVerse(160, 170);
const QPointF kTube(235, 265), kTubeDansBecher(365, 255);
const QPointF kThermometre(535, 285);
// The bottle is put back 6 px left and 10 px down a tick.
const QPointF kRetourBouteille(-6, 10);

}

// The stopwatch holds a reference to this screen's etape and writes 7 into it on release, which
// starts the count in actualiserImg.
EcranCongelation::EcranCongelation(AC507_EtatsolLiq& a) : Ecran(a), chrono(*this, etape, 7, kReleves)
{
    description.texteBulle = {u"definition01"_s, QString(), u"definition02"_s};
    using enum EventType;
    using E = EcranCongelation;
    using A = AC507_EtatsolLiq;

    // The home point (100, 270) fails both bounds, so a bottle pressed and let go in place does
    // not pour, while the pouring point (160, 170) meets them.
    Deplacement& bouteille = deplacement(
        {.chemin = u"bouteille"_s,
         .rectangle = QRectF(60, 130, 140, 150),
         .zones = {{.cible = u"versement"_s,
                    .bornes = [](double x, double y) { return x > 120 && y < 250; },
                    .point = kBouteilleVerse,
                    .effet = [this] {
                        bouteille_()->play();
                        etape = 1;
                    }}},
         .maison = kBouteille,
         .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
         .auRetour = [](Prop& p) { p.gotoAndStop(1); }});
    Deplacement& tube = deplacement(
        {.chemin = u"tube"_s,
         .partie = u"fond"_s,
         .rectangle = QRectF(230, 150, 150, 120),
         .zones = {{.cible = u"becherD"_s,
                    .bornes = [](double x, double y) { return x > 330 && y < 260; },
                    .point = kTubeDansBecher,
                    .effet = [this] {
                        tube_()->gotoAndStop(1);
                        etape = 3;
                    }}},
         .maison = kTube,
         .aLaPression = [](Prop& p) { p.gotoAndStop(2); },
         .auRetour = [](Prop& p) { p.gotoAndStop(1); }});
    // The thermometer always goes back to the bench; dropped over the tube,
    // the one in the tube shows instead.
    Deplacement& thermometre = deplacement(
        {.chemin = u"thermometre"_s,
         .partie = u"bout"_s,
         .rectangle = QRectF(340, 150, 200, 100),
         .zones = {{.cible = u"becherD"_s,
                    .bornes = [](double x, double y) { return x < 410 && y < 250; },
                    .point = kThermometre,
                    .effet = [this] {
                        // The thermometer in the tube is a separate prop, a child of the beaker's
                        // tube. The bench one is hidden as the other appears, so the pupil sees a
                        // single thermometer.
                        PropRef t = prop(u"thermometre"_s);
                        t->gotoAndStop(1);
                        t->setVisible(false);
                        prop(u"becherD.tube.thermometre"_s)->setVisible(true);
                        etape = 4;
                    }}},
         .maison = kThermometre,
         .aLaPression = [](Prop& p) { p.gotoAndStop(3); },
         .auRetour = [this](Prop& p) {
             p.gotoAndStop(1);
             prop(u"becherD.tube.thermometre"_s)->setVisible(false);
         }});

    // The stopwatch has three rows: the first covers steps 4 and 6 without handlers, the next two
    // add the handlers of each step. Step 5 is in none of them, so the pointer cannot disturb the
    // zoom.
    vivants_
        .ligne(u"bouteille"_s, aEtapes({0}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &bouteille, &Deplacement::presser}})
        .ligne(u"tube"_s, aEtapes({2}),
               {{Over, &a, &A::montrerMain}, {Out, &a, &A::masquerMain}, {Press, &tube, &Deplacement::presser}})
        .ligne(u"thermometre"_s, aEtapes({3}),
               {{Over, this, &E::montrerMainThermo}, {Press, &thermometre, &Deplacement::presser}})
        .ligne(u"chronometre"_s, aEtapes({4, 6}), {})
        .ligne(u"chronometre"_s, aEtapes({4}), {{Over, &chrono, &Chronometre::prendreChrono}}, Vivacite::gestionnaires)
        .ligne(u"chronometre"_s, aEtapes({6}),
               {{Press, &chrono, &Chronometre::lancerChrono}, {Release, &chrono, &Chronometre::lancerChrono}},
               Vivacite::gestionnaires);
}

void EcranCongelation::initialiserImg()
{
    // The general restore comes first, because the lines after it set the exceptions: the beaker's
    // tube and its thermometer start hidden.
    restaurerTout();
    PropRef tb = prop(u"becherD.tube"_s);
    tb->gotoAndStop(1);
    tb->setVisible(false);
    prop(u"becherD.tube.thermometre"_s)->setVisible(false);
    etape = 0;
    // Must precede the write below, which shows chrono.temperature; after this call it is the
    // reading of minute 0, "15".
    chrono.initialiser();
    ecrire(prop(u"becherD.tube.thermometre.thermometre0.etiquette"_s), chrono.temperature);
}

void EcranCongelation::montrerMainThermo(Event& e) { e.target->gotoAndStop(2); }

void EcranCongelation::actualiserImg(Event&)
{
    if (etape == 0) lignes("message20", vide, "message21", vide);
    if (etape == 1) {
        lignes(vide, vide, vide, vide);
        if (verser(bouteille_(), eauTube_(), kBouteille, kRetourBouteille)) etape = 2;
    }
    if (etape == 2) lignes("message22", vide, vide, vide);
    if (etape == 3) {
        lignes(vide, "message23", vide, vide);
        // The bench tube gives way to the one drawn inside the beaker, which is the one that
        // freezes later.
        tube_()->setVisible(false);
        tubeBecher_()->setVisible(true);
    }
    if (etape == 4) {
        lignes(vide, "message23", vide, vide);
        if (chrono.sorti()) etape = 5;
    }
    if (etape == 5) {
        lignes(vide, vide, vide, vide);
        ecrire(lecture_(), kReleves[0]);
        // With a step of 0 and no final x, the stopwatch grows without being moved sideways.
        if (chrono.zoomer(becher_(), 0, std::nullopt)) {
            etui_()->setVisible(false);
            etape = 6;
        }
    }
    if (etape == 6) lignes("message24", vide, "message25", vide);
    if (etape == 7) {
        if (chrono.temps < 10) lignes("message26", "message27", vide, vide);
        else lignes(vide, "message28", vide, "message94");
        // May add a minute, so the tests below already use the new one, a tick before the dial's
        // label shows it.
        chrono.compterMinutes(lecture_());
        // The water freezes during minutes 4 to 8.
        PropRef t = tubeBecher_();
        // Before minute 4 the water is held liquid on frame 1; after minute 8 the last frame is
        // imposed, even if the animation has not got there.
        if (chrono.temps < 4) t->gotoAndStop(1);
        else if (chrono.temps <= 8) jouerJusquaLaFin(t);
        else t->gotoAndStop(t->totalFrames());
    }
}

}
