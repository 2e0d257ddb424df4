// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(EtatsolLiq, ac507::AC507_EtatsolLiq, "AC507_EtatsolLiq");
