#pragma once
// Screen 4: chalk in hydrochloric acid in a stoppered flask on the balance,
// already on. The pupil weighs the flask (step 0), lays a piece of chalk
// beside it (1; the hand withdraws, 2), takes it again (3) and holds it above
// the flask: a hand lifts the stopper, the chalk falls in (4), the stopper
// goes back and the chalk reacts (5), the gas bubbles (6). From step 7 the
// ruler walks through the molecular model of the combustion of methane
// (steps 7 to 12).
#include "activities/AC409_ConservMass/Balance.h"
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranTransformation : public lab::fw::Ecran {
public:
    explicit EcranTransformation(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void montrerMainFlacon(lab::Event& e);
    void masquerMainFlacon(lab::Event& e);
    void prendreCraie(lab::Event& e);

    // Grams on the pan: the flask, its stopper, the chalk.
    double masse1 = 0;
    double masse2 = 0;
    double masse3 = 0;

    static constexpr double kMasseFlacon = 350;
    static constexpr double kMasseBouchon = 55;
    static constexpr double kMasseCraie = 30;
    static constexpr double kFonduMain = 0.1;      // the chalk hand fading back, per tick
    static constexpr unsigned kEtapeRegle = 7;     // the ruler's step 0
    static constexpr int kBouchonPris = 9;         // the stopper hand holds the stopper
    static constexpr int kBouchonLeve = 13;        // it waits there while the chalk falls
    static constexpr int kBouchonRemis = 26;       // above this frame the stopper is back
    static constexpr int kDebutReaction = 3;       // the flask's first frame of the reaction
    static constexpr int kEtatInitial = 2;         // anim4: the reactants
    static constexpr int kEtatFinal = 100;         // anim4: the products

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran balance_{*this, QStringLiteral("balance")};
    lab::fw::PropEcran flacon_{*this, QStringLiteral("flacon")};
    lab::fw::PropEcran bouchon_{*this, QStringLiteral("flacon.bouchon")};
    lab::fw::PropEcran mainCraie_{*this, QStringLiteral("mainCraie")};
    lab::fw::PropEcran mainCraieMain_{*this, QStringLiteral("mainCraie.main")};
    lab::fw::PropEcran craie_{*this, QStringLiteral("craie")};
    lab::fw::PropEcran mainBouchon_{*this, QStringLiteral("mainBouchon")};
    lab::fw::PropEcran anim4_{*this, QStringLiteral("anim4")};
    lab::fw::PropEcran coupelle_{*this, QStringLiteral("coupelle")};
    lab::fw::PropEcran mainBouchonMain0_{*this, QStringLiteral("mainBouchon.main0")};
    lab::fw::PropEcran flaconEffervescence_{*this, QStringLiteral("flacon.effervescence")};
    lab::fw::PropEcran flaconEffervescenceBulles_{*this, QStringLiteral("flacon.effervescence.bulles")};
    // The chalk hand goes back one frame a tick, fading; at frame 1 it stops,
    // transparent, and hides. True once there.
    bool retirerMainCraie();
    lab::fw::Regle& regle_;
    Lecture lecture_{Lecture::Forme::pointZero};
};

}
