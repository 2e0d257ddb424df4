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
    // Wire k's plugs (0 or 1) rest one on each of the two terminals.
    bool relie(int fil, const lab::PropRef& a, const lab::PropRef& b) const;
    bool courtCircuit() const;

    bool vuHoraire = false;      // the motor seen turning clockwise
    bool vuAntihoraire = false;  // and anticlockwise
    unsigned tensR = 0;  // what a wire joins to the motor's terminal borneR
    unsigned tensN = 0;  // the same for borneN
    int nombreOccurences = 0;  // props on the display when the screen is entered

private:
    void poserFiche(const QString& fiche, const QString& cible);
    bool tenue(const lab::PropRef& fiche) const;
    // The plug's metal tip lies over the terminal.
    bool dans(int fil, int cote, const lab::PropRef& borne) const;
    // What the update reads on every tick. Plug c (0 left, 1 right) of wire k
    // at index 2 k + c, with its metal tip.
    lab::fw::PropEcran pile_{*this, QStringLiteral("pile")}, moteur_{*this, QStringLiteral("moteur")};
    lab::fw::PropEcran borneP_{*this, QStringLiteral("pile.borneP")}, borneM_{*this, QStringLiteral("pile.borneM")};
    lab::fw::PropEcran borneR_{*this, QStringLiteral("moteur.borneR")}, borneN_{*this, QStringLiteral("moteur.borneN")};
    lab::fw::PropEcran fleche_{*this, QStringLiteral("flecheRota")}, schema_{*this, QStringLiteral("schemaPile")};
    lab::fw::PropEcran fiches_[4] = {{*this, QStringLiteral("conducteur1.p_g")},
                                     {*this, QStringLiteral("conducteur1.p_d")},
                                     {*this, QStringLiteral("conducteur2.p_g")},
                                     {*this, QStringLiteral("conducteur2.p_d")}};
    lab::fw::PropEcran metaux_[4] = {{*this, QStringLiteral("conducteur1.p_g.metal")},
                                     {*this, QStringLiteral("conducteur1.p_d.metal")},
                                     {*this, QStringLiteral("conducteur2.p_g.metal")},
                                     {*this, QStringLiteral("conducteur2.p_d.metal")}};
};

}
