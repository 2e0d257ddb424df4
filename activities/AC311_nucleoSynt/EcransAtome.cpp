/*
 * Runs the two atom screens, each redrawn from its current state at every update. On screen 2 that
 * state is the ruler's step, which sets the text, the model's frame and the charge; on screen 3 it
 * is the frame and noBouton of the Atome2 behaviour, which the tiles' handlers change and the
 * screen only reads. The ctrl flags, cleared at set-up, record what has been seen and choose the
 * closing message.
 */
#include "activities/AC311_nucleoSynt/EcransAtome.h"
#include "activities/AC311_nucleoSynt/Classes.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

namespace {

const std::vector<QString> kBulleAtome = {u"definition20"_s, u"definition21"_s, u"definition22"_s, u"definition23"_s,
                                          u"definition24"_s};

// Screen 3: what the chosen element shows on the card and the atom.
struct Element {
    QString legende;
    QString symbole;
    QString nom;
    QString z;
    QString electrons;
    QString chargeNoyau;
    QString chargeElectrons;
    // Electrons to show on the model, the same count as the text in electrons.
    int k;
};

// no is a tile number from 1 to 4 and is not checked here, so the caller must do it: 3 reads entry
// 2, oxygen, while 0 would fall outside the table. The table is static, so the reference stays
// valid after the return.
const Element& element(unsigned no)
{
    static const Element kElements[] = {
        {u"messageAt1"_s, u"H"_s, u"Hydrogène"_s, u"Z = 1"_s, u"1"_s, u"+"_s, u"-"_s, 1},
        {u"messageAt2"_s, u"C"_s, u"Carbone"_s, u"Z = 6"_s, u"6"_s, u"6+"_s, u"6-"_s, 6},
        {u"messageAt3"_s, u"O"_s, u"Oxygène"_s, u"Z = 8"_s, u"8"_s, u"8+"_s, u"8-"_s, 8},
        {u"messageAt4"_s, u"Al"_s, u"Aluminium"_s, u"Z = 13"_s, u"13"_s, u"13+"_s, u"13-"_s, 13},
    };
    return kElements[no - 1];
}

}

// ---------------------------------------------------------------- screen 2

EcranAtome::EcranAtome(CoquilleActivite& a) : Ecran(a)
{
    regle({.chemin = u"regle"_s});
    description.etiquetteSuite = u"Poursuivre l'activité"_s;
    description.avecReset = false;
    description.miseEnPage = MiseEnPage::secondPanneau;
    description.texteBulle = kBulleAtome;
}

void EcranAtome::initialiserImg()
{
    restaurer({"at1", "nano"});
    ctrl1 = ctrl2 = ctrl3 = false;
    etape = 0;
    lignes("message20", vide, vide, "message97");
}

void EcranAtome::actualiserImg(Event&)
{
    static const QString kCarbone = u"6+"_s;
    if (etape == 0) {
        // At step 0 the closing message changes once steps 1, 2 and 3 have each been shown, in any
        // order.
        lignes("message20", vide, vide, ctrl1 && ctrl2 && ctrl3 ? "message93" : "message97");
        at1_.allerA(1);
        at1_.ecrireCharge(QString());
    }
    if (etape == 1) {
        lignes("message210", "message211", "message212", "message213");
        at1_.allerA(2);
        at1_.ecrireCharge(kCarbone);
        ctrl1 = true;
    }
    if (etape == 2) {
        lignes("message220", "message221", "message222", vide);
        at1_.allerA(3);
        at1_.ecrireCharge(QString());
        ctrl2 = true;
    }
    if (etape == 3) {
        lignes("message230", "message231", garder, "message93");
        ligneJointe(3, {"message232\n\n", "message233"});
        at1_.allerA(4);
        at1_.ecrireCharge(QString());
        ctrl3 = true;
    }
    at1_.montrer(6);
    nano_()->setVisible(etape == 3);
}

// ---------------------------------------------------------------- screen 3

EcranElements::EcranElements(CoquilleActivite& a) : Ecran(a)
{
    description.avecReset = true;
    description.ecranReset = 2;
    description.miseEnPage = MiseEnPage::secondPanneau;
    // No steps here: the step label is hidden.
    description.avecEtape = false;
    description.texteBulle = kBulleAtome;
}

void EcranElements::initialiserImg()
{
    restaurer({"at2", "explicAtome"});
    ctrl1 = ctrl2 = ctrl3 = ctrl4 = false;
    lignes("message261", vide, vide, "message262");
}

void EcranElements::actualiserImg(Event&)
{
    // Frame 2 is entered by Atome2::allerExplications when a tile is released. The chosen atom at3
    // is made with that frame, so the early return below keeps frame 1 away from montrerElement.
    const bool choisi = at2_()->currentFrame() == 2;
    explic_()->setVisible(choisi);
    if (!choisi) {
        lignes("message261", vide, vide, "message262");
        return;
    }
    const unsigned no = at2_()->behaviourAs<Atome2>()->noBouton;
    if (no >= 1 && no <= 4) montrerElement(no);
    // montrerElement has already set its flag, so the fourth element chosen brings message94 in
    // the same update.
    lignes("message271", "message272", vide, ctrl1 && ctrl2 && ctrl3 && ctrl4 ? "message94" : "message28");
}

void EcranElements::montrerElement(unsigned no)
{
    const Element& e = element(no);
    (no == 1 ? ctrl1 : no == 2 ? ctrl2 : no == 3 ? ctrl3 : ctrl4) = true;
    ecrireTexte(legende_(), texte(e.legende));
    ecrireTexte(symbole_(), e.symbole);
    ecrireTexte(nom_(), e.nom);
    ecrireTexte(z_(), e.z);
    ecrireTexte(nombre_(), e.electrons);
    ecrireTexte(chargeNoyau_(), e.chargeNoyau);
    ecrireTexte(chargeElectrons_(), e.chargeElectrons);
    // Atome2::arreterGravitation puts at3 on frame 2 while the pause button is held, and only then
    // is the nucleus charge written, 8+ for oxygen.
    const bool arrete = at3_.prop()->currentFrame() == 2;
    at3_.ecrireCharge(arrete ? e.chargeNoyau : QString());
    at3_.montrer(e.k);
}

}
