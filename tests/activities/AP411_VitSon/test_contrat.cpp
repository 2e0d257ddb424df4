// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(VitSon, ap411::AP411_VitSon, "AP411_VitSon");
