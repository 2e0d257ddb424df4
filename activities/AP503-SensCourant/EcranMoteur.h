#pragma once
#include "framework/shell/Ecran.h"

namespace ap503 {

// Screen 3: two wires from the shelf join the battery to the motor; the
// wiring order sets the motor's direction, a wire across the battery shorts it.
class EcranMoteur : public lab::fw::Ecran {
public:
    explicit EcranMoteur(lab::fw::CoquilleActivite& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;

    static constexpr double kEchelleFil = 2;  // the wires are shown at twice their size

    // Creates the two wires on the display (if not there).
    void creerConducteurs();
    void conducteurPremierPlan();
    // The motor, its arrow and the schematic follow the wiring the plugs at
    // rest make (a change of it only: a turning motor keeps turning).
    void suivreCircuit();
    // A wire's plugs rest one on each of the two terminals.
    bool relie(const QString& fil, const lab::PropRef& a, const lab::PropRef& b) const;
    bool courtCircuit() const;

    bool vuHoraire = false;      // the motor seen turning clockwise
    bool vuAntihoraire = false;  // and anticlockwise
    unsigned tensR = 0;  // what a wire joins to the motor's terminal borneR
    unsigned tensN = 0;  // the same for borneN
    int nombreOccurences = 0;  // props on the display when the screen is entered

private:
    void poserFiche(const QString& fiche, const QString& cible);
    bool tenue(const lab::PropRef& fiche) const;
};

}
