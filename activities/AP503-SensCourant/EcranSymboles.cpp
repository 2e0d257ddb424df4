/*
 * Runs a three-step discovery: hovering a dipole shows its symbol and records it in vus, and
 * clicking dipole2 toggles its frame between 1 and 2. The handlers change only props and vus;
 * actualiserImg then reads both, sets the motor and the symbol to match, and chooses the messages
 * and the next step. Step 0 ends when all of vus is true, step 1 when dipole2 is on frame 2.
 */
#include "activities/AP503-SensCourant/EcranSymboles.h"
#include "platform/Helpers.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

EcranSymboles::EcranSymboles(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
    description.miseEnPage = MiseEnPage::sansSaut;
    description.avecBulle = false;
    // Each element shows its symbol at every step; from step 1 only the
    // switch keeps the hand, and it answers clicks.
    vivants_.ligne(QStringLiteral("dipole2"), [this] { return etape >= 1 || interrupteurConnu; },
                   {{EventType::Click, this, &EcranSymboles::presserIterrupteur}});
    for (const char* nom : {"dipole1", "dipole2", "dipole3"}) {
        const QString chemin = QString::fromUtf8(nom);
        vivants_.ligne(chemin, {},
                       {{EventType::Over, this, &EcranSymboles::afficherShema},
                        {EventType::Release, this, &EcranSymboles::masquerShema},
                        {EventType::Out, this, &EcranSymboles::masquerShema}});
        if (chemin != QLatin1String("dipole2")) vivants_.ligne(chemin, aEtapes({0}), {});
    }
}

void EcranSymboles::initialiserImg()
{
    restaurer({"dipole1", "dipole2", "dipole3", "schemaElec"});
    etape = 0;
    for (bool& v : vus) v = false;
}

void EcranSymboles::actualiserImg(Event&)
{
    if (etape >= 1) interrupteurConnu = true;
    PropRef moteur = dipole3_();
    PropRef schema = schemaElec_();
    const int position = dipole2_()->currentFrame();

    // The motor turns while the switch is closed; the symbol follows the switch.
    if (position == 1) moteur->stop();
    else moteur->play();
    // Below frame 4 the child to drive is named dipole, from frame 4 on dipole2. The result is
    // tested because the child may be absent.
    if (PropRef s = schema->probe(schema->currentFrame() < 4 ? QStringLiteral("dipole") : QStringLiteral("dipole2")))
        s->gotoAndStop(position);

    if (etape == 0) {
        if (vus[0] && vus[1] && vus[2]) {
            lignes("message22\n", "message23\n", "message24\n", "\nmessage25");
            differerEtape(1);
        } else if (vus[0] || vus[1] || vus[2]) {
            lignes("message21\n", "\n", "message22\n", vide);
        } else {
            lignes("message20\n", "\n", "message21\n", vide);
        }
    }
    if (etape == 1 && position == 2) differerEtape(2);
    // Opening the switch again brings message24 back but leaves the step at 2.
    if (etape == 2) lignes("\n", position == 2 ? "message26\n" : "message24\n", "\n", "message94");
}

void EcranSymboles::afficherShema(Event& e)
{
    // The digit sits at index 6 of the name: dipole3 gives 3, so the schema goes to frame 3 and
    // vus[2] is set. The range test below keeps other digits from writing outside vus.
    const int k = digitAt(e.target->name(), 6);
    PropRef schema = prop(QStringLiteral("schemaElec"));
    schema->setVisible(true);
    schema->gotoAndStop(k);
    if (k >= 1 && k <= 3) vus[k - 1] = true;
}

void EcranSymboles::masquerShema(Event&)
{
    PropRef schema = prop(QStringLiteral("schemaElec"));
    if (etape == 1) {
        schema->setVisible(true);
        schema->gotoAndStop(4);
    } else {
        schema->setVisible(false);
    }
}

void EcranSymboles::presserIterrupteur(Event& e)
{
    prop(QStringLiteral("schemaElec"))->setVisible(false);
    e.target->gotoAndStop(e.target->currentFrame() == 1 ? 2 : 1);
}

}
