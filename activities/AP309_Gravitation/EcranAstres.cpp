/*
 * Runs the seven-step screen by setting it up afresh on every update: actualiserImg picks the
 * picture and text lines for the current step, then its helpers read animation frames to decide
 * what follows. A click on the sling's button sets ctrl1, a click on a cursor sets noCurseur in
 * the behaviour of anim53 or anim55, and the next update acts on them. Holding the ruler button of
 * step 1, 3 or 5 clears that choice. Steps 1 and 2 share the picture anim52, steps 3 and 5 the
 * single burst prop, so each must undo what the other leaves.
 */
#include "activities/AP309_Gravitation/EcranAstres.h"
#include <QPointF>
#include "activities/AP309_Gravitation/Astres.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

namespace {

// Where the bursts show on the stage: the asteroid on the Earth, the normal
// and the powerful shells on the ground.
constexpr QPointF kImpactAsteroide{392, 350};
constexpr QPointF kImpactNormal{428, 299};
constexpr QPointF kImpactPuissant{478, 342};
}

EcranAstres::EcranAstres(CoquilleActivite& a) : EcranRegle(a)
{
    description.avecReset = false;
    description.texteBulle = {u"definition50"_s};
    vivants_.ligne(u"anim52.bouton"_s, aEtapes({1}), {{EventType::Click, this, &EcranAstres::mainLacher}});
}

void EcranAstres::initialiserImg()
{
    restaurer({"boum", "anim51", "anim52", "anim53", "anim54", "anim55", "systSol"});
    lignes("message500", "message501", vide, "message96");
    etape = 0;
    etapeVue();
    ctrl1 = false;
    verrouiller(regle_, 0);
}

// Only records the wish: the hand goes on whirling until fronde() finds it on frame 9, so a click
// on frame 12 takes effect after the hand has gone through 20 and back to 1.
void EcranAstres::mainLacher(Event&)
{
    ctrl1 = true;
    montrerSi(bouton_, false);
}

void EcranAstres::montrer(const PropEcran& image)
{
    for (const PropEcran* p : {&anim51_, &anim52_, &anim53_, &anim54_, &anim55_, &systSol_}) montrerSi(*p, p == &image);
}

void EcranAstres::boum(bool montre, double x, double y)
{
    // Position and frame are written only when they differ, since this runs on every update. With
    // montre false, x and y are ignored and the burst stays where it was, on frame 1.
    PropRef b = boum_();
    if (montre && (b->x() != x || b->y() != y)) b->setPosition(x, y);
    const int image = montre ? kImageBoum : 1;
    if (b->currentFrame() != image) b->gotoAndStop(image);
}

void EcranAstres::actualiserImg(Event&)
{
    suivreEtape();
    // At step 5 the last button waits for the release of the fifth.
    verrouiller(regle_, etape == 5 && tenu(5) ? 4 : static_cast<int>(etape));
    // Steps 3 and 5 are left out because asteroide() and canon() set the burst themselves from the
    // frame their animation has reached.
    if (etape != 3 && etape != 5) boum(false);
    // The animations of the pictures not shown wait where they are.
    if (etape != 1) mainFronde_()->stop();
    if (etape != 3)
        for (const PropEcran* a : {&aster1_, &aster2_, &aster3_}) (*a)()->stop();
    if (etape != 5) canon_()->stop();

    if (etape == 0) {
        lignes("message500", "message501", vide, "message96");
        montrer(anim51_);
    }
    if (etape == 1) {
        lignes("message510", "message511", vide, vide);
        montrer(anim52_);
        fronde();
    }
    if (etape == 2) {
        lignes("message520", "message521", "message522", vide);
        montrer(anim52_);
        frondePose();
    }
    if (etape == 3) {
        lignes("message530", "message531", vide, "message536");
        montrer(anim53_);
        asteroide();
    }
    if (etape == 4) {
        lignes("message540", vide, "message541", vide);
        montrer(anim54_);
        terreLune();
    }
    if (etape == 5) {
        lignes("message550", "message551", vide, vide);
        montrer(anim55_);
        canon();
    }
    if (etape == 6) {
        lignes("message560", "message561", vide, "message94");
        montrer(systSol_);
    }
}

void EcranAstres::fronde()
{
    // frondePose() shows these five in the same picture, so coming back from step 2 must hide them
    // again.
    for (const PropEcran* p : {&rectiligne_, &circulaire_, &force1_, &etiq1_, &etiq2_}) montrerSi(*p, false);
    PropRef main = mainFronde_();
    if (tenu(1)) {
        // Held: the sling whirls in the hand, its button offered.
        aLImage(fronde_, 1);
        montrerSi(fronde_, false);
        ctrl1 = false;
        montrerSi(bouton_, true);
        jouer(main);
        return;
    }
    if (!ctrl1) {
        jouer(main);
        return;
    }
    lignes(vide, "message512", garder, garder);
    // It always leaves the hand at the same point of its circle.
    if (main->currentFrame() == MainFronde::kLacher) main->gotoAndStop(MainFronde::kMainOuverte);
    // Not an else of the test above: the hand sent from 9 to 21 releases the sling in the same
    // update, and later updates find it still on 21 and keep the sling flying up to its last
    // frame.
    if (main->currentFrame() == MainFronde::kMainOuverte) {
        montrerSi(fronde_, true);
        PropRef f = fronde_();
        if (f->currentFrame() < f->totalFrames()) jouer(f);
    }
}

void EcranAstres::frondePose()
{
    // Sets each prop it needs itself, so the picture is the same whether or not the sling was let
    // go at step 1.
    montrerSi(bouton_, false);
    aLImage(fronde_, 10);
    montrerSi(fronde_, true);
    montrerSi(force1_, true);
    aLImage(mainFronde_, 1);
    for (const PropEcran* p : {&rectiligne_, &circulaire_, &etiq1_, &etiq2_}) montrerSi(*p, true);
}

void EcranAstres::asteroide()
{
    auto* passage = anim53_()->behaviourAs<PassageAsteroid>();
    if (!passage) return;
    if (tenu(3)) {
        passage->noCurseur = 0;
        for (const PropEcran* a : {&aster1_, &aster2_, &aster3_}) aLImage(*a, 1);
    } else {
        // With no choice (0) none of these match, and the lines written by actualiserImg for step
        // 3 stay.
        const unsigned n = passage->noCurseur;
        if (n == 1) lignes(garder, garder, vide, "message532");
        if (n == 2) lignes(garder, garder, vide, "message533");
        if (n == 3) lignes(garder, garder, vide, "message534");
    }
    // Only the third course is tested, so the other two never raise the burst. Rewinding aster3 to
    // frame 1 while the button is held also clears it.
    boum(aster3_()->currentFrame() == kImageImpact, kImpactAsteroide.x(), kImpactAsteroide.y());
}

void EcranAstres::terreLune()
{
    aLImage(terre_, 1);
    aLImage(orbiteLune_, kImageOrbite);
    montrerSi(vecteur1_, false);
    montrerSi(vecteur2_, true);
    aLImage(lettre1_, 1);
    montrerSi(lettre1_, false);
    aLImage(lettre2_, 3);
    montrerSi(lettre2_, true);
}

void EcranAstres::canon()
{
    auto* simulation = anim55_()->behaviourAs<SimulationCanon>();
    if (!simulation) return;
    PropRef c = canon_();
    if (tenu(5)) {
        simulation->noCurseur = 0;
        aLImage(canon_, 1);
    } else {
        const unsigned n = simulation->noCurseur;
        if (n == 1) lignes(vide, "message552", vide, vide);
        if (n == 2) lignes(vide, "message553", vide, vide);
        if (n == 3) lignes("message554", "message555", "message556", vide);
        // The three shots lie one after the other on a single timeline: without the stop on 19 the
        // normal shot would run on into the powerful one at 20, and that one from 39 into the
        // orbit at 40. The orbit loops from 180 back to 60, so its opening frames 40 to 59 play
        // once for each shot.
        const int f = c->currentFrame();
        if (f == SimulationCanon::kFinNormal || f == SimulationCanon::kFinPuissant) c->stop();
        if (f == SimulationCanon::kFinTour) {
            // Round the Earth again and again, its path drawn from the second lap.
            c->gotoAndPlay(SimulationCanon::kTourOrbite);
            montrerSi(trajObus_, true);
        }
    }
    // Read again, since the code above may have moved the cannon to frame 1 or 60. The normal
    // shell bursts on cannon frame 10, the same number as the burst's own frame, the powerful one
    // on 38; on any other frame the burst is off, so it is gone when the shot stops on 19 or 39.
    const int f = c->currentFrame();
    if (f == kImageBoum) boum(true, kImpactNormal.x(), kImpactNormal.y());
    else if (f == 38) boum(true, kImpactPuissant.x(), kImpactPuissant.y());
    else boum(false);
}

}
