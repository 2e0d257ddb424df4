#pragma once
// Screen 3: the pupil spoons white (anhydrous) copper sulfate into a glass
// dish (steps 0 to 2), then takes the pipette out of a glass of water and lets
// drops fall on it (step 3): the sulfate turns blue (step 4).
#include <QRectF>
#include "framework/shell/Ecran.h"

namespace ac502 {

class AC502_PresencEau;

class EcranTestEau : public lab::fw::Ecran {
public:
    explicit EcranTestEau(AC502_PresencEau& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;
    void sortieIndex() override;

    void appelerCuillere(lab::Event& e);
    // The glass of water on top, the pipette hand just under it: the pipette
    // at ease stands in the glass.
    void gererPlans1();

    QRectF zonePipette1;
    int nombreOccurences = 0;

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran mainSulfate_{*this, QStringLiteral("mainSulfate")};
    lab::fw::PropEcran mainGauche_{*this, QStringLiteral("mainGauche")};
    lab::fw::PropEcran mainSulfateMainCuillereSulfate_{*this, QStringLiteral("mainSulfate.main.cuillere.sulfate")};
    lab::fw::PropEcran sulfateBlanc_{*this, QStringLiteral("sulfateBlanc")};
    lab::fw::PropEcran mainSulfateMain_{*this, QStringLiteral("mainSulfate.main")};
    lab::fw::PropEcran coupelleSulfate_{*this, QStringLiteral("coupelle.sulfate")};
    lab::fw::PropEcran mainGaucheMainG0_{*this, QStringLiteral("mainGauche.mainG0")};
    AC502_PresencEau& presence_;
};

}
