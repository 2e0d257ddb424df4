/*
 * Turns the position of a dragged stand into a lean of key and magnet, and moves screens 3 and 4
 * through their steps from it. The base class owns the drag, the index nombreImg and the reset,
 * while the two derived screens choose the rail and the texts. An update calls deviation() first,
 * because the step tests after it read the index it computes. Handlers do little beyond changing a
 * frame, a step or a timer, and the next update draws the result. initialiserPotences() has to run
 * on entry, before the first update, so that step and label cache start clean.
 */
#include "activities/AP309_Gravitation/EcranPotences.h"
#include <algorithm>
#include "framework/controls/GravitMassDist.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Helpers.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

// ---------------------------------------------------------------- both screens

EcranPotence::EcranPotence(CoquilleActivite& a, int decalage) : Ecran(a), decalage_(decalage)
{
    // Shared by both screens, since the base constructor sets it. The empty QString holds a place
    // in the list between the general definitions and definition33.
    description.texteBulle = {u"definition30"_s, u"definition31"_s, u"definition32"_s, QString(), u"definition33"_s};
}

// Returns the drag by reference so that the derived constructors can hook its presser to a Press
// row. The callback is captured by value, so it outlives the argument it came from.
Deplacement& EcranPotence::glissiere(const QRectF& rail, std::function<void()> auLacher)
{
    return deplacement({.chemin = u"potenceDroite"_s,
                        .rectangle = rail,
                        .resteOuLache = true,
                        .aLaPression = [](Prop& p) { p.gotoAndStop(3); },
                        .auRetour = [auLacher](Prop& p) {
                            p.gotoAndStop(1);
                            // The rails of screen 4 and the long rail of screen 3 pass no
                            // callback, and calling an empty std::function would throw.
                            if (auLacher) auLacher();
                        }});
}

void EcranPotence::montrerMain(Event&)
{
    PropRef p = potence_();
    // Tested against frame 1 because frame 3 is the gripped stand: a pointer passing over it
    // during the drag must not put it back on frame 2.
    if (p->currentFrame() == 1) p->gotoAndStop(2);
}

void EcranPotence::initialiserPotences()
{
    restaurer({"paillasse", "clePotence", "potenceDroite", "etiquetImg"});
    etape = 0;
    // Forces the next deviation() to write the label even if the index equals the one written
    // last, 0 after 0 for instance.
    ecritValide_ = false;
}

// Runs on every update of step 2 on screen 4, so the position is written only when it differs. It
// leaves nombreImg and the label as they were; a call to deviation() has to follow to bring them
// into line.
void EcranPotence::remettrePotences()
{
    PropRef p = potence_();
    p->gotoAndStop(1);
    if (p->x() != kXDepart || p->y() != kYRail) p->setPosition(kXDepart, kYRail);
    aimant_()->gotoAndStop(1);
    cle_()->gotoAndStop(1);
}

void EcranPotence::deviation()
{
    // One unit of index is 10 px of travel from x 465. At x 405 the travel gives 6, hence index 6
    // on screen 4 but 0 on screen 3, where 6 is taken off. At the start screen 3 has index -6, and
    // the step tests rely on such values being below 1.
    nombreImg = static_cast<int>(roundHalfUp((kXDepart - potence_()->x()) / 10)) - decalage_;
    // The text is rewritten only for a new index or after a reset, so a stand at rest costs no
    // label change.
    if (!ecritValide_ || ecrit_ != nombreImg) {
        etiquetImg_()->setText(QString::number(nombreImg));
        ecrit_ = nombreImg;
        ecritValide_ = true;
    }
    // Frames count from 1, so an index of 0 or less rests on frame 1; -6 gives 1, 4 gives 4, and
    // anything over 11 is held at 11.
    const int image = nombreImg > 0 ? std::min(nombreImg, kImagesAimant) : 1;
    cle_()->gotoAndStop(image);
    aimant_()->gotoAndStop(image);
}

// ---------------------------------------------------------------- screen 3

EcranAimant::EcranAimant(CoquilleActivite& a) : EcranPotence(a, 6)
{
    description.etiquetteSuite = u"Poursuivre l'activité"_s;
    using enum EventType;
    // Released at step 1, the stand starts the wait of two seconds.
    Deplacement& court = glissiere(kZonGlisse1, [this] {
        // The step is read at the release, not when the rail is built. An update during the drag
        // can have moved the step from 0 to 1, and the release then starts the wait; a release
        // still at step 0 starts nothing.
        if (etape == 1) minuteur();
    });
    Deplacement& long_ = glissiere(kZonGlisse2);
    // The two Press rows have opposite conditions, so one press starts one drag: the short rail
    // before step 2, the long one from step 2 on. The cast to the base is there to match the type
    // of the base class's member function.
    vivants_.ligne(u"potenceDroite"_s, [] { return true; }, {{Over, static_cast<EcranPotence*>(this), &EcranPotence::montrerMain}})
        .ligne(u"potenceDroite"_s, [this] { return etape < 2; }, {{Press, &court, &Deplacement::presser}},
               Vivacite::gestionnaires)
        .ligne(u"potenceDroite"_s, [this] { return etape >= 2; }, {{Press, &long_, &Deplacement::presser}},
               Vivacite::gestionnaires);
}

void EcranAimant::initialiserImg()
{
    initialiserPotences();
    // Left true from an earlier visit, it would carry step 1 straight into step 2 without the
    // wait.
    actionFin = false;
}

void EcranAimant::actualiserImg(Event&)
{
    // The step blocks below are separate tests, not an else chain, so a step entered in one block
    // is already handled by the next in the same update. Index 1 to 4 opens step 1, about x 395
    // down to x 365; an index of 5 leaves step 0 as it is.
    deviation();
    if (etape == 0) {
        lignes("message30", vide, "message31", "message32");
        // Near the key without touching it.
        if (nombreImg > 0 && nombreImg < 5) etape = 1;
    }
    if (etape == 1) {
        lignes("message33", vide, vide, vide);
        if (actionFin) {
            // garder leaves message33 standing beside the new line. The block is not run again
            // once the step is 2, so both texts stay until the index passes 5.
            lignes(garder, garder, "message34", garder);
            etape = 2;
        }
    }
    // Index 6 needs about x 345 (12 - 6), beyond the short rail that ends at 360, so this text
    // waits for the long rail. Moving the stand back does not remove it.
    if (etape == 2 && nombreImg > 5) lignes(vide, "message35", vide, "message93");
}

// ---------------------------------------------------------------- screen 4

EcranAimantLourd::EcranAimantLourd(CoquilleActivite& a) : EcranPotence(a, 0)
{
    description.ecranReset = 3;
    using enum EventType;
    Deplacement& court = glissiere(kZonGlisse1);
    vivants_.ligne(u"potenceDroite"_s, [] { return true; }, {{Over, static_cast<EcranPotence*>(this), &EcranPotence::montrerMain}})
        .ligne(u"potenceDroite"_s, [] { return true; }, {{Press, &court, &Deplacement::presser}}, Vivacite::gestionnaires)
        .ligne(u"bt_Explic"_s, aEtapes({1}), {{Press, this, &EcranAimantLourd::expliqInteraction}});
}

void EcranAimantLourd::initialiserImg()
{
    initialiserPotences();
    restaurer({"bt_Explic", "anim_MD"});
    // Both flags must start false, or step 2 would show message94 before the demonstration has
    // been used.
    ctrl1 = false;
    ctrl2 = false;
}

// The result can be null when the prop does not carry that behaviour, which is why step 2 tests it
// before reading the modes.
GravitMassDist* EcranAimantLourd::demonstration() const { return animMD_()->behaviourAs<GravitMassDist>(); }

// Changes the step and nothing else; the next update hides the button, puts the stand back and
// shows the demonstration.
void EcranAimantLourd::expliqInteraction(Event&) { etape = 2; }

void EcranAimantLourd::actualiserImg(Event&)
{
    deviation();
    if (etape == 0) {
        lignes("message40", vide, "message41", vide);
        // With nothing taken off the index, 6 is reached at about x 405, well within the short
        // rail.
        if (nombreImg > 5) etape = 1;
    }
    if (etape == 1) {
        lignes("message42", "message43", vide, "message44");
        if (!explic_()->visible()) explic_()->setVisible(true);
    }
    if (etape == 2) {
        if (explic_()->visible()) explic_()->setVisible(false);
        // The stand stays at its start whatever the pupil does with it.
        remettrePotences();
        // The call at the top of the update read the stand where the pupil had dragged it. Now
        // that it is back at x 465, a second call brings nombreImg and the label to 0 and the key
        // to frame 1; without it they would show the old deflection until the next update.
        deviation();
        if (!animMD_()->visible()) animMD_()->setVisible(true);
        const GravitMassDist* d = demonstration();
        const char* ligne3 = vide;
        if (d && d->ctrlDistance) {
            ligne3 = "message47";
            ctrl1 = true;
        }
        // Tested after the distance, so message46 wins if both modes are on in one update. The
        // line follows the current mode, whereas ctrl1 and ctrl2 stay set: message94 appears once
        // both modes have been seen, in either order.
        if (d && d->ctrlMasse) {
            ligne3 = "message46";
            ctrl2 = true;
        }
        lignes("message45", vide, ligne3, ctrl1 && ctrl2 ? "message94" : vide);
    }
}

}
