#pragma once
#include "framework/shell/Ecran.h"

namespace ap503 {

// Screen 5: two curved leads, red and black, plugged onto the diode's
// terminals; the lamp lights in the passing direction only.
class EcranPolarite : public lab::fw::Ecran {
public:
    explicit EcranPolarite(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void survolerFiche(lab::Event& e);
    void quitterFiche(lab::Event& e);

    bool vuPassant = false;
    bool vuBloquant = false;
    int depots[2] = {};  // drops of each lead's plug (red, black)

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran schema_{*this, QStringLiteral("schemaElec")};
    lab::fw::PropEcran diodeBorneR_{*this, QStringLiteral("diode.borneR")};
    lab::fw::PropEcran diodeBorneN_{*this, QStringLiteral("diode.borneN")};
    lab::fw::PropEcran lampeAmpoule_{*this, QStringLiteral("lampe.ampoule")};
    lab::fw::PropEcran dipole3_{*this, QStringLiteral("schemaElec.dipole3")};
    // The left lead, then the right one: the lead, its plug, the plug's tip.
    lab::fw::PropEcran conducteurs_[2] = {{*this, QStringLiteral("conduGauche")}, {*this, QStringLiteral("conduDroit")}};
    lab::fw::PropEcran fiches_[2] = {{*this, QStringLiteral("conduGauche.p_d")}, {*this, QStringLiteral("conduDroit.p_d")}};
    lab::fw::PropEcran metaux_[2] = {{*this, QStringLiteral("conduGauche.p_d.metal")},
                                     {*this, QStringLiteral("conduDroit.p_d.metal")}};
};

}
