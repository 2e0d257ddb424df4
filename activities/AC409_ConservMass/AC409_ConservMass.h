#pragma once
// The conservation of mass activity, module "AC409_ConservMass": a sugar lump
// dissolving in a beaker of water on a balance (screen 2), ice melting in a
// flask (screen 3), chalk reacting with hydrochloric acid in a stoppered flask
// (screen 4), each explained with a molecular model on a step ruler, physical
// and chemical transformations in the model (screen 5), then the quiz
// (screens 6 and 7).
#include <cstddef>
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"
#include "framework/shell/Textes.h"

namespace ac409 {

class AC409_ConservMass : public lab::fw::CoquilleActivite {
public:
    explicit AC409_ConservMass(lab::Scope& scope);
};

lab::fw::DescriptionActivite descriptionMasse();

// The numbered texts, assigned on every entry of the index.
extern const lab::fw::TexteNumerote kTextes[];
extern const std::size_t kNombreTextes;

// The activity's prop classes (the hands, the stirring rod, the balance's switch).
void definirClasses(lab::Scope& scope);

// What the quiz illustration prepares and reveals, frame by frame.
lab::fw::TableIllustration tableIllustration();

}
