// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "tests/support/Contrat.h"

// This specialisation stands ahead of the macro below, since C++ requires it declared before any
// use that would instantiate the primary template.
template <> inline const QStringList lab::test::textesCites<ap311::AP311_FrequenSon> = {
    QStringLiteral("message45"), QStringLiteral("message52"), QStringLiteral("message62")};

LAB_CONTRAT(FrequenSon, ap311::AP311_FrequenSon, "AP311_FrequenSon");
