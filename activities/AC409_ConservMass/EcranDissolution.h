#pragma once
// Screen 2: the dissolution of a sugar lump on the balance. The pupil
// switches the balance on (step 0), puts the beaker of water on it (1), has a
// hand take a lump from the bowl (2) and lays it beside the beaker (3), takes
// it again after two seconds and drops it into the beaker (4); the lump
// dissolves under a stirring rod (5). From step 6 the ruler walks through the
// molecular model (steps 6 to 10).
#include "activities/AC409_ConservMass/Balance.h"
#include "framework/shell/Ecran.h"

namespace ac409 {

class EcranDissolution : public lab::fw::Ecran {
public:
    explicit EcranDissolution(lab::fw::CoquilleActivite& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;

    void allumerBalance(lab::Event& e);
    void montrerMainBecher(lab::Event& e);
    void appelerMainSucre(lab::Event& e);
    void montrerMainSucre(lab::Event& e);

    // Entry values: the props on the display, the beaker's place among them.
    unsigned nombreOccurences = 0;
    unsigned indexBecher = 0;
    // Grams on the pan: the beaker, the lump.
    double masse1 = 0;
    double masse2 = 0;

    static constexpr double kMasseBecher = 195.4;
    static constexpr double kMasseSucre = 5.1;
    static constexpr unsigned kCoups = 5;          // strokes of the stirring rod
    static constexpr double kFonduSucre = 0.01;    // the dissolving sugar, per tick
    static constexpr unsigned kEtapeRegle = 6;     // the ruler's step 0

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran balance_{*this, QStringLiteral("balance")};
    lab::fw::PropEcran becher_{*this, QStringLiteral("becher")};
    lab::fw::PropEcran mainD_{*this, QStringLiteral("mainD")};
    lab::fw::PropEcran mainD0_{*this, QStringLiteral("mainD.mainD0")};
    lab::fw::PropEcran sucre_{*this, QStringLiteral("sucre")};
    lab::fw::PropEcran sucreDissous_{*this, QStringLiteral("becher.sucre")};
    lab::fw::PropEcran mainAgitateur_{*this, QStringLiteral("mainAgitateur")};
    lab::fw::PropEcran agitateur_{*this, QStringLiteral("mainAgitateur.agitateur")};
    lab::fw::PropEcran anim2_{*this, QStringLiteral("anim2")};
    lab::fw::PropEcran sucrier_{*this, QStringLiteral("sucrier")};
    lab::fw::PropEcran anim2Eau_{*this, QStringLiteral("anim2.eau")};
    lab::fw::PropEcran anim2Sucre_{*this, QStringLiteral("anim2.sucre")};
    // Puts a prop at a place of the display's stacking order, kept in range.
    lab::fw::Regle& regle_;
    Lecture lecture_{Lecture::Forme::zeroCentiemes};
};

}
