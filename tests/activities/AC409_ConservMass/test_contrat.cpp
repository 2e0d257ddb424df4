// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(ConservMass, ac409::AC409_ConservMass, "AC409_ConservMass");
