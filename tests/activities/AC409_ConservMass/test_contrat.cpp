// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/Contrat.h"

// Screen 2: the hand of the sugar as it is carried, the beaker on the pan;
// screen 4: the chalk hand come in, holding the chalk.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ac409::AC409_ConservMass> =
    [](lab::fw::CoquilleActivite& act, int ecran, lab::fw::Deplacement& d) {
        if (ecran == 4 && d.reglages().chemin == QStringLiteral("mainCraie")) {
            PropRef main = d.prop();
            main->gotoAndStop(main->totalFrames());
            act.prop(QStringLiteral("mainCraie.main"))->gotoAndStop(2);
        }
        if (ecran != 2 || d.reglages().chemin != QStringLiteral("mainD")) return;
        PropRef mainD = act.prop(QStringLiteral("mainD"));
        mainD->gotoAndStop(mainD->totalFrames());
        act.prop(QStringLiteral("mainD.mainD0"))->gotoAndStop(2);
        act.prop(QStringLiteral("becher"))->setPosition(310, 280);
    };

// Screen 4's flask lands anywhere right of the balance's left end.
template <>
inline constexpr bool lab::test::zonesCoteMaison<ac409::AC409_ConservMass> = true;

LAB_CONTRAT(ConservMass, ac409::AC409_ConservMass, "AC409_ConservMass");
