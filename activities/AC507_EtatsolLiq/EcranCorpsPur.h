#pragma once
// Screen 4: a pure body against a mixture. First run: cyclohexane poured
// into the left tube (steps 0 and 1), the sensor carried into it (2, 3),
// the acquisition started from the keyboard (4) and run, one simulated
// minute every two seconds, the curve showing a plateau at 5,8 °C (5), the
// question (6). Second run, from the pointer over the sea-water bottle: the
// same with sea water in the right tube, a curve with no plateau (10 to 16).
#include <array>
#include <cstdint>
#include "framework/shell/Ecran.h"
#include "platform/Handle.h"
#include "platform/Timer.h"

namespace ac507 {

class AC507_EtatsolLiq;

// The computer's read-outs, minute 1 to minute 11.
using RelevesOrdi = std::array<QString, 11>;

class EcranCorpsPur : public lab::fw::Ecran {
public:
    explicit EcranCorpsPur(AC507_EtatsolLiq& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    // Leaving the screen stops the acquisition: no minute of this entry
    // counts into a later one.
    void sortie() override;

    void montrerMainCapteur(lab::Event& e);
    void deplacerCapteur(lab::Event& e);
    void lancerTimer(lab::Event& e);
    void afficherTemperature(lab::Event& e);
    void allerEtape10(lab::Event& e);

    std::uint32_t nombreMinutes = 0;
    // The acquisition timer: 11 ticks, 2000 ms apart (one simulated minute each).
    lab::TimerRef variationTemperature;

private:
    // One tick of an acquisition: true at minute 11.
    bool acquerir(const lab::PropRef& tube, const RelevesOrdi& releves);
    void preparerSecondEssai();

    lab::fw::PropEcran bouteilleG_{*this, QStringLiteral("bouteilleG")};
    lab::fw::PropEcran bouteilleD_{*this, QStringLiteral("bouteilleD")};
    lab::fw::PropEcran tubeG_{*this, QStringLiteral("becherG.tube")};
    lab::fw::PropEcran tubeD_{*this, QStringLiteral("becherD.tube")};
    lab::fw::PropEcran liquideG_{*this, QStringLiteral("becherG.tube.liquide")};
    lab::fw::PropEcran liquideD_{*this, QStringLiteral("becherD.tube.liquide")};
    lab::fw::PropEcran capteur_{*this, QStringLiteral("capteur")};
    lab::fw::PropEcran ordi_{*this, QStringLiteral("ordi")};
    lab::fw::PropEcran courbe_{*this, QStringLiteral("ordi.courbe")};
    lab::fw::PropEcran lecture_{*this, QStringLiteral("ordi.etiquette")};
    lab::fw::PropEcran clavier_{*this, QStringLiteral("ordi.clavier")};
    lab::fw::PropEcran usb_{*this, QStringLiteral("ordi.usb")};
    lab::fw::PropEcran sondeG_{*this, QStringLiteral("becherG.tube.sonde")};
    lab::fw::PropEcran sondeD_{*this, QStringLiteral("becherD.tube.sonde")};
};

}
