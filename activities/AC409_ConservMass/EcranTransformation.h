#pragma once
// Screen 4: chalk in hydrochloric acid in a stoppered flask on the balance.
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranTransformation : public lab::fw::Ecran {
public:
    explicit EcranTransformation(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
};

}
