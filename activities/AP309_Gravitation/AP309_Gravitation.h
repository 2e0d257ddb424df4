#pragma once
// The gravitation activity, module "AP309_Gravitation": the gravitational
// interaction on a step ruler (screen 2), its dependence on distance and mass
// with a magnet brought near an iron key, then two heavenly bodies whose mass
// and distance the pupil varies (screens 3 and 4), the motion of the heavenly
// bodies (5), the persistence of uniform rectilinear motion (6), the tides
// (7), then the quiz (screens 8 and 9).
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ap309 {

class AP309_Gravitation : public lab::fw::CoquilleActivite {
public:
    explicit AP309_Gravitation(lab::Scope& scope);
};

lab::fw::DescriptionActivite descriptionGravitation();

// The activity's prop classes (the hand that lets the ball fall).
void definirClasses(lab::Scope& scope);

// What the quiz illustration does on each frame.
lab::fw::TableIllustration tableIllustration();

}
