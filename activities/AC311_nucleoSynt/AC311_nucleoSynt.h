#pragma once
// The nucleosynthesis activity, module "AC311_nucleoSynt": the structure of
// the atom on a four-step ruler (screen 2) and four atoms to choose (3), the
// structure of the nucleus (4), the periodic table of the elements 1 to 36
// (5), fusion in a star (6), fission in a power station (7), then the quiz
// (screens 8 and 9).
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ac311 {

class AC311_nucleoSynt : public lab::fw::CoquilleActivite {
public:
    explicit AC311_nucleoSynt(lab::Scope& scope);
};

lab::fw::DescriptionActivite descriptionNucleoSynt();

// The activity's prop classes (the atom models, the four tiles).
void definirClasses(lab::Scope& scope);

// What the quiz illustration does on each frame.
lab::fw::TableIllustration tableIllustration();

}
