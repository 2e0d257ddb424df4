#pragma once
// Screens 2 and 3: the frame of reference. Screen 2 shows the step ruler and
// its prompt (step 0); steps 1 to 4 show the scene on screen 3, as the walker
// on the ground sees it (1, 2: the balloons drift, the landscape still) and
// as a traveller in balloon A sees it (3, 4: the landscape and its hikers
// scroll, the balloons still). One update serves both screens; the step is
// the ruler's frame minus 1 and moves the display between them.
#include "framework/shell/Ecran.h"

namespace ap511 {

class EcranReferentiel : public lab::fw::Ecran {
public:
    explicit EcranReferentiel(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Steps 1 to 4 have been shown since the set-up.
    bool ctrl[4] = {};

private:
    // The scene as the walker sees it (true) or as the traveller does.
    void vuDuSol(bool sol);
    static void montrer(const lab::fw::PropEcran& p, bool v);

    lab::fw::PropEcran paysage_{*this, QStringLiteral("paysage")};
    lab::fw::PropEcran ballons_{*this, QStringLiteral("ballons")};
    lab::fw::PropEcran observateur_{*this, QStringLiteral("observateur")};
    lab::fw::PropEcran ballonA_{*this, QStringLiteral("ballonA")};
    lab::fw::PropEcran ballonB_{*this, QStringLiteral("ballonB")};
    std::array<lab::fw::PropEcran, 4> randonneurs_ = lab::fw::propsEcran(
        *this, {QStringLiteral("paysage.paysageG.randoG"), QStringLiteral("paysage.paysageG.randoD"),
                QStringLiteral("paysage.paysageD.randoG"), QStringLiteral("paysage.paysageD.randoD")});
};

// Screen 3: the scene; screen 2's update goes on. Its entry puts the scene's
// props back on their frame 1.
class EcranScene : public lab::fw::Ecran {
public:
    explicit EcranScene(lab::fw::CoquilleActivite& a);
    void valeursEntree() override;
};

}
