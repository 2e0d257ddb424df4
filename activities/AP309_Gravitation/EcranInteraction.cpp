/*
 * Shows one of four pictures according to the ruler's step and, on every update, sets its text
 * lines and animations again from that step and from whether the step's button has been released.
 * Steps 1 and 2 have a helper each, which holds the picture in a fixed pose until the release and
 * then lets it run. No state is kept here apart from the step; the progress of an animation is
 * read from its current frame.
 */
#include "activities/AP309_Gravitation/EcranInteraction.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

EcranInteraction::EcranInteraction(CoquilleActivite& a) : Ecran(a), regle_(regle({.chemin = u"regle"_s}))
{
    description.avecReset = false;
    description.texteBulle = {u"definition21"_s, u"definition22"_s};
}

void EcranInteraction::initialiserImg()
{
    restaurer({"portraitSavant", "objetTombe", "terreLune", "systSol"});
    etape = 0;
}

void EcranInteraction::montrer(const PropEcran& image)
{
    for (const PropEcran* p : {&portrait_, &objetTombe_, &terreLune_, &systSol_}) {
        const bool v = p == &image;
        if ((*p)()->visible() != v) (*p)()->setVisible(v);
    }
}

void EcranInteraction::actualiserImg(Event&)
{
    // The animations of the pictures not shown wait where they are.
    if (etape != 1) objetTombe_()->stop();
    if (etape != 2) {
        orbiteLune_()->stop();
        terre_()->stop();
    }

    if (etape == 0) {
        lignes("message20", vide, "message96", vide);
        montrer(portrait_);
    }
    if (etape == 1) {
        lignes(vide, "message21", vide, vide);
        montrer(objetTombe_);
        billeTombe();
    }
    if (etape == 2) {
        lignes("message221", "message222", "message223", vide);
        montrer(terreLune_);
        terreLune();
    }
    if (etape == 3) {
        lignes("message231", "message232", vide, "message94");
        montrer(systSol_);
    }
}

void EcranInteraction::billeTombe()
{
    // Three cases by frame: not released, both clips sit on frame 1; released and short of the
    // last frame, the hand's clip plays; on the last frame it stops and the ball goes to its own
    // last frame. The end pose is set again on each update, until the button is held once more.
    PropRef main = objetTombe_();
    if (!regle_.relache(1)) {
        // Held: the ball in the hand.
        main->gotoAndStop(1);
        bille0_()->gotoAndStop(1);
    } else if (main->currentFrame() < main->totalFrames()) {
        if (!main->isPlaying()) main->play();
    } else {
        // Fallen: the ball lies still on the ground.
        main->stop();
        PropRef bille = bille0_();
        bille->gotoAndStop(bille->totalFrames());
    }
}

void EcranInteraction::terreLune()
{
    // One flag drives both halves: the orbit stands on frame 450 exactly while the vectors and
    // letters show, because they are placed for that position of the Moon and would not fit a
    // moving one.
    const bool arret = !regle_.relache(2);
    PropRef orbite = orbiteLune_();
    PropRef terre = terre_();
    if (arret) {
        orbite->gotoAndStop(kImageForces);
        terre->stop();
    } else {
        if (!orbite->isPlaying()) orbite->play();
        if (!terre->isPlaying()) terre->play();
    }
    for (const PropEcran* p : {&vecteur1_, &vecteur2_, &lettre1_, &lettre2_})
        if ((*p)()->visible() != arret) (*p)()->setVisible(arret);
}

}
