#pragma once
// Screens 3 and 4: the speed of sound measured with two sensors and a
// computer running an acquisition program. The pupil presses the computer
// (the typing hand opens the program), makes the sound (three claps, or two
// pencil taps on the end of a wooden ruler), watches the recording, presses
// the magnifier once the source has faded out and reads the two arrival
// times under the cursors. Both screens run one step machine (0 to 5) with
// their own values.
#include <QString>
#include <vector>
#include "framework/shell/Ecran.h"

namespace ap411 {

class Bravo2;

// What tells the two screens apart.
struct ValeursMesure {
    int imageOrdi;           // the computer's frame: its time axis
    bool bois;               // the pencil on the ruler, not the hands
    double t1, t2;           // x of the upper and the lower signal in the graph
    QString lectureH, lectureB;  // the cursors' read-outs, in ms
    const char* ligne0[4];   // the panel at step 0
    const char* ligne2;      // ligne2 at step 2
    const char* question4;   // after message37 at step 5
    std::vector<QString> bulle;
};
ValeursMesure mesureAir();
ValeursMesure mesureBois();

class EcranMesure : public lab::fw::Ecran {
public:
    EcranMesure(lab::fw::CoquilleActivite& a, ValeursMesure v);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Press on the computer (step 0): the typing hand.
    void lancerAcquisition(lab::Event& e);
    // Press on the hands or the pencil hand (step 2): the source plays.
    void applaudir(lab::Event& e);
    // Press on the magnifier (step 4): the computer enlarged.
    void zoomPlus(lab::Event& e);

    // x of the upper and the lower signal.
    double T1 = 0;
    double T2 = 0;

    static constexpr double kEchellePetit = 0.7;
    static constexpr double kEchelleGrand = 1.2;
    static constexpr double kFondu = 0.05;

private:
    void bruit();
    Bravo2* compteur() const;
    // The prop that fades at step 4: the hands, or the whole pencil hand.
    const lab::fw::PropEcran& fondu() const { return valeurs_.bois ? mainCrayon_ : source_; }

    ValeursMesure valeurs_;
    lab::fw::PropEcran ordi_{*this, QStringLiteral("ordi")};
    lab::fw::PropEcran accueil_{*this, QStringLiteral("ordi.accueil")};
    lab::fw::PropEcran graphique_{*this, QStringLiteral("ordi.graphique")};
    lab::fw::PropEcran courbeH_{*this, QStringLiteral("ordi.graphique.courbeH")};
    lab::fw::PropEcran courbeB_{*this, QStringLiteral("ordi.graphique.courbeB")};
    lab::fw::PropEcran reticH_{*this, QStringLiteral("ordi.graphique.reticH")};
    lab::fw::PropEcran reticB_{*this, QStringLiteral("ordi.graphique.reticB")};
    lab::fw::PropEcran lectureH_{*this, QStringLiteral("ordi.graphique.reticH.bulle.etiquette")};
    lab::fw::PropEcran lectureB_{*this, QStringLiteral("ordi.graphique.reticB.bulle.etiquette")};
    lab::fw::PropEcran decalage_{*this, QStringLiteral("ordi.graphique.decalage")};
    lab::fw::PropEcran mainClavier_{*this, QStringLiteral("mainClavier")};
    lab::fw::PropEcran source_;
    lab::fw::PropEcran mainCrayon_{*this, QStringLiteral("mainCrayon")};
    lab::fw::PropEcran bruit_{*this, QStringLiteral("bruit")};
    lab::fw::PropEcran zoom_{*this, QStringLiteral("Bt_Zoom")};
};

}
