// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "tests/support/Contrat.h"

// The drops are half-planes (the tube left of x 300 on screen 3): "beside"
// is checked on the home's side.
template <>
inline constexpr bool lab::test::zonesCoteMaison<ac507::AC507_EtatsolLiq> = true;

// Carried, the thermometer stands upright and the frozen tube is lifted.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ac507::AC507_EtatsolLiq> =
    [](lab::fw::CoquilleActivite&, int, lab::fw::Deplacement& d) {
        const QString& c = d.reglages().chemin;
        if (c == QStringLiteral("thermometre")) d.prop()->gotoAndStop(3);
        if (c == QStringLiteral("tubeGlace") || c == QStringLiteral("bouteille") || c == QStringLiteral("tube"))
            d.prop()->gotoAndStop(2);
    };

LAB_CONTRAT(EtatsolLiq, ac507::AC507_EtatsolLiq, "AC507_EtatsolLiq");
