#pragma once
// Screen 2: noise and periodic sound. The pupil launches the acquisition
// program on the computer (steps 0 and 1), runs the drill whose noise draws a
// disordered curve (steps 2 to 4), has the flute player play a note whose
// curve is periodic (steps 5 to 8), then enlarges the computer with the
// magnifier to answer three questions (step 9).
#include "framework/shell/Ecran.h"

namespace ap311 {

class EcranBruitSon : public lab::fw::Ecran {
public:
    explicit EcranBruitSon(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void lancerAcquisition(lab::Event& e);
    void percer(lab::Event& e);
    void jouerNote(lab::Event& e);
    void zoomPlus(lab::Event& e);

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran mainClavier_{*this, QStringLiteral("mainClavier")};
    lab::fw::PropEcran accueil_{*this, QStringLiteral("ordi.accueil")};
    lab::fw::PropEcran graphique_{*this, QStringLiteral("ordi.graphique")};
    lab::fw::PropEcran perceuse_{*this, QStringLiteral("perceuse")};
    lab::fw::PropEcran mandrin_{*this, QStringLiteral("perceuse.mandrin")};
    lab::fw::PropEcran bruit_{*this, QStringLiteral("bruit")};
    lab::fw::PropEcran flutiste_{*this, QStringLiteral("flutiste")};
    lab::fw::PropEcran loupe_{*this, QStringLiteral("Bt_Zoom")};
    // Ticks of the flute player's fade: in at step 5, out at step 9 (20 ticks each way).
    int fondu_ = 0;
};

// Screen 3: what a frequency is, on the enlarged computer (no steps).
class EcranFrequence : public lab::fw::Ecran {
public:
    explicit EcranFrequence(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
};

}
