#pragma once
// The frequency of sound activity, module "AP311_FrequenSon": noise and
// periodic sound recorded on a computer (screen 2), what a frequency is
// (screen 3), measuring a note on a virtual keyboard (screens 4 and 5), pitch
// (screen 6), the audible range with infrasound and ultrasound (screen 7),
// then the quiz (screens 8 and 9).
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ap311 {

class AP311_FrequenSon : public lab::fw::CoquilleActivite {
public:
    explicit AP311_FrequenSon(lab::Scope& scope);

    // The label of screen 7 released last.
    unsigned noEtiquette = 0;
};

lab::fw::DescriptionActivite descriptionFrequenSon(AP311_FrequenSon& a);

// The activity's prop classes: the curves that draw themselves once.
void definirClasses(lab::Scope& scope);

lab::fw::TableIllustration tableIllustration();

// A curve of the acquisition program: it draws itself as it plays and stops
// on its last frame, wherever it was told to play.
class CourbeTracee : public lab::Behaviour {
public:
    explicit CourbeTracee(lab::Prop& p);
};

}
