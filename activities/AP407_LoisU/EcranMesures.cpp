#include "activities/AP407_LoisU/EcranMesures.h"
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

EcranMesures::EcranMesures(AP407_LoisU& a, Circuit c) : Ecran(a), circuit(c), loisU(a)
{
    const bool serie = c == Circuit::serie;
    description.etiquetteSuite = serie ? QStringLiteral("Activité suivante") : QStringLiteral("Répondre aux questions");
    description.miseEnPage = MiseEnPage::standard;
    description.texteBulle = serie ? std::vector<QString>{QStringLiteral("definition31"), QStringLiteral("definition32")}
                                   : std::vector<QString>{QStringLiteral("definition51"), QStringLiteral("definition52")};
}

void EcranMesures::initialiserImg() {}

void EcranMesures::actualiserImg(Event&) { lignes("message30", vide, "message31", vide); }

}
