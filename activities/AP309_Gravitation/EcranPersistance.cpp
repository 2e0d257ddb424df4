/*
 * Runs the six steps on motion that lasts or is slowed: the pitch and the planet together at 0,
 * the bench at 1 and 2, a picture alone at 3, the planet alone at 4 and 5. Each update shows the
 * props of the current step and hides the others, then reads frames to choose the texts and to
 * stop what has finished. On the bench, pointing at the hand resets the trial and releasing over
 * it starts the ball; banc() learns of the push only from the frame of paillasse0_.
 */
#include "activities/AP309_Gravitation/EcranPersistance.h"
#include "activities/AP309_Gravitation/Astres.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

namespace {

// The Sun and the planet alone, from step 4.
constexpr double kXPlanete = 176;
constexpr double kYPlanete = 200;
}

EcranPersistance::EcranPersistance(CoquilleActivite& a) : EcranRegle(a)
{
    description.avecReset = false;
    description.texteBulle = {u"definition60"_s, u"definition61"_s, u"definition62"_s};
    // Live at every step, but the hand is shown only by banc(), at steps 1 and 2.
    vivants_.ligne(u"mainPousse"_s, [] { return true; },
                   {{EventType::Over, this, &EcranPersistance::avantPousser},
                    {EventType::Release, this, &EcranPersistance::pousserBille}});
}

// Also called from actualiserImg at step 0 while the button counts as held, so it has to leave the
// screen complete and the ruler reset.
void EcranPersistance::initialiserImg()
{
    restaurer({"boum", "anim601", "anim602", "paillasse", "mainPousse", "anim63"});
    anim601_()->play();
    lignes("message600", "message601", "message602", "message96");
    etape = 0;
    etapeVue();
    if (PropRef b = regle_.bouton(0))
        if (auto* bt = b->behaviourAs<BtRegle>()) bt->ctrlUP = true;
    regle_.remettre();
    verrouiller(regle_, 0);
}

void EcranPersistance::avantPousser(Event&)
{
    // Hand, ball and bench go back together, so that each push starts from rest even if the last
    // roll had not ended.
    aLImage(mainPousse_, 1);
    aLImage(bille_, 1);
    aLImage(paillasse0_, 1);
}

void EcranPersistance::pousserBille(Event&)
{
    aLImage(mainPousse_, 2);
    bille_()->play();
    paillasse0_()->play();
}

void EcranPersistance::seulement(const PropEcran& image)
{
    for (const PropEcran* p : {&anim601_, &anim602_, &paillasse_, &mainPousse_, &anim63_}) montrerSi(*p, p == &image);
}

void EcranPersistance::actualiserImg(Event&)
{
    suivreEtape();
    verrouiller(regle_, static_cast<int>(etape));
    if (etape != 0) anim601_()->stop();

    if (etape == 0) {
        // Each press of its button starts the screen again, once.
        if (tenu(0)) initialiserImg();
        lignes("message600", "message601", "message602", "message96");
        for (const PropEcran* p : {&paillasse_, &mainPousse_, &anim63_}) montrerSi(*p, false);
        montrerSi(anim601_, true);
        montrerSi(anim602_, true);
        jouer(rotationPlanet_());
        PropRef foot = anim601_();
        if (foot->currentFrame() == foot->totalFrames()) foot->stop();
    }
    if (etape == 1) banc(1);
    if (etape == 2) banc(2);
    if (etape == 3) {
        lignes("message630", "message631", "message632", "message633");
        seulement(anim63_);
        aLImage(paillasse_, 2);
    }
    if (etape == 4) {
        lignes("message640", vide, "message641", vide);
        seulement(anim602_);
        if (anim602_()->x() != kXPlanete || anim602_()->y() != kYPlanete) anim602_()->setPosition(kXPlanete, kYPlanete);
        aLImage(paillasse_, 2);
        jouer(rotationPlanet_());
    }
    if (etape == 5) {
        // The fourth line is kept because message94 is written in a single update, when the fall
        // begins; clearing it here would wipe it on the next one.
        lignes("message640", vide, "message651", garder);
        seulement(anim602_);
        if (anim602_()->x() != kXPlanete || anim602_()->y() != kYPlanete) anim602_()->setPosition(kXPlanete, kYPlanete);
        aLImage(paillasse_, 2);
        // Once released, the planet finishes its lap before falling: let go on frame 12, it runs
        // on to 39, then jumps to 41 and so skips frame 40, which would send it back to 1. The
        // fall, 41 to 51, never meets 39 again, so it is started once.
        PropRef planete = rotationPlanet_();
        if (tenu(5)) {
            jouer(rotationPlanet_());
        } else if (planete->currentFrame() == RotationPlanet::kDepart) {
            // The air slows it: it leaves its lap, always at the same point.
            planete->gotoAndPlay(RotationPlanet::kChute);
            lignes(garder, garder, garder, "message94");
        }
    }
}

void EcranPersistance::banc(int k)
{
    for (const PropEcran* p : {&anim601_, &anim602_, &anim63_}) montrerSi(*p, false);
    montrerSi(paillasse_, true);
    montrerSi(mainPousse_, true);
    // k serves twice, as the bench picture's frame and as the ruler button tested below: banc(2)
    // shows frame 2 and waits on button 2.
    if (paillasse_()->currentFrame() != k) paillasse_()->gotoAndStop(k);
    PropRef p0 = paillasse0_();
    // Frame 1 means not pushed yet, so the question shows; on any later frame the result does, and
    // it stays after the roll because paillasse0_ rests on its last frame.
    if (p0->currentFrame() == 1) {
        if (k == 1) lignes("message610", "message611", vide, vide);
        else lignes("message620", "message621", vide, vide);
    } else {
        lignes(vide, "message65", "message66", garder);
    }
    if (tenu(k)) {
        // Held: the ball waits at its start.
        aLImage(paillasse0_, 1);
        aLImage(bille_, 1);
        aLImage(mainPousse_, 1);
    }
    // End of the roll: the hand is ready again while paillasse0_ keeps its last frame, until the
    // pointer comes over the hand or the button is held.
    if (p0->currentFrame() == p0->totalFrames()) {
        p0->stop();
        bille_()->stop();
        aLImage(mainPousse_, 1);
    }
}

}
