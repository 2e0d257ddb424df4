/*
 * Drives the screen from `etape` alone: each update writes the panel lines for the current step,
 * then puts the loudspeaker chain, the models and the state label in the matching condition. Step
 * 1 runs the chain as a relay, each element starting the next one from its own frame position.
 * Steps 2 to 4 share one path through `modele`, which first puts the chain to rest. Updates can be
 * repeated for the same step, since playing, frames and visibility are tested before they are
 * changed.
 */
#include "activities/AP411_VitSon/EcranModeles.h"
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

namespace {
// The order is that of the relay: entry n starts entry n + 1, so moving a name changes the path of
// the vibration.
const QString kChaine[] = {
    u"expliVitSon.mol10"_s, u"expliVitSon.mol11"_s, u"expliVitSon.mol12"_s, u"expliVitSon.mol13"_s,
    u"expliVitSon.mol14"_s, u"expliVitSon.mol15"_s, u"expliVitSon.mol16"_s, u"expliVitSon.mol17"_s,
    u"expliVitSon.mol18"_s, u"expliVitSon.mol19"_s, u"expliVitSon.mol20"_s, u"expliVitSon.mol21"_s,
    u"expliVitSon.mol22"_s, u"expliVitSon.mol23"_s, u"expliVitSon.mol24"_s, u"expliVitSon.mol25"_s,
    u"expliVitSon.mol26"_s, u"expliVitSon.mol27"_s, u"expliVitSon.mol28"_s, u"expliVitSon.mol29"_s};
// Entry i belongs to step i + 2, the same order as `kImageEtat`.
const QString kModeles[] = {u"animMolGaz"_s, u"animMolLiq"_s, u"animMolSol"_s};
constexpr double kXModele = 320, kYModele = 285;
constexpr double kXElement = 120, kYElement = 270;
// etat's frames: 1 solid, 2 liquid, 3 gas.
constexpr int kImageEtat[] = {3, 2, 1};

void montrer(const PropRef& p, bool v)
{
    if (p->visible() != v) p->setVisible(v);
}
}

EcranModeles::EcranModeles(CoquilleActivite& a)
    : Ecran(a), chaine_(propsEcran(*this, kChaine)), modeles_(propsEcran(*this, kModeles))
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.avecReset = false;
    description.texteBulle = {u"definition50"_s};
    // etape = the ruler's frame - 1, on every tick.
    regle({.chemin = u"regle"_s});
}

void EcranModeles::initialiserImg()
{
    cacherTableau(activite);
    hp_()->gotoAndStop(1);
    retenirChaine();
    // The models share one position, so they would overlap if more than one were visible.
    for (const PropEcran& m : modeles_) {
        m()->setPosition(kXModele, kYModele);
        m()->setVisible(false);
    }
    PropRef e = element_();
    etat_()->stop();
    e->child(u"smiley"_s)->setVisible(false);
    e->setPosition(kXElement, kYElement);
    e->setVisible(false);
    etape = 0;
    lignes(vide, "message60", vide, "message99");
}

void EcranModeles::retenirChaine()
{
    // Stops a molecule only when it is on frame 1. One caught in mid-movement plays on, and a
    // later call stops it once it is found there again, so the chain comes to rest without a jump.
    for (const PropEcran& m : chaine_)
        if (m()->currentFrame() == 1 && m()->isPlaying()) m()->stop();
}

void EcranModeles::chaineAuRepos()
{
    montrer(expli_(), false);
    hp_()->gotoAndStop(1);
    retenirChaine();
}

void EcranModeles::montrerModele(unsigned s)
{
    // Step 3, for example, matches i = 1 and shows the liquid while the two others are hidden.
    for (unsigned i = 0; i < 3; ++i) montrer(modeles_[i](), s == i + 2);
}

void EcranModeles::montrerEtat(int image)
{
    PropRef etat = etat_();
    if (etat->currentFrame() != image) etat->gotoAndStop(image);
    montrer(element_(), true);
}

void EcranModeles::actualiserImg(Event&)
{
    if (etape == 0) {
        lignes(vide, "message60", vide, "message99");
        chaineAuRepos();
        montrerModele(0);
    }
    if (etape == 1) {
        lignes("message61", "message62", "message63", vide);
        montrer(expli_(), true);
        PropRef hp = hp_();
        if (!hp->isPlaying()) hp->play();
        if (hp->currentFrame() == kImageRelais && !chaine_[0]()->isPlaying()) chaine_[0]()->play();
        // Ends at the last molecule but one, as the last has no successor to start. The test on
        // `isPlaying` leaves a molecule that is already moving alone.
        for (int n = 0; n + 1 < kMolecules; ++n)
            if (chaine_[n]()->currentFrame() == kImageRelais && !chaine_[n + 1]()->isPlaying()) chaine_[n + 1]()->play();
        montrerModele(1);
    }
    if (etape == 2) {
        lignes(vide, "message64", "message65", vide);
        modele(2);
    }
    if (etape == 3) {
        lignes(vide, "message64", "message66", vide);
        modele(3);
    }
    if (etape == 4) {
        lignes(vide, "message64", "message67", "message95");
        modele(4);
    }
}

void EcranModeles::modele(unsigned s)
{
    chaineAuRepos();
    montrerModele(s);
    // `s` must be 2, 3 or 4. Step 2 reads entry 0, frame 3 for gas; step 4 reads entry 2, frame 1
    // for solid. A smaller `s` would wrap round, being unsigned, and index outside the table.
    montrerEtat(kImageEtat[s - 2]);
}

}
