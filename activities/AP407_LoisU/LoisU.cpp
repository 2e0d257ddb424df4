/*
 * Builds the activity with its four exercise screens, numbered 2 to 5, keeps typed references to
 * them, and passes the generator's button presses on to the measurement screen in view.
 */
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

AP407_LoisU::AP407_LoisU(Scope& s)
    : CoquilleActivite(s, descriptionLoisU(*this), tableIllustration(), [this](Scope& sc) { definirClasses(sc, *this); }),
      serie(ecran<EcranVoltmetres>(2, *this, EcranVoltmetres::Circuit::serie)),
      mesuresSerie(ecran<EcranMesures>(3, *this, EcranMesures::Circuit::serie)),
      derivation(ecran<EcranVoltmetres>(4, *this, EcranVoltmetres::Circuit::derivation)),
      mesuresDerivation(ecran<EcranMesures>(5, *this, EcranMesures::Circuit::derivation))
{
}

void AP407_LoisU::miseEnPlaceIndex()
{
    zoneDeplacement2 = kZoneDeplacement2;
    for (std::size_t n = 0; n < kCibles.size(); ++n) cibles[n] = QString::fromLatin1(kCibles[n]);
}

void AP407_LoisU::reglerGenerateur(int k)
{
    EcranMesures* e = ecranCourant() == 3 ? &mesuresSerie : ecranCourant() == 5 ? &mesuresDerivation : nullptr;
    if (!e) return;
    // The flags are only raised here: 6 V followed by 12 V leaves both true. On other screens the
    // call does nothing.
    if (k == 1) e->ctrl1 = true;
    if (k == 2) e->ctrl2 = true;
}

}
