// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/Contrat.h"

// Screen 2: the hand of the sugar as it is carried, the beaker on the pan.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ac409::AC409_ConservMass> =
    [](lab::fw::CoquilleActivite& act, int ecran, lab::fw::Deplacement& d) {
        if (ecran != 2 || d.reglages().chemin != QStringLiteral("mainD")) return;
        PropRef mainD = act.prop(QStringLiteral("mainD"));
        mainD->gotoAndStop(mainD->totalFrames());
        act.prop(QStringLiteral("mainD.mainD0"))->gotoAndStop(2);
        act.prop(QStringLiteral("becher"))->setPosition(310, 280);
    };

// Screen 4: OnScreen4WhatIsDrawnOverItsTargetLands.
template <>
inline constexpr std::initializer_list<int> lab::test::zonesAilleurs<ac409::AC409_ConservMass> = {4};

LAB_CONTRAT(ConservMass, ac409::AC409_ConservMass, "AC409_ConservMass");
