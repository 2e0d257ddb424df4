#pragma once
// Screen 5: physical and chemical transformations in the molecular model.
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranModele : public lab::fw::Ecran {
public:
    explicit EcranModele(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
};

}
