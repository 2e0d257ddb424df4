#pragma once
// Screen 3: the melting of ice in a flask on the balance. The pupil switches
// the balance on (step 0), weighs the flask of ice (1), looks at it through
// the magnifier and sets it in the hot-water bath (3), where the ice melts
// (4), then puts the flask of water back on the balance (5). There is no
// step 2. From step 6 the ruler walks through the molecular model of melting
// (steps 6 to 9).
#include "activities/AC409_ConservMass/Balance.h"
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranChangementEtat : public lab::fw::Ecran {
public:
    explicit EcranChangementEtat(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void allumerBalance(lab::Event& e);
    void montrerMainFiole(lab::Event& e);
    void masquerMainFiole(lab::Event& e);
    void zoomerPlus(lab::Event& e);
    void zoomerMoins(lab::Event& e);
    void afficherMainFiole(lab::Event& e);

    static constexpr unsigned kEtapeRegle = 6;  // the ruler's step 0
    static constexpr double kLoupe = 2;       // the flask's scale under the magnifier

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran mainFiole_{*this, QStringLiteral("mainFiole")};
    lab::fw::PropEcran bain_{*this, QStringLiteral("becher")};
    lab::fw::PropEcran fioleBain_{*this, QStringLiteral("becher.fiole")};
    lab::fw::PropEcran anim3_{*this, QStringLiteral("anim3")};
    lab::fw::PropEcran balance_{*this, QStringLiteral("balance")};
    lab::fw::Regle& regle_;
    Lecture lecture_{Lecture::Forme::zeroCentiemes};
};

}
