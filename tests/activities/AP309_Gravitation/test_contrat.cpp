// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP309_Gravitation/AP309_Gravitation.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(Gravitation, ap309::AP309_Gravitation, "AP309_Gravitation");
