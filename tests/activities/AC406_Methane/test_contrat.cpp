// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC406_Methane/AC406_Methane.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(Methane, ac406::AC406_Methane, "AC406_Methane");
