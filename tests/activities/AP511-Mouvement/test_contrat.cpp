// The contract every activity keeps (tests/support/Contrat.h).
#include "activities/AP511-Mouvement/Mouvement.h"
#include "tests/support/Contrat.h"

// Screen 6 goes on by itself: two seconds of calm, then the balloon in the wind.
template <> inline const std::set<int> lab::test::ecransQuiAvancentSeuls<ap511::AP511_Mouvement> = {6};

LAB_CONTRAT(Mouvement, ap511::AP511_Mouvement, "AP511-Mouvement");
