#pragma once
// Screen 4, the structure of the nucleus: a carbon atom with its twelve
// nucleons and a four-step ruler (the nucleons, protons and neutrons with
// their charges, the mass of the nucleus, the notation of the nucleus on two
// element cards).
#include "framework/shell/Ecran.h"

namespace ac311 {

class EcranNoyau : public lab::fw::Ecran {
public:
    explicit EcranNoyau(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

private:
    lab::fw::PropEcran atoNoyau_{*this, QStringLiteral("atoNoyau")};
    lab::fw::PropEcran masseNoyau_{*this, QStringLiteral("masseNoyau")};
    lab::fw::PropEcran symbol1_{*this, QStringLiteral("symbol1")};
    lab::fw::PropEcran symbol2_{*this, QStringLiteral("symbol2")};
};

}
