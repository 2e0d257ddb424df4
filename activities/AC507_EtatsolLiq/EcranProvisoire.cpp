/*
 * Shows one fixed line of text, with an optional bubble and no steps.
 */
#include "activities/AC507_EtatsolLiq/EcranProvisoire.h"

using namespace lab;
using namespace lab::fw;

namespace ac507 {

EcranProvisoire::EcranProvisoire(CoquilleActivite& a, std::vector<QString> bulle, QString suite, const char* ligne1)
    : Ecran(a), ligne1_(ligne1)
{
    description.etiquetteSuite = std::move(suite);
    // Must be read before the next line moves the vector's contents away.
    description.avecBulle = !bulle.empty();
    description.texteBulle = std::move(bulle);
}

void EcranProvisoire::initialiserImg() { etape = 0; }

void EcranProvisoire::actualiserImg(Event&) { lignes(ligne1_, vide, vide, vide); }

}
