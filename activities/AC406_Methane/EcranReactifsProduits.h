#pragma once
// Screen 4: the reactants and products of both combustions, step by step with
// the ruler.
#include "framework/shell/Ecran.h"

namespace ac406 {

class EcranReactifsProduits : public lab::fw::Ecran {
public:
    explicit EcranReactifsProduits(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;

private:
    void montrerEtape(int s);
};

}
