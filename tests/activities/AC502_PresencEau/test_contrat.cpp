// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC502_PresencEau/EcranLiquides.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "tests/support/Contrat.h"

// Screen 4: the pipette was called by tube 3.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ac502::AC502_PresencEau> =
    [](lab::fw::CoquilleActivite& act, int ecran, lab::fw::Deplacement&) {
        if (ecran == 4) static_cast<ac502::AC502_PresencEau&>(act).liquides.n = 3;
    };

LAB_CONTRAT(PresencEau, ac502::AC502_PresencEau, "AC502_PresencEau");
