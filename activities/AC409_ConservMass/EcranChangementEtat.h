#pragma once
// Screen 3: the melting of ice in a flask on the balance.
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranChangementEtat : public lab::fw::Ecran {
public:
    explicit EcranChangementEtat(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
};

}
