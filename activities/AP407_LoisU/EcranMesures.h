#pragma once
#include "framework/shell/Ecran.h"

namespace ap407 {

class AP407_LoisU;

// Screens 3 (series) and 5 (parallel): the voltages of the real circuit
// measured with the multimeter and its two test leads.
class EcranMesures : public lab::fw::Ecran {
public:
    enum class Circuit { serie, derivation };
    EcranMesures(AP407_LoisU& a, Circuit c);

    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    const Circuit circuit;

private:
    AP407_LoisU& loisU;
};

}
