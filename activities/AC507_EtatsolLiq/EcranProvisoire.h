#pragma once
// A screen not built yet: its navigation, its bubble and its opening line.
#include <vector>
#include "framework/shell/Ecran.h"

namespace ac507 {

class EcranProvisoire : public lab::fw::Ecran {
public:
    // No bubble texts: the bubble is hidden on this screen.
    EcranProvisoire(lab::fw::CoquilleActivite& a, std::vector<QString> bulle, QString suite, const char* ligne1);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

private:
    const char* ligne1_;
};

}
