#pragma once
// The computed molecular models of screen 6 (classes agitmoleculaireGaz and
// agitmoleculaireEau): a box of four walls in which molecules drift at
// random speeds, bounce off the walls and spin; the gas has 30 fast ones,
// the liquid 100 slow ones. And the speed table (class tableMassVol), whose
// scroll bar scrolls its text.
#include <QString>
#include <vector>
#include "framework/controls/ComportementTick.h"

namespace ap411 {

struct ReglagesModele {
    int nombre;      // molecules mo100 to mo(100 + nombre - 1)
    int mini, maxi;  // bounds of the speed draw
    int rot1, rot2;  // turn per tick of the even and of the odd molecules
};
inline constexpr ReglagesModele kModeleGaz{30, -8, 8, 6, -5};
inline constexpr ReglagesModele kModeleLiquide{100, -1, 1, 3, -3};

class AgitationMoleculaire : public lab::fw::ComportementTick {
public:
    AgitationMoleculaire(lab::Prop& p, ReglagesModele r);

    // moleculeRougeBouge: move all, then the walls of each, then the spin.
    void tick(lab::Event& e) override;

    // A speed from a draw r in [0, 1): r (maxi - mini) + mini to the nearest
    // whole number, halves up.
    static int vitesse(double r, int mini, int maxi);

    static constexpr int kPremiere = 100;
    static constexpr double kEchelle = 0.8;
    static constexpr double kPoussee = 5;

    unsigned largeur = 0;
    unsigned hauteur = 0;
    int rot1 = 0, rot2 = 0, mini = 0, maxi = 0;
    std::vector<lab::PropRef> mo;  // mo[i] is molecule 100 + i
    std::vector<double> vX, vY;

private:
    void creer();
    ReglagesModele reglages_;
    lab::PropRef haut_, gauche_, bas_, droite_;
    bool cree_ = false;
};

class TableMassVol : public lab::Behaviour {
public:
    explicit TableMassVol(lab::Prop& p);
};

}
