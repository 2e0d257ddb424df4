#pragma once
#include <QPointF>
#include <array>
#include <vector>
#include "framework/shell/Ecran.h"
#include "platform/Prop.h"

namespace ap407 {

class AP407_LoisU;

// The voltmeter symbol (class schemaVoltmetre): its frames are its looks
// (1 resting or inside a wire, 2 dragged, 3 connected with its leads down,
// 4 with its leads up); its label `etiquette` shows its number, the tenth
// character of its name; its face `smiley` shows 1 right, 2 wrong.
class SchemaVoltmetre : public lab::Behaviour {
public:
    explicit SchemaVoltmetre(lab::Prop& p);
    static constexpr int kRepos = 1, kTenu = 2, kBas = 3, kHaut = 4;
    static constexpr int kJuste = 1, kFaux = 2;
    // The number read from the name ("voltmetre2" -> 2), 0 if none.
    static int numero(const lab::Prop& p);
};

// Screens 2 (series) and 4 (parallel): three voltmeters to drop across the
// generator and across each lamp of the schematic. A voltmeter released on
// one of the schematic's places snaps there with its look and a face, right
// or wrong; elsewhere it goes home. All three right: the lamps light and the
// switch closes.
class EcranVoltmetres : public lab::fw::Ecran {
public:
    enum class Circuit { serie, derivation };
    EcranVoltmetres(AP407_LoisU& a, Circuit c);

    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // A place of the schematic: the release bounds on the voltmeter's origin
    // (x over xMin, up to xMax; y by its own test), the right place it needs
    // free (0: none), and where and how it snaps.
    struct Place {
        double xMin, xMax;
        bool (*y)(double);
        int placeJuste;
        QPointF point;
        double rotation;
        int aspect;
        bool juste;
        const char* cible;  // what the place lies across: a symbol, or the wire where it is drawn
    };
    static const std::vector<Place>& places(Circuit c);
    // The right places 1 to 3 (index 0 unused).
    static const std::array<QPointF, 4>& placesJustes(Circuit c);

    const Circuit circuit;
    int numeroEcran() const { return circuit == Circuit::serie ? 2 : 4; }
    // A voltmeter stands on right place 1, 2, 3 (index 1 to 3), as of the last tick.
    std::array<bool, 4> ctrl{};
    bool termine = false;

private:
    AP407_LoisU& loisU;
    // Right place p is free of every voltmeter but voltmeter n.
    bool placeLibre(int p, int n) const;
    // Voltmeter N at index N - 1, and its face.
    lab::fw::PropEcran voltmetres_[3] = {
        {*this, QStringLiteral("voltmetre1")}, {*this, QStringLiteral("voltmetre2")}, {*this, QStringLiteral("voltmetre3")}};
    lab::fw::PropEcran faces_[3] = {{*this, QStringLiteral("voltmetre1.smiley")},
                                    {*this, QStringLiteral("voltmetre2.smiley")},
                                    {*this, QStringLiteral("voltmetre3.smiley")}};
    lab::fw::PropEcran symboles_[3] = {
        {*this, QStringLiteral("lampe1")}, {*this, QStringLiteral("lampe2")}, {*this, QStringLiteral("interrupteur")}};
};

}
