#pragma once
// The activity's own prop classes: the turning motor, the one-way barrier of
// the analogy, the diode's direction label, the current loop, the plugged
// wire of the motor screen and the curved lead of the diode screen.
#include <QRectF>
#include <functional>
#include "framework/controls/CourbeDynamique.h"
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace ap503 {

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

// A wire with a banana plug at each end (p_g, p_d, each with its metal tip
// `metal`) and two strands (f_g, f_d) that share one top, h0 above the higher
// plug, each reaching down to its own plug. Frame 1 red, frame 2 black. The
// host screen drags the plugs; the wire lays out its strands on every tick and
// redraws itself when they move.
class Fil : public lab::Behaviour {
public:
    explicit Fil(lab::Prop& p);
    static constexpr double kH0 = 40;
    static constexpr QRectF kZone{-50, 0, 240, 90};  // drag rectangle of both plugs

    double h0 = kH0;
    double hmin = 0;
    double h_diminue = 0;

    void actualiserClip(lab::Event& e);
    // Lays out the strands from the plugs (and draws the wire along them).
    void disposerBrins();

private:
    void attacher();
    void dessiner();
    double dessine_[8] = {};  // the strands' places and sizes last drawn
    int frameDessine_ = 0;
};

// A flexible lead (the framework's): a fixed plug p_g at (0, 100), a plug
// p_d that the host screen drags onto one of the diode's terminals, and the
// curve `courbe` drawn from the one to the other, bowing upwards. Its look is
// chosen by its instance name: "conduGauche" red, "conduDroit" black.
class CourbeDynamique : public lab::fw::CourbeDynamique {
public:
    explicit CourbeDynamique(lab::Prop& p);
    static constexpr QPointF kDepart{0, 100};
    static constexpr QPointF kMaison{100, 0};
    static constexpr double kEcartHauteur = -100;
    // The rectangle p_d is dragged within, in the lead's space.
    static QRectF zone(bool rouge) { return QRectF(70, -20, 150, rouge ? 190 : 130); }

    unsigned hauteurZone = 190;

    void initialiserConducteurs() override;
    bool rouge() const;

protected:
    QRectF zone() const override { return zone(rouge()); }
    void tracer(lab::Graphics& g, QPointF a, QPointF c, QPointF b) override;
};

}
