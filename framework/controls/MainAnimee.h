#pragma once
// Animated hands: props whose frames act on their own children (a hand that
// strikes a match, a spoon that tips its sulfate out). Each action runs every
// time the prop comes to its frame, whether it plays forward, steps back, is
// sent there, made or restored; every other frame is the screens'.
#include <QString>
#include <functional>
#include "platform/Prop.h"

namespace lab {
class Scope;
}

namespace lab::fw {

class MainAnimee : public Behaviour {
public:
    explicit MainAnimee(Prop& p) : Behaviour(p) {}

protected:
    // What the prop does on frame `image`. An action that captures no more
    // than `this` and a number is copied without allocating when it runs.
    void sur(int image, std::function<void()> action);
    // A child by dotted path (a missing one is an authoring fault).
    PropRef enfant(const QString& chemin) const;
    // Sends a child to a frame and holds it there.
    void envoyer(const QString& chemin, int image) const;
};

// A hand that fetches a spoonful: it comes with an empty spoon (frame 1) and
// stops with the spoonful `cuilleree` shown (frame 11).
class MainCuillereDeplace : public MainAnimee {
public:
    MainCuillereDeplace(Prop& p, QString cuilleree);
private:
    QString cuilleree_;
};

// A spoon that tips its spoonful `cuilleree` out: full on frame 1, empty on
// frame 4, stopping on each.
class MainCuillereVerse : public MainAnimee {
public:
    MainCuillereVerse(Prop& p, QString cuilleree);
private:
    QString cuilleree_;
};

// The white sulfate hand the lessons draw alike: `mainCuillereDeplaceBlanc`
// (spoonful `main.cuillere.sulfate`) and its tipping spoon `mainCuillereBlanc`
// (spoonful `cuillere.sulfate`).
void definirMainsSulfateBlanc(Scope& scope);

}
