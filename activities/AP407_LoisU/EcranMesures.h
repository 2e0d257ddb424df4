#pragma once
#include <QString>
#include "framework/shell/Ecran.h"

namespace ap407 {

class AP407_LoisU;

// Screens 3 (series) and 5 (parallel): the pupil sets the generator to 0, 6
// or 12 V, turns the multimeter's range selector and plugs its two test leads
// onto the circuit's lettered terminals. On every tick the voltage between
// the two terminals comes from the circuit's table times the setting; the
// multimeter shows it as its range allows, the bulbs light, and two sets of
// three measurements (generator, lamp 1, lamp 2) lead to the circuit's law.
class EcranMesures : public lab::fw::Ecran {
public:
    enum class Circuit { serie, derivation };
    EcranMesures(AP407_LoisU& a, Circuit c);

    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    enum class Composant { aucun, generateur, lampe1, lampe2 };
    struct Mesure {
        double valeur = 0;  // times the setting step
        Composant composant = Composant::aucun;
    };
    // The voltage table: red plug on R, black on N ("A" to "F", "Z" free).
    static Mesure mesure(Circuit c, const QString& r, const QString& n);
    // Position 5 reads "0.00" for this pair (a free plug, or two points of one wire).
    static bool paireNulle(Circuit c, const QString& r, const QString& n);
    // A reading as the meter writes it: the shortest decimal, "0.00" for 0.
    static QString texteValeur(double v);
    // The read-out of range position `calibre`.
    QString lecture(int calibre) const;

    const Circuit circuit;

    bool ctrl1 = false, ctrl2 = false;  // 6 V, 12 V chosen since the set-up
    QString ctrlConduRouge, ctrlConduNoir;
    unsigned multiplicateur = 0;
    double valeurU = 0;
    QString valeurMaxi, afficheValeur, valeurI_string;
    bool ctrlLamp1 = false, ctrlLamp2 = false, ctrlGene = false;
    bool mesureLamp1 = false, mesureLamp2 = false, mesureGene = false;

private:
    void positionner(bool rouge, int borne);
    void etapes();
    const char* ligneCalibre() const;
    int calibre() const;
    AP407_LoisU& loisU;
    lab::fw::PropEcran generateur_{*this, QStringLiteral("generateur")};
    lab::fw::PropEcran boutons_{*this, QStringLiteral("multimetre.boutons")};
    lab::fw::PropEcran affichage_{*this, QStringLiteral("multimetre.boutons.affichage")};
    lab::fw::PropEcran ampoule1_{*this, QStringLiteral("montage.lampe1.ampoule")};
    lab::fw::PropEcran ampoule2_{*this, QStringLiteral("montage.lampe2.ampoule")};
};

}
