#pragma once
// The combustion of methane activity, module "AC406_Methane": lighting a
// Bunsen burner, the complete combustion and its tests for water and carbon
// dioxide (screen 2), the incomplete combustion and its soot (screen 3), the
// reactants and products on a step ruler (screen 4), the safety rules against
// carbon monoxide (screen 5), then the quiz (screens 6 and 7).
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ac406 {

class AC406_Methane : public lab::fw::CoquilleActivite {
public:
    explicit AC406_Methane(lab::Scope& scope);
};

lab::fw::DescriptionActivite descriptionMethane(AC406_Methane& a);

// The hands whose frames act on their own children.
void definirMains(lab::Scope& scope);

// What the quiz illustration reveals, frame by frame.
lab::fw::TableIllustration tableIllustration();

}
