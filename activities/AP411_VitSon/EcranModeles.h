#pragma once
// Screen 6: why sound is faster in solids. The step is the ruler's: step 1
// a loudspeaker whose vibration passes from molecule to molecule along a
// chain up to an ear; steps 2, 3, 4 the moving models of a gas, a liquid
// and a solid, with the label of the state.
#include <array>
#include "framework/shell/Ecran.h"

namespace ap411 {

class EcranModeles : public lab::fw::Ecran {
public:
    explicit EcranModeles(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    static constexpr int kMolecules = 20;       // mol10 to mol29
    static constexpr int kImageRelais = 10;     // the frame that passes the vibration on

private:
    // Each molecule of the chain on its frame 1 stopped there.
    void retenirChaine();
    // The loudspeaker and the chain hidden and at rest (steps 0, 2, 3, 4).
    void chaineAuRepos();
    // Only the model of step s shown (none for 0 or 1).
    void montrerModele(unsigned s);
    void montrerEtat(int image);
    // Steps 2 to 4: the model of step s and its state's label.
    void modele(unsigned s);

    lab::fw::PropEcran expli_{*this, QStringLiteral("expliVitSon")};
    lab::fw::PropEcran hp_{*this, QStringLiteral("expliVitSon.hp")};
    std::array<lab::fw::PropEcran, kMolecules> chaine_;
    std::array<lab::fw::PropEcran, 3> modeles_;  // gas, liquid, solid
    lab::fw::PropEcran element_{*this, QStringLiteral("element")};
    lab::fw::PropEcran etat_{*this, QStringLiteral("element.etat")};
};

}
