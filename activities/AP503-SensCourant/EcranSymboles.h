#pragma once
#include "framework/shell/Ecran.h"

namespace ap503 {

// Screen 2: the battery, the switch and the motor show their symbols while
// hovered; once all three are seen, the pupil closes the switch and the motor
// turns.
class EcranSymboles : public lab::fw::Ecran {
public:
    explicit EcranSymboles(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void afficherShema(lab::Event& e);
    void masquerShema(lab::Event& e);
    void presserIterrupteur(lab::Event& e);

    void valeursEntree() override { interrupteurConnu = false; }

    bool vus[3] = {};  // the battery, the switch, the motor seen
    // The switch has answered clicks on this entry: it keeps doing so after
    // "Recommencer l'activité".
    bool interrupteurConnu = false;

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran dipole3_{*this, QStringLiteral("dipole3")};
    lab::fw::PropEcran schemaElec_{*this, QStringLiteral("schemaElec")};
    lab::fw::PropEcran dipole2_{*this, QStringLiteral("dipole2")};
};

}
