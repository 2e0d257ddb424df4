#pragma once
// Screen 5: physical and chemical transformations in the molecular model. No
// experiment: the ruler, shown from the start, picks one of three examples
// (steps 0 to 3, the ruler's frame - 1).
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranModele : public lab::fw::Ecran {
public:
    explicit EcranModele(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran anim5_{*this, QStringLiteral("anim5")};
};

}
