// The contract every activity keeps (tests/support/Contrat.h).
#include "tests/fixture/ActiviteEssai/ActiviteEssai.h"
#include "tests/support/Contrat.h"

LAB_CONTRAT(Modele, essai::ActiviteEssai, "ActiviteEssai");
