#include "activities/AP503-SensCourant/EcranDiode.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

EcranDiode::EcranDiode(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    description.avecReset = false;
    description.miseEnPage = MiseEnPage::sansSaut;
    description.avecEtape = false;
    description.avecBulle = false;
    // The step is the ruler's frame: 1 to 4 the analogy, 5 to 7 the schematics.
    regle({.chemin = QStringLiteral("regle"), .decalage = 1});
}

void EcranDiode::gestionnairesPermanents()
{
    Regle& r = *regle();
    for (int n = 0; n < r.nombreBoutons(); ++n) {
        r.bouton(n)->on(EventType::Press, this, &EcranDiode::presserBouton);
        r.bouton(n)->on(EventType::Release, this, &EcranDiode::relacherBouton);
    }
}

void EcranDiode::initialiserImg()
{
    restaurer({"antiRetour"});
    relache = false;
}

void EcranDiode::poserVoitureTenue(int imageRegle)
{
    if (imageRegle == 3) prop(QStringLiteral("antiRetour"))->gotoAndStop(1);
    else if (imageRegle == 4) prop(QStringLiteral("antiRetour"))->gotoAndStop(kVoiturePassee);
}

void EcranDiode::actualiserImg(Event&)
{
    const int image = static_cast<int>(etape);
    PropRef anti = antiRetour_();
    PropRef schema = schemaDiode_();
    const PropRef& fleche = fleche_();
    const PropRef& diode = diode_();
    const PropRef& equivalent = equivalent_();

    schema->setVisible(image >= 5);
    fleche->setVisible(image >= 6);
    fleche->gotoAndStop(image == 7 ? 2 : 1);
    if (image >= 5) diode->setVisible(true);
    // The blocking direction shows the diode turned round in the same circuit.
    diode->gotoAndStop(image == 7 ? 2 : 1);
    lampeDiode_->gotoAndStop(image == 6 ? 2 : 1);
    equivalent->setVisible(image >= 6);
    interrupteurEquivalent_->gotoAndStop(image == 6 ? 2 : 1);
    lampeEquivalent_->gotoAndStop(image == 6 ? 2 : 1);
    anti->setVisible(image >= 2 && image <= 4);

    if (image == 1) {
        lignes("message40\n", "message41\n", "\n", "\n");
        anti->gotoAndStop(1);
    }
    if (image == 2) {
        lignes("message42\n", "\n", "\n", "\n");
        anti->gotoAndStop(1);
    }
    if (image == 3) {
        lignes("message42\n", "message43\n", "\n", "\n");
        if (!relache) poserVoitureTenue(3);
        else if (anti->currentFrame() < kVoiturePassee) anti->play();
        else anti->gotoAndStop(kVoiturePassee);
    }
    if (image == 4) {
        lignes("message42\n", "\n", "message44\n", "\n");
        if (!relache) poserVoitureTenue(4);
        else if (anti->currentFrame() == kVoiturePassee) anti->play();
    }
    if (image == 5) lignes("message45\n", "\n", "\n", "\n");
    if (image == 6) lignes("\n", "message46\n", "message47\n", "\n");
    if (image == 7) lignes("\n", "message48\n", "\n", "message94");
}

void EcranDiode::presserBouton(Event&)
{
    relache = false;
    // The ruler has already moved (its button's own handler runs first): the
    // car is put at the start of the new step's run at once, so that even a
    // press and release between two ticks replays the run.
    poserVoitureTenue(regle()->etape() + 1);
}

void EcranDiode::relacherBouton(Event&) { relache = true; }

}
