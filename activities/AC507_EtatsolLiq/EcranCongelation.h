#pragma once
// Screen 2: the pupil pours distilled water into a test tube (steps 0 and 1),
// puts the tube in a beaker of ice and salt (2), plunges the thermometer into
// it (3), takes the stopwatch out of its case (4), watches it grow (5) and
// starts it (6); every minute of the dial the thermometer reads the water
// cooling to 0 °C, staying there while it freezes, then cooling on (7).
#include "activities/AC507_EtatsolLiq/Chronometre.h"
#include "framework/shell/Ecran.h"

namespace ac507 {

class AC507_EtatsolLiq;

class EcranCongelation : public lab::fw::Ecran {
public:
    explicit EcranCongelation(AC507_EtatsolLiq& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    // Leaving the screen puts its props back at their start.
    void sortie() override { initialiserImg(); }

    void montrerMainThermo(lab::Event& e);

    Chronometre chrono;

private:
    lab::fw::PropEcran bouteille_{*this, QStringLiteral("bouteille")};
    lab::fw::PropEcran tube_{*this, QStringLiteral("tube")};
    lab::fw::PropEcran eauTube_{*this, QStringLiteral("tube.tube0")};
    lab::fw::PropEcran becher_{*this, QStringLiteral("becherD")};
    lab::fw::PropEcran tubeBecher_{*this, QStringLiteral("becherD.tube")};
    lab::fw::PropEcran lecture_{*this, QStringLiteral("becherD.tube.thermometre.thermometre0.etiquette")};
    lab::fw::PropEcran etui_{*this, QStringLiteral("etui")};
};

}
