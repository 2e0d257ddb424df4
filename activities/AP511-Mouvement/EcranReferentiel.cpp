/*
 * Stages the scene from the step number alone: the ruler registered in the constructor drives
 * etape, and actualiserImg derives the screen, the messages and the point of view from it on every
 * tick. For steps 1 to 4, vuDuSol sets either the balloons or the landscape in motion and holds
 * the other on frame 1. ctrl gathers the steps shown, in whatever order they are chosen.
 */
#include "activities/AP511-Mouvement/EcranReferentiel.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

namespace {
void bulleReferentiel(DescriptionEcran& d)
{
    d.avecReset = false;
    d.ecranSuivant = 4;
    d.texteBulle = {u"definition21"_s, u"definition22"_s};
}
}

EcranReferentiel::EcranReferentiel(CoquilleActivite& a) : Ecran(a)
{
    bulleReferentiel(description);
    // The ruler's buttons act on the click; the step is its frame minus 1.
    regle({.chemin = u"regle"_s});
}

void EcranReferentiel::initialiserImg()
{
    for (bool& c : ctrl) c = false;
    etape = 0;
    lignes("message99", vide, vide, vide);
}

void EcranReferentiel::montrer(const PropEcran& p, bool v)
{
    if (p->visible() != v) p->setVisible(v);
}

// Runs on every tick of a step, so play() is given only to a prop at rest. ballons_ serves the
// view from the ground, ballonA_ and ballonB_ the other view; one set is hidden when the other
// shows.
void EcranReferentiel::vuDuSol(bool sol)
{
    PropRef paysage = paysage_();
    PropRef ballons = ballons_();
    if (sol) {
        paysage->gotoAndStop(1);
        if (!ballons->isPlaying()) ballons->play();
    } else {
        if (!paysage->isPlaying()) paysage->play();
        ballons->gotoAndStop(1);
    }
    montrer(ballons_, sol);
    montrer(observateur_, sol);
    montrer(ballonA_, !sol);
    montrer(ballonB_, !sol);
    for (const PropEcran& r : randonneurs_) montrer(r, !sol);
}

void EcranReferentiel::actualiserImg(Event&)
{
    // Back to step 0: screen 2 entered again, its set-up clearing the steps
    // seen; from step 1 on, the scene of screen 3.
    if (etape == 0) {
        if (ecranCourant() != 2) quitterVers(2);
        lignes("message99", vide, vide, vide);
    }
    if (etape >= 1 && ecranCourant() != 3) quitterVers(3);
    if (etape == 1) {
        lignes("message30", "message311", "message33", garder);
        ctrl[0] = true;
        vuDuSol(true);
    }
    if (etape == 2) {
        lignes("message312", "message350", "message351", garder);
        ctrl[1] = true;
        vuDuSol(true);
    }
    if (etape == 3) {
        lignes("message30", "message321", "message33", garder);
        ctrl[2] = true;
        vuDuSol(false);
    }
    if (etape == 4) {
        lignes("message322", "message350", "message352", garder);
        ctrl[3] = true;
        vuDuSol(false);
    }
    // Comes after the step blocks so that the last step seen brings message94 on the same tick:
    // with 1, 2 and 4 done, choosing 3 sets ctrl[2] above and passes here.
    if (ctrl[0] && ctrl[1] && ctrl[2] && ctrl[3]) lignes(garder, garder, garder, "message94");
}

EcranScene::EcranScene(CoquilleActivite& a) : Ecran(a)
{
    bulleReferentiel(description);
    description.ecranBoucle = 2;
    description.ecranReset = 2;
}

void EcranScene::valeursEntree()
{
    for (const char* c : {"paysage", "ballonA", "ballonB", "ballons.ballonA", "ballons.ballonB"})
        prop(QString::fromUtf8(c))->gotoAndStop(1);
}

}
