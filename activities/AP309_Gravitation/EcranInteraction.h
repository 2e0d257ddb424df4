#pragma once
// Screen 2: the gravitational interaction on a step ruler of four steps, one
// picture each: Newton's portrait (0), a hand that lets a ball fall (1), the
// Earth and the Moon attracting each other (2), the solar system (3). While
// the button of step 1 or 2 is held, its picture waits in its start pose;
// released over the button, the animation runs.
#include "framework/shell/Ecran.h"

namespace ap309 {

class EcranInteraction : public lab::fw::Ecran {
public:
    explicit EcranInteraction(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // The orbit's frame on which the forces are drawn.
    static constexpr int kImageForces = 450;

private:
    // Exactly one of the four pictures shown.
    void montrer(const lab::fw::PropEcran& image);
    void billeTombe();
    void terreLune();

    lab::fw::Regle& regle_;
    // The props the update reads on every tick.
    lab::fw::PropEcran portrait_{*this, QStringLiteral("portraitSavant")};
    lab::fw::PropEcran objetTombe_{*this, QStringLiteral("objetTombe")};
    lab::fw::PropEcran bille0_{*this, QStringLiteral("objetTombe.bille0")};
    lab::fw::PropEcran terreLune_{*this, QStringLiteral("terreLune")};
    lab::fw::PropEcran orbiteLune_{*this, QStringLiteral("terreLune.orbiteLune")};
    lab::fw::PropEcran terre_{*this, QStringLiteral("terreLune.terre")};
    lab::fw::PropEcran vecteur1_{*this, QStringLiteral("terreLune.vecteur1")};
    lab::fw::PropEcran vecteur2_{*this, QStringLiteral("terreLune.vecteur2")};
    lab::fw::PropEcran lettre1_{*this, QStringLiteral("terreLune.lettre1")};
    lab::fw::PropEcran lettre2_{*this, QStringLiteral("terreLune.lettre2")};
    lab::fw::PropEcran systSol_{*this, QStringLiteral("systSol")};
};

}
