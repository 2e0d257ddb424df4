#pragma once
// The ruler locks of screens 5 and 6: at step s the buttons 0 to s + 1 are
// live (opacity 1, taking the mouse) and those above dimmed (opacity 0.3,
// deaf), so that going back to a step dims again every button after the one
// it unlocks. Written only where they differ, on every tick.
#include "framework/controls/Controls.h"

namespace ap309 {

void verrouiller(const lab::fw::Regle& regle, int s);

}
