// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AC502_PresencEau/PresencEau.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(PresencEau, ac502::AC502_PresencEau, "AC502_PresencEau");
