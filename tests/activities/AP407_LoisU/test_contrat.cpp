// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP407_LoisU/LoisU.h"
#include "tests/support/Contrat.h"

// Screens 3 and 5: the leads shown, as once the multimeter is set.
template <>
inline const lab::test::PreparationZones lab::test::preparationZones<ap407::AP407_LoisU> =
    [](lab::fw::CoquilleActivite& act, int ecran, lab::fw::Deplacement&) {
        if (ecran != 3 && ecran != 5) return;
        for (const char* nom : {"conduNoir", "conduRouge"}) act.prop(QString::fromLatin1(nom))->setVisible(true);
    };

LAB_CONTRAT(LoisU, ap407::AP407_LoisU, "AP407_LoisU");
