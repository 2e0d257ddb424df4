#pragma once
// Screen 3: the frozen tube, its thermometer held fast in the ice, is carried
// from the cooling mixture to a beaker of hot water (step 0); the stopwatch
// comes out of its case (1), grows (2) and is started (3); every minute of the
// dial the thermometer reads the ice warming to 0 °C, staying there while it
// melts, then warming on (4).
#include "activities/AC507_EtatsolLiq/Chronometre.h"
#include "framework/shell/Ecran.h"

namespace ac507 {

class AC507_EtatsolLiq;

class EcranFusion : public lab::fw::Ecran {
public:
    explicit EcranFusion(AC507_EtatsolLiq& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    // Leaving the screen puts its props back at their start.
    void sortie() override { initialiserImg(); }

    void prendreTubeGlace(lab::Event& e);

    Chronometre chrono;

private:
    lab::fw::PropEcran tubeGlace_{*this, QStringLiteral("tubeGlace")};
    lab::fw::PropEcran becherG_{*this, QStringLiteral("becherG")};
    lab::fw::PropEcran tubeChaud_{*this, QStringLiteral("becherG.tube")};
    lab::fw::PropEcran thermoChaud_{*this, QStringLiteral("becherG.tube.thermometre")};
    lab::fw::PropEcran lecture_{*this, QStringLiteral("becherG.tube.thermometre.thermometre0.etiquette")};
    lab::fw::PropEcran becherD_{*this, QStringLiteral("becherD")};
    lab::fw::PropEcran tubeFroid_{*this, QStringLiteral("becherD.tube")};
};

}
