#pragma once
// Screen 5, the periodic table of the elements 1 to 36: the table is built
// anew on each entry and answers the pointer by itself (class mendeleiev);
// the screen writes its panel. No ruler, no steps, no bubble.
#include "framework/shell/Ecran.h"

namespace ac311 {

class EcranTableau : public lab::fw::Ecran {
public:
    explicit EcranTableau(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
};

}
