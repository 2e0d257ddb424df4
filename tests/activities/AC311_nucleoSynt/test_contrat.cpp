// The contract every activity keeps (tests/support/Contrat.h). The three
// step titles of screen 2 are quoted as they stand, an ordinary space
// before their colon.
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "tests/support/Contrat.h"

template <> inline const QStringList lab::test::textesCitesTels<ac311::AC311_nucleoSynt> = {
    QStringLiteral("message210"), QStringLiteral("message220"), QStringLiteral("message230")};

LAB_CONTRAT(NucleoSynt, ac311::AC311_nucleoSynt, "AC311_nucleoSynt");
