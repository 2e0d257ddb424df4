#pragma once
// The atom of screen 3 with its four element tiles (class ATOME2): frame 1
// the tiles alone, frame 2 the tiles, the chosen atom `at3`, its caption and
// the pause button. The tiles span both frames, so their texts and handlers
// last from the set-up to the end of the screen.
#include "framework/controls/MainAnimee.h"
#include "platform/Prop.h"

namespace ac311 {

class Atome2 : public lab::fw::MainAnimee {
public:
    explicit Atome2(lab::Prop& p);

    // The number 1 to 4 of the tile last released, 0 on frame 1.
    unsigned noBouton = 0;

    void afficherJaune(lab::Event& e);
    void masquerJaune(lab::Event& e);
    void allerExplications(lab::Event& e);
    void arreterGravitation(lab::Event& e);
    void lancerGravitation(lab::Event& e);
    void afficherMessage(lab::Event& e);
    void afficherRien(lab::Event& e);

private:
    void entreeImage1();
    void entreeImage2();
};

}
