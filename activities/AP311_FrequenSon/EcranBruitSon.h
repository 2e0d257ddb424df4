#pragma once
// Screen 2: noise and periodic sound. The pupil launches the acquisition
// program on the computer (steps 0 and 1), runs the drill whose noise draws a
// disordered curve (steps 2 to 4), has the flute player play a note whose
// curve is periodic (steps 5 to 8), then enlarges the computer with the
// magnifier to answer three questions (step 9).
#include "framework/shell/Ecran.h"

namespace ap311 {

class EcranBruitSon : public lab::fw::Ecran {
public:
    explicit EcranBruitSon(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void lancerAcquisition(lab::Event& e);
    void percer(lab::Event& e);
    void jouerNote(lab::Event& e);
    void zoomPlus(lab::Event& e);

private:
    // Ticks of the flute player's fade: in at step 5, out at step 9 (20 ticks each way).
    int fondu_ = 0;
};

// Screen 3: what a frequency is, on the enlarged computer (no steps).
class EcranFrequence : public lab::fw::Ecran {
public:
    explicit EcranFrequence(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
};

}
