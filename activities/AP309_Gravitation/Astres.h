#pragma once
// The prop classes of screens 5 to 7 with code of their own: the asteroid
// passage and the cannon (three cursors each), the whirling hand of the sling,
// the football pitch whose ball spins as it rolls, the planet's lap round the
// Sun, the ball on the bench, the tide photos, the Moon on its rail, the
// balloon analogy and the Moon turning round the Earth.
#include <QString>
#include "framework/controls/MainAnimee.h"

namespace ap309 {

// The digit that ends a prop's name (curseur2, Bt_Lune4), 0 without one.
int numeroFinal(const QString& nom);

// A course that stops on its last frame (the asteroids, the flying sling).
class ArretFin : public lab::fw::MainAnimee {
public:
    explicit ArretFin(lab::Prop& p);
};

// Three cursors `curseur1` to `curseur3`; a click on one sets `noCurseur` to
// its number and runs `choisir`. Made or restored: no choice.
class ChoixCurseurs : public lab::fw::MainAnimee {
public:
    explicit ChoixCurseurs(lab::Prop& p);
    unsigned noCurseur = 0;
    void montrerTrajectoire(lab::Event& e);

protected:
    virtual void miseEnPlace() {}
    virtual void choisir(int n) = 0;
};

// The asteroid passing the Earth: `aster1` to `aster3`, one course for each
// distance, the chosen one played from its frame 1, the others rewound.
class PassageAsteroid : public ChoixCurseurs {
public:
    using ChoixCurseurs::ChoixCurseurs;

protected:
    void miseEnPlace() override;
    void choisir(int n) override;
};

// The cannon on its mountain: `canon` played from frame 1 (normal shot), 20
// (powerful) or 40 (orbital, its path `traj_obus` hidden until its second lap).
class SimulationCanon : public ChoixCurseurs {
public:
    using ChoixCurseurs::ChoixCurseurs;
    static constexpr int kDebutNormal = 1;
    static constexpr int kFinNormal = 19;
    static constexpr int kDebutPuissant = 20;
    static constexpr int kFinPuissant = 39;
    static constexpr int kDebutOrbite = 40;
    static constexpr int kTourOrbite = 60;
    static constexpr int kFinTour = 180;

protected:
    void choisir(int n) override;
};

// The hand that whirls the sling: frames 1 to 19 one turn, frame 20 sends it
// back to 1; frame 9 is the moment of letting go, frame 21 the open hand.
class MainFronde : public lab::fw::MainAnimee {
public:
    explicit MainFronde(lab::Prop& p);
    static constexpr int kLacher = 9;
    static constexpr int kMainOuverte = 21;
};

// The football pitch: on its frame 1 the ball's spin starts again; then on
// every display tick, for as long as the pitch exists, the ball's picture
// `ballon.ballon0` turns by two degrees for every pixel `ballon` moved on the
// tick before (17 px taken for the first).
class TerrainFoot : public lab::fw::MainAnimee {
public:
    explicit TerrainFoot(lab::Prop& p);
    ~TerrainFoot() override;
    double X0 = 0;
    double X1 = 0;
    double X = 0;
    void rouler(lab::Event& e);

private:
    lab::PropRef ballon_, ballon0_;
};

// The planet round the Sun: frames 1 to 39 one lap, frame 40 back to 1;
// frames 41 to 51 its fall into the Sun, its burst `boum` from frame 48.
class RotationPlanet : public lab::fw::MainAnimee {
public:
    explicit RotationPlanet(lab::Prop& p);
    static constexpr int kDepart = 39;
    static constexpr int kChute = 41;
    static constexpr int kFin = 51;
};

// The ball on the bench: on its frame 1 the ball `bille` stops turning.
class PaillasseBille1 : public lab::fw::MainAnimee {
public:
    explicit PaillasseBille1(lab::Prop& p);
};

// The tide photos: the Earth `terre` still on its first frame.
class Anim71 : public lab::fw::MainAnimee {
public:
    explicit Anim71(lab::Prop& p);
};

// The Moon `lune` on its rail beside the Earth: on every display tick `k`,
// how far the Moon is from the rail's far end (560 - x, rounded half up),
// stretches the ocean layer `oceans` towards it: 216 + k / 10 wide,
// 216 - k / 10 high.
class LuneGlisse : public lab::fw::MainAnimee {
public:
    explicit LuneGlisse(lab::Prop& p);
    ~LuneGlisse() override;
    static constexpr double kXLoin = 560;
    static constexpr double kOceans = 216;
    unsigned k = 0;
    void modifierEpaisseurMer(lab::Event& e);

private:
    lab::PropRef lune_, oceans_;
};

// The balloon analogy: frame 1 the button `bt_Pourquoi`, whose click opens
// frame 2: the balloon `ballon` (frames 1 to 20) and the hand `mainTire` that
// pulls its string along x -36 to 4 at y -48 (hidden on frame 1).
class Beaudruche : public lab::fw::MainAnimee {
public:
    explicit Beaudruche(lab::Prop& p);
    static constexpr double kXGuide = -36;
    static constexpr double kYGuide = -48;
    static constexpr double kXRelache = -30;
    unsigned deplacement = 0;
    void allerImg2(lab::Event& e);
    // The hand where the pupil holds it: relaxed left of -30 (the balloon as
    // it was), else pulling, the balloon on frame ceil(deplacement / 2).
    void tirerFicelle();
};

// The Moon turning round the Earth: a press on `Bt_Lune1` to `Bt_Lune4`
// holds it at position 1 to 4 (frames 1, 49, 97, 145), the pointer leaving
// the button sets it turning again.
class RotationLune2 : public lab::fw::MainAnimee {
public:
    explicit RotationLune2(lab::Prop& p);
    static constexpr int kImages[4] = {1, 49, 97, 145};
    unsigned no_Bt = 0;
    void allerPosition(lab::Event& e);
    void tourner(lab::Event& e);
};

// Registers the classes above.
void definirClassesAstres(lab::Scope& scope);

}
