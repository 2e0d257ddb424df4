#include "activities/AP511-Mouvement/EcranVent.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

// Until the balloon is drawn, screen 6 offers the three part buttons at once.
EcranVent::EcranVent(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.ecranSuivant = 8;
    description.avecBulle = false;
    for (const char* b : {"btnAB", "btnBC", "btnCD"})
        vivants_.ligne(QString::fromLatin1(b), [] { return true; }, {{EventType::Release, this, &EcranVent::allerImage7}},
                       Vivacite::visible);
}

void EcranVent::initialiserImg() { lignes(vide, vide, vide, vide); }

void EcranVent::allerImage7(Event&)
{
    if (ecranCourant() == 6) quitterVers(7);
}

EcranChrono::EcranChrono(CoquilleActivite& a, EcranVent& vent) : Ecran(a), vent_(vent)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.ecranReset = 6;
    description.avecBulle = false;
}

void EcranChrono::initialiserImg() { lignes(vide, vide, vide, vide); }

}
