#pragma once
// The motion activity, module "AP511-Mouvement": the frame of reference, a
// walker on the ground and a traveller in a balloon watching the same scene
// (screens 2 and 3); the trajectories of a fairground ride, launched whole,
// then studied segment by segment (4 and 5); the kinds of motion of a balloon
// in the wind (6), studied part by part by chronophotography (7); then the
// quiz (8) and its results (9). Each option owns two screens, one update
// serving both.
#include "activities/AP511-Mouvement/EcranManege.h"
#include "activities/AP511-Mouvement/EcranReferentiel.h"
#include "activities/AP511-Mouvement/EcranVent.h"
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ap511 {

class AP511_Mouvement : public lab::fw::CoquilleActivite {
public:
    explicit AP511_Mouvement(lab::Scope& scope);

    EcranReferentiel& referentiel;
    EcranManege& manege;
    EcranVent& vent;
    EcranChrono& chrono;

    // On every entry of the index: the preview's balloons stopped.
    void miseEnPlaceIndex();
};

lab::fw::DescriptionActivite descriptionMouvement(AP511_Mouvement& a);

// The activity's prop classes.
void definirClasses(lab::Scope& scope);

// What the quiz illustration does on each frame.
lab::fw::TableIllustration tableIllustration();

}
