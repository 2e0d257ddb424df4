#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

AP407_LoisU::AP407_LoisU(Scope& s)
    : CoquilleActivite(s, descriptionLoisU(*this), tableIllustration(), definirClasses),
      serie(ecran<EcranVoltmetres>(2, *this, EcranVoltmetres::Circuit::serie)),
      mesuresSerie(ecran<EcranMesures>(3, *this, EcranMesures::Circuit::serie)),
      derivation(ecran<EcranVoltmetres>(4, *this, EcranVoltmetres::Circuit::derivation)),
      mesuresDerivation(ecran<EcranMesures>(5, *this, EcranMesures::Circuit::derivation))
{
}

void AP407_LoisU::miseEnPlaceIndex()
{
    zoneDeplacement2 = kZoneDeplacement2;
    absV0 = kAbsV0;
    ordV0 = kOrdV0;
    for (std::size_t n = 0; n < kCibles.size(); ++n) cibles[n] = QString::fromLatin1(kCibles[n]);
}

}
