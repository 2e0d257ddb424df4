// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP407_LoisU/LoisU.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(LoisU, ap407::AP407_LoisU, "AP407_LoisU");
