#pragma once
// Screen 5: mass and volume on freezing. The balance switched on (step 0),
// the empty graduated cylinder put on it (1), tared or not, water poured in
// while the display climbs (2, 3), the cylinder carried into a cold bath (4)
// where the water freezes (5), then put back on the balance, which reads the
// same mass while the ice stands higher than the water did (6, 7). A
// magnifier shows the cylinder at full scale (steps 4 and 7).
#include <cstdint>
#include <vector>
#include "framework/shell/Ecran.h"

namespace ac507 {

class AC507_EtatsolLiq;

class EcranMasseVolume : public lab::fw::Ecran {
public:
    explicit EcranMasseVolume(AC507_EtatsolLiq& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void mettreEnMarche(lab::Event& e);
    void mettreAZero(lab::Event& e);
    void zoomPlus(lab::Event& e);
    void zoomMoins(lab::Event& e);
    void afficherEprouvette(lab::Event& e);

    int masse = 0;
    int masseInit = 0;
    std::uint32_t masse4 = 0;

private:
    void verser();
    bool surLaBalance() const;

    // The display's texts, made once: a tick writes the one of `masse`.
    std::vector<QString> nombres_;
    lab::fw::PropEcran eprouvette_{*this, QStringLiteral("eprouvette")};
    lab::fw::PropEcran liquide_{*this, QStringLiteral("eprouvette.liquide")};
    lab::fw::PropEcran glace_{*this, QStringLiteral("eprouvette.glace")};
    lab::fw::PropEcran bouteille_{*this, QStringLiteral("bouteilleEau")};
    lab::fw::PropEcran affichageMasse_{*this, QStringLiteral("balance.etiquette1")};
    lab::fw::PropEcran becher_{*this, QStringLiteral("becher")};
    lab::fw::PropEcran eauBain_{*this, QStringLiteral("becher.eprouvette.liquide")};
};

}
