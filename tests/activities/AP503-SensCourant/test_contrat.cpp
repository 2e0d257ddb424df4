// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP503-SensCourant/SensCourant.h"
#include "tests/support/Contrat.h"

// Kept above LAB_CONTRAT: a specialization must be declared before any use that would instantiate
// the general template.
template <> inline const QStringList lab::test::textesCites<ap503::AP503_SensCourant> = {QStringLiteral("message35")};

LAB_CONTRAT(SensCourant, ap503::AP503_SensCourant, "AP503-SensCourant");
