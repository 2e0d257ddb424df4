#pragma once
// Screen 2: the complete combustion of methane. The pupil lights the burner
// (steps 0 to 2), shows the water it forms with a cold saucer and anhydrous
// copper sulfate (steps 3 to 11), and the carbon dioxide with a test tube and
// lime water (steps 11 to 18).
#include "framework/shell/Ecran.h"

namespace ac406 {

class EcranCombustionComplete : public lab::fw::Ecran {
public:
    explicit EcranCombustionComplete(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void allumer(lab::Event& e);
    void prendreSoucoupe(lab::Event& e);
    void prendreSulfate(lab::Event& e);
    void prendreTube(lab::Event& e);
    void prendreBouteille(lab::Event& e);

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran mainAllum_{*this, QStringLiteral("mainAllum")};
    lab::fw::PropEcran mainBunsen_{*this, QStringLiteral("mainBunsen")};
    lab::fw::PropEcran mainPinceCoupel_{*this, QStringLiteral("mainPinceCoupel")};
    lab::fw::PropEcran pinceCoupelle_{*this, QStringLiteral("mainPinceCoupel.main0")};
    lab::fw::PropEcran soucoupe_{*this, QStringLiteral("soucoupe")};
    lab::fw::PropEcran mainSulfate_{*this, QStringLiteral("mainSulfate")};
    lab::fw::PropEcran cuillere_{*this, QStringLiteral("mainSulfate.main")};
    lab::fw::PropEcran mainPinceTub_{*this, QStringLiteral("mainPinceTub")};
    lab::fw::PropEcran pinceTube_{*this, QStringLiteral("mainPinceTub.main0")};
    lab::fw::PropEcran tube_{*this, QStringLiteral("tube")};
    lab::fw::PropEcran bouteille_{*this, QStringLiteral("bouteille")};
    lab::fw::PropEcran mainAllumMain0_{*this, QStringLiteral("mainAllum.main0")};
    lab::fw::PropEcran mainAllumMain0Allumette_{*this, QStringLiteral("mainAllum.main0.allumette")};
    lab::fw::PropEcran sulfateBlanc_{*this, QStringLiteral("sulfateBlanc")};
    // The valve hand turns the gas valve, to open or shut.
    void tournerVanne(bool ouverte);
};

}
