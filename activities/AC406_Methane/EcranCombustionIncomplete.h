#pragma once
// Screen 3: the incomplete combustion. The burner is lit with its virole open;
// the pupil looks at the virole through the magnifier (steps 0 to 1), closes
// it (steps 1 to 3), holds the second saucer over the yellow flame until soot
// covers it (steps 3 to 6) and looks at the closed virole while the saucer is
// put back (steps 6 to 8).
#include "framework/shell/Ecran.h"

namespace ac406 {

class EcranCombustionIncomplete : public lab::fw::Ecran {
public:
    explicit EcranCombustionIncomplete(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void zoomer(lab::Event& e);
    void dezoomer(lab::Event& e);
    void fermerVirole(lab::Event& e);
    void prendreSoucoupe(lab::Event& e);

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran bunsen_{*this, QStringLiteral("bunsen")};
    lab::fw::PropEcran mainBunsen_{*this, QStringLiteral("mainBunsen")};
    lab::fw::PropEcran mainPinceCoupel_{*this, QStringLiteral("mainPinceCoupel")};
    lab::fw::PropEcran pinceCoupelle_{*this, QStringLiteral("mainPinceCoupel.main0")};
    lab::fw::PropEcran soucoupe2_{*this, QStringLiteral("soucoupe2")};
    lab::fw::PropEcran bulle1_{*this, QStringLiteral("bulle1")};
    lab::fw::PropEcran bulle2_{*this, QStringLiteral("bulle2")};
    lab::fw::PropEcran mainPinceCoupelMain0Suie_{*this, QStringLiteral("mainPinceCoupel.main0.suie")};
    bool loupeLachee_ = false;  // the magnifier has been let go since the set-up
};

}
