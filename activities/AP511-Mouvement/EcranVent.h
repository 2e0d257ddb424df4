#pragma once
// Screens 6 and 7: the balloon in the wind and its chronophotography.
#include "framework/shell/Ecran.h"

namespace ap511 {

// Screen 6: the balloon pushed by a wind that rises, holds and calms.
class EcranVent : public lab::fw::Ecran {
public:
    explicit EcranVent(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    // Release on a part button: screen 7.
    void allerImage7(lab::Event& e);
};

// Screen 7: one part of the balloon's motion photographed at equal intervals.
class EcranChrono : public lab::fw::Ecran {
public:
    EcranChrono(lab::fw::CoquilleActivite& a, EcranVent& vent);
    void initialiserImg() override;

private:
    EcranVent& vent_;
};

}
