// The contract every activity keeps (tests/support/Contrat.h).
#include <map>
#include "activities/AC406_Methane/AC406_Methane.h"
#include "tests/support/Contrat.h"

// The frame each dragged prop shows while it is carried, and the yellow flame
// of the shut virole that screen 3's zone stands for.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ac406::AC406_Methane> =
    [](lab::fw::CoquilleActivite& act, int ecran, lab::fw::Deplacement& d) {
        static const std::map<QString, int> tenue = {{QStringLiteral("mainAllum"), 16},
                                                     {QStringLiteral("mainPinceCoupel"), 15},
                                                     {QStringLiteral("mainSulfate"), 11},
                                                     {QStringLiteral("mainPinceTub"), 15},
                                                     {QStringLiteral("bouteille"), 2}};
        if (ecran == 3) act.prop(QStringLiteral("bunsen"))->gotoAndStop(2);
        if (auto it = tenue.find(d.reglages().chemin); it != tenue.end()) d.prop()->gotoAndStop(it->second);
    };

// The burner's zones are half-planes: beside is checked on the side each prop comes from.
template <>
inline constexpr bool lab::test::zonesCoteMaison<ac406::AC406_Methane> = true;

LAB_CONTRAT(Methane, ac406::AC406_Methane, "AC406_Methane");
