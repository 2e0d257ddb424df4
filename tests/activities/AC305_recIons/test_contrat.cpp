// The contract every activity keeps (tests/support/Contrat.h), with the
// checks of an activity without the shell.
#include "activities/AC305_recIons/AC305_recIons.h"
#include "tests/activities/AC305_recIons/ContratIons.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(RecIons, ac305::AC305_recIons, "AC305_recIons");
