/*
 * Animates four props of the diode activity through frame actions alone: the motor loops within a
 * run, the barrier places its car and signs, the label takes its text from its frame and the
 * current loop stops at its end. definirClasses ties each behaviour to a class name through a
 * factory that builds a new one for each prop.
 */
#include "activities/AP503-SensCourant/ClassesSensCourant.h"
#include <memory>

using namespace lab;

namespace sens_courant {

MoteurTournant::MoteurTournant(Prop& p) : Behaviour(p)
{
    // A playing motor reaches a relay frame only by advancing past its run.
    auto relais = [this](int debut) {
        return [this, debut] {
            if (prop().isPlaying()) prop().gotoAndPlay(debut);
            else prop().gotoAndStop(debut);
        };
    };
    // Relay 13 closes the run of frames 2 to 12, and relay 26 the run of frames 14 to 25, whose
    // first frame is 13 + 1.
    p.setFrameAction(kRelaisDroite, relais(2));
    p.setFrameAction(kRelaisGauche, relais(kRelaisDroite + 1));
}

AntiRetour::AntiRetour(Prop& p) : Behaviour(p)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(kDepartAutorise, [this] {
        Prop& a = prop();
        a.child(QStringLiteral("panneauG"))->setRotationY(-kAngle);
        a.child(QStringLiteral("panneauD"))->setRotationY(kAngle);
        a.child(QStringLiteral("voiture"))->gotoAndStop(1);
    });
    // The signs keep the angles set on frame 1; only the car has to be put back here.
    p.setFrameAction(kDepartInterdit, [this] { prop().child(QStringLiteral("voiture"))->gotoAndStop(1); });
    p.setFrameAction(kArret, [this] {
        prop().stop();
        prop().child(QStringLiteral("voiture"))->gotoAndStop(2);
    });
}

Flech1::Flech1(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] { prop().child(QStringLiteral("etiquette"))->setText(QStringLiteral("Sens passant")); });
    p.setFrameAction(2, [this] { prop().child(QStringLiteral("etiquette"))->setText(QStringLiteral("Sens bloquant")); });
}

BoucleCourant::BoucleCourant(Prop& p) : Behaviour(p)
{
    // The prop's length is read once, at construction.
    p.setFrameAction(p.totalFrames(), [this] { prop().stop(); });
}

namespace {
template <class B>
BehaviourFactory fabrique()
{
    return [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<B>(p); };
}
}

void definirClasses(Scope& scope)
{
    scope.defineClass(QStringLiteral("moteurTournant"), fabrique<MoteurTournant>());
    scope.defineClass(QStringLiteral("antiRetour"), fabrique<AntiRetour>());
    scope.defineClass(QStringLiteral("flech1"), fabrique<Flech1>());
    scope.defineClass(QStringLiteral("boucleCourant"), fabrique<BoucleCourant>());
}

}
