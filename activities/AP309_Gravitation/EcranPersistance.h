#pragma once
// Screen 6: the persistence of uniform rectilinear motion on a step ruler of
// six steps: a football that rolls to a stop beside a planet that circles the
// Sun (0), a ball pushed with a fingertip on a rough bench (1) and on a
// smooth one (2), friction (3), the planet circling in a vacuum (4) and,
// with air, falling into the Sun (5). Each step unlocks the next ruler
// button only; the button of step 0 starts the screen again.
#include "activities/AP309_Gravitation/Verrous.h"

namespace ap309 {

class EcranPersistance : public EcranRegle {
public:
    explicit EcranPersistance(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Pointer over the hand: the ball waits at its start.
    void avantPousser(lab::Event& e);
    // Release over the hand: the finger pushes, the ball rolls.
    void pousserBille(lab::Event& e);

private:
    // Steps 1 and 2: the bench on frame k.
    void banc(int k);
    // Steps 3 to 5: the pictures shown, the others hidden.
    void seulement(const lab::fw::PropEcran& image);

    lab::fw::PropEcran anim601_{*this, QStringLiteral("anim601")};
    lab::fw::PropEcran anim602_{*this, QStringLiteral("anim602")};
    lab::fw::PropEcran rotationPlanet_{*this, QStringLiteral("anim602.rotationPlanet")};
    lab::fw::PropEcran paillasse_{*this, QStringLiteral("paillasse")};
    lab::fw::PropEcran paillasse0_{*this, QStringLiteral("paillasse.paillasse0")};
    lab::fw::PropEcran bille_{*this, QStringLiteral("paillasse.paillasse0.bille")};
    lab::fw::PropEcran mainPousse_{*this, QStringLiteral("mainPousse")};
    lab::fw::PropEcran anim63_{*this, QStringLiteral("anim63")};
};

}
