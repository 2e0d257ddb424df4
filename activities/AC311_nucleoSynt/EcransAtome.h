#pragma once
// Option 1, the structure of the atom. Screen 2: a carbon atom and a
// four-step ruler (the atom, its charge, its mass, its diameter). Screen 3:
// four element tiles; the chosen atom orbits with as many electrons as its
// atomic number, stops while the pause button is held, and a card sums it up.
#include "activities/AC311_nucleoSynt/ModeleAtome.h"
#include "framework/shell/Ecran.h"

namespace ac311 {

class EcranAtome : public lab::fw::Ecran {
public:
    explicit EcranAtome(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Steps 1, 2 and 3 have been shown since the set-up.
    bool ctrl1 = false;
    bool ctrl2 = false;
    bool ctrl3 = false;

private:
    ModeleAtome at1_{*this, QStringLiteral("at1")};
    lab::fw::PropEcran nano_{*this, QStringLiteral("nano")};
};

class EcranElements : public lab::fw::Ecran {
public:
    explicit EcranElements(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Hydrogen, carbon, oxygen and aluminium have been chosen.
    bool ctrl1 = false;
    bool ctrl2 = false;
    bool ctrl3 = false;
    bool ctrl4 = false;

private:
    void montrerElement(unsigned no);

    lab::fw::PropEcran at2_{*this, QStringLiteral("at2")};
    lab::fw::PropEcran legende_{*this, QStringLiteral("at2.etiquette")};
    lab::fw::PropEcran explic_{*this, QStringLiteral("explicAtome")};
    lab::fw::PropEcran symbole_{*this, QStringLiteral("explicAtome.symboleAtome")};
    lab::fw::PropEcran nom_{*this, QStringLiteral("explicAtome.nomAtome")};
    lab::fw::PropEcran z_{*this, QStringLiteral("explicAtome.zAtome")};
    lab::fw::PropEcran nombre_{*this, QStringLiteral("explicAtome.nombreElectrons")};
    lab::fw::PropEcran chargeNoyau_{*this, QStringLiteral("explicAtome.chargeNoyau")};
    lab::fw::PropEcran chargeElectrons_{*this, QStringLiteral("explicAtome.chargeElectrons")};
    // Made with the atom's frame 2.
    ModeleAtome at3_{*this, QStringLiteral("at2.at3")};
};

}
