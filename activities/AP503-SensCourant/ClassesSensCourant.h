#pragma once
// The activity's own prop classes: the turning motor, the one-way barrier of
// the analogy, the diode's direction label and the current loop.
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace sens_courant {

// Defines the classes on the scope (before its root is created).
void definirClasses(lab::Scope& scope);

// A motor that turns one way from its label "droite" and the other way from
// "gauche": each run loops within its own frames. The frame after each run
// is a relay that sends the motor back to the run's first frame.
class MoteurTournant : public lab::Behaviour {
public:
    explicit MoteurTournant(lab::Prop& p);
    static constexpr int kRelaisDroite = 13;
    static constexpr int kRelaisGauche = 26;
};

// The one-way barrier: the car back on its first frame at the start of each
// run (frames 1 and 41), stopped in front of the barrier on frame 61; its two
// road signs held turned 45 degrees about their vertical axes, one each way.
class AntiRetour : public lab::Behaviour {
public:
    explicit AntiRetour(lab::Prop& p);
    static constexpr int kDepartAutorise = 1;
    static constexpr int kDepartInterdit = 41;
    static constexpr int kArret = 61;
    static constexpr double kAngle = 45;
};

// The direction label: "Sens passant" on frame 1, "Sens bloquant" on frame 2.
class Flech1 : public lab::Behaviour {
public:
    explicit Flech1(lab::Prop& p);
};

// The current loop: played by its screen, it rests on its last frame.
class BoucleCourant : public lab::Behaviour {
public:
    explicit BoucleCourant(lab::Prop& p);
};

}
