#pragma once
// Screen 1, the start: the bottles and the tubes on the shelves, two buttons.
#include "platform/Handlers.h"

namespace ac305 {

class AC305_recIons;

class EcranDepart {
public:
    explicit EcranDepart(AC305_recIons& c) : c_(c) {}
    // On every entry: both flags false, a new summary, the tubes' and the
    // bottles' labels, the two buttons captioned and wired.
    void entrer();
    void commencerExperiences(lab::Event& e);
    void directAuxQuestions(lab::Event& e);

private:
    AC305_recIons& c_;
};

}
