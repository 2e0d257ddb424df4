// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP511-Mouvement/Mouvement.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(Mouvement, ap511::AP511_Mouvement, "AP511-Mouvement");
