/*
 * Carries a tube from one beaker to another, then runs a stopwatch, with the step counter etape
 * deciding what responds and what is drawn. The constructor registers the drag and the table of
 * props that are live at given steps, and initialiserImg goes back to step 0. Afterwards the drop
 * effect and the tick handler actualiserImg move the step on. This class sets steps 0 to 3 itself
 * and hands etape and the number 4 to the stopwatch.
 */
#include "activities/AC507_EtatsolLiq/EcranFusion.h"
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "framework/shell/Glissement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// Twelve texts, index 0 being the reading before timing starts. Indices 3 to 7 all hold "00", the
// plateau.
const Releves kReleves = {u"- 06"_s, u"- 04"_s, u"- 01"_s, u"00"_s, u"00"_s, u"00"_s,
                          u"00"_s,   u"00"_s,   u"02"_s,   u"05"_s, u"10"_s, u"18"_s};

// Both the home of the dragged tube and the point given to its drop zone, so the hidden tube is
// already at home after a successful drop.
const QPointF kTubeGlace(390, 310);
// The stopwatch moves 20 px left a tick while it grows, and ends at x 350.
constexpr double kPasChrono = -20, kChronoFinal = 350;
// Carried to the left of this x, the tube is no longer in the cooling mixture.
constexpr double kSortieMelange = 380;

const char* const kThermometres[] = {"becherG.tube.thermometre.thermometre0.etiquette",
                                     "becherD.tube.thermometre.thermometre0.etiquette",
                                     "tubeGlace.thermometre.thermometre0.etiquette"};

}

EcranFusion::EcranFusion(AC507_EtatsolLiq& a) : Ecran(a), chrono(*this, etape, 4, kReleves)
{
    description.texteBulle = {u"definition01"_s, QString(), u"definition02"_s};
    using enum EventType;
    using E = EcranFusion;

    // Dropped left of x 300 the tube goes into the hot beaker; elsewhere back
    // into the cooling mixture, standing as it was.
    Deplacement& tube = deplacement(
        {.chemin = u"tubeGlace"_s,
         .zones = {{.cible = u"becherG"_s,
                    .bornes = [](double x, double) { return x < 300; },
                    .point = kTubeGlace,
                    .effet = [this] {
                        // The dragged tube is swapped for the one drawn inside the hot beaker. A
                        // drop at x 299 gets here, one at x 300 goes home.
                        tubeChaud_()->setVisible(true);
                        thermoChaud_()->setVisible(true);
                        tubeGlace_()->setVisible(false);
                        becherG_()->gotoAndStop(3);
                        etape = 1;
                    }}},
         .maison = kTubeGlace,
         .auRetour = [this](Prop& p) {
             // Undoes prendreTubeGlace, which ran when the pointer came over the tube.
             tubeFroid_()->setVisible(true);
             prop(u"becherD.tube.thermometre"_s)->setVisible(false);
             becherG_()->gotoAndStop(2);
             p.gotoAndStop(1);
             prop(u"tubeGlace.thermometre"_s)->gotoAndStop(1);
         }});

    // The stopwatch has one row for both its steps and then one row of handlers for each, because
    // the same prop answers differently: taken out at step 1, started at step 3.
    vivants_.ligne(u"tubeGlace"_s, aEtapes({0}), {{Over, this, &E::prendreTubeGlace}, {Press, &tube, &Deplacement::presser}})
        .ligne(u"chronometre"_s, aEtapes({1, 3}), {})
        .ligne(u"chronometre"_s, aEtapes({1}), {{Over, &chrono, &Chronometre::prendreChrono}}, Vivacite::gestionnaires)
        .ligne(u"chronometre"_s, aEtapes({3}),
               {{Press, &chrono, &Chronometre::lancerChrono}, {Release, &chrono, &Chronometre::lancerChrono}},
               Vivacite::gestionnaires);
}

void EcranFusion::initialiserImg()
{
    restaurerTout();
    etape = 0;
    // Must precede the last loop, which copies chrono.temperature into the three labels.
    chrono.initialiser();
    // Both tubes frozen, the one in the hot beaker hidden until the tube is carried there.
    for (const QString& t : {u"becherG.tube"_s, u"becherD.tube"_s}) {
        PropRef tube = prop(t);
        tube->gotoAndStop(tube->totalFrames());
    }
    prop(u"becherG.tube"_s)->setVisible(false);
    prop(u"becherG.tube.thermometre"_s)->setVisible(false);
    prop(u"becherD.tube.thermometre"_s)->setVisible(false);
    for (const char* t : kThermometres) ecrire(prop(QString::fromLatin1(t)), chrono.temperature);
}

void EcranFusion::prendreTubeGlace(Event& e)
{
    e.target->gotoAndStop(2);
    prop(u"tubeGlace.thermometre"_s)->gotoAndStop(2);
    tubeFroid_()->setVisible(false);
}

// The steps are tested in rising order without else, so a step reached in one block is handled by
// the next block in the same tick.
void EcranFusion::actualiserImg(Event&)
{
    if (etape == 0) {
        // At rest the tube is at x 390, so the first texts show; at 380 or less the carrying text
        // replaces them.
        if (tubeGlace_()->x() > kSortieMelange) lignes("message30", "message31", vide, "message32");
        else lignes(vide, "message33", vide, vide);
    }
    if (etape == 1) {
        lignes(vide, "message34", vide, vide);
        tubeChaud_()->setVisible(true);
        thermoChaud_()->setVisible(true);
        tubeGlace_()->setVisible(false);
        becherG_()->gotoAndStop(3);
        tubeFroid_()->setVisible(false);
        if (chrono.sorti()) etape = 2;
    }
    if (etape == 2) {
        lignes(vide, vide, vide, vide);
        ecrire(lecture_(), kReleves[0]);
        if (chrono.zoomer(becherG_(), kPasChrono, kChronoFinal)) {
            becherD_()->setVisible(false);
            etape = 3;
        }
    }
    if (etape == 3) lignes("message24", vide, "message25", vide);
    if (etape == 4) {
        if (chrono.temps < 10) lignes("message26", "message27", vide, vide);
        else lignes(vide, "message28", vide, "message94");
        chrono.compterMinutes(lecture_());
        // The ice melts during minutes 4 to 7.
        PropRef t = tubeChaud_();
        // The last frame is solid ice and frame 1 is all melted. Minute 3 still shows the last
        // frame, minutes 4 to 7 step backwards, and from minute 8 frame 1 is forced however far
        // the backward run got.
        if (chrono.temps < 4) t->gotoAndStop(t->totalFrames());
        else if (chrono.temps <= 7) reculerJusquaDebut(t);
        else t->gotoAndStop(1);
    }
}

}
