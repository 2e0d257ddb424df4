#include "activities/AP503-SensCourant/EcranBoucle.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

EcranBoucle::EcranBoucle(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = QStringLiteral("Répondre aux questions");
    description.miseEnPage = MiseEnPage::sautsSimples;
    description.avecBulle = false;
    // The loop's button works at every step. The switch answers from step 1
    // on, and keeps answering after "Recommencer l'activité" within the visit,
    // without its hand until step 1 comes again: opened at step 0, the loop
    // stops at the switch until it is closed again.
    vivants_.ligne(QStringLiteral("btBoucle"), {},
                   {{EventType::Press, this, &EcranBoucle::dessinerBoucle}, {EventType::Out, this, &EcranBoucle::masquerBoucle}});
    vivants_.ligne(QStringLiteral("interrupteur"), [this] { return etape >= 1 || interrupteurArme_; },
                   {{EventType::Press, this, &EcranBoucle::onOffInterrupteur}}, Vivacite::sourisActive);
    vivants_.ligne(QStringLiteral("interrupteur"), [this] { return etape >= 1; }, {});
}

void EcranBoucle::valeursEntree() { interrupteurArme_ = false; }

void EcranBoucle::initialiserImg()
{
    restaurer({"pile", "interrupteur", "lampe", "montage"});
    prop(QStringLiteral("interrupteur"))->gotoAndStop(2);
    prop(QStringLiteral("lampe.ampoule"))->gotoAndStop(2);
    for (const char* nom : {"montage.schemLD", "montage.schemLG"}) prop(QString::fromUtf8(nom))->gotoAndStop(2);
    prop(QStringLiteral("montage.boucle"))->setVisible(false);
    etape = 0;
}

void EcranBoucle::actualiserImg(Event&)
{
    PropRef boucle = boucle_();
    PropRef schemLD = schemLD_();
    const int position = interrupteur_()->currentFrame();
    const bool ouvert = position == 1;

    montageSchemLG_()->gotoAndStop(position);
    schemLD->gotoAndStop(position);
    lampeAmpoule_()->gotoAndStop(position);
    if (ouvert && boucle->currentFrame() == kBoucleInterrupteur) boucle->stop();

    if (etape >= 1) interrupteurArme_ = true;

    if (etape == 0) {
        lignes("message60", "message61", vide, "message62");
        schemLD->gotoAndStop(2);
        if (boucle->currentFrame() == boucle->totalFrames()) differerEtape(1);
    }
    if (etape == 1) {
        lignes("message63", vide, vide, "message64");
        if (ouvert) differerEtape(2);
    }
    if (etape == 2) {
        lignes(vide, vide, vide, "message64");
        if (ouvert && boucle->currentFrame() == kBoucleInterrupteur - 1) differerEtape(3);
    }
    if (etape == 3) lignes(ouvert ? "message65" : "message63", vide, vide, "message95");
}

void EcranBoucle::dessinerBoucle(Event&)
{
    PropRef boucle = prop(QStringLiteral("montage.boucle"));
    boucle->setVisible(true);
    // A loop at rest (complete, or held at the open switch) is drawn again
    // from the + terminal: played on from where it rests it would run past
    // the open switch.
    if (boucle->isPlaying()) return;
    if (boucle->currentFrame() == 1) boucle->play();
    else boucle->gotoAndPlay(1);
}

void EcranBoucle::masquerBoucle(Event&)
{
    PropRef boucle = prop(QStringLiteral("montage.boucle"));
    boucle->setVisible(false);
    boucle->gotoAndStop(1);
}

void EcranBoucle::onOffInterrupteur(Event& e) { e.target->gotoAndStop(e.target->currentFrame() == 1 ? 2 : 1); }

}
