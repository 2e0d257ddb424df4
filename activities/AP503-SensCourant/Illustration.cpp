#include "activities/AP503-SensCourant/Illustration.h"

using namespace lab::fw;

namespace ap503 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = false;

    const QStringList circuitDiode = {"schemaElec.pile", "schemaElec.diode", "schemaElec.interrupteur", "schemaElec.lampe",
                                      "schemaElec.signeP"};
    const QStringList boucle = {"schemaElec.schemLG", "schemaElec.schemLD", "schemaElec.boucle"};

    // 1: the motor's symbol.
    t.miseEnPlace[1] = {allerA("schemaElec", 3)};
    // 2: a motor turning one way; the answer connects the battery the other way.
    t.miseEnPlace[2] = {jouerDepuis("moteur1", QStringLiteral("droite")), jouerDepuis("moteur2", QStringLiteral("gauche"))};
    // 3: both connections side by side, each motor turning its own way
    // (the same two motors as frame 2, whose answer hid one of them).
    t.miseEnPlace[3] = t.miseEnPlace[2];
    t.miseEnPlace[3].push_back(allerA("circuit2", 2));
    t.miseEnPlace[3].push_back(montrer({"moteur1", "moteur2"}));
    // 4 (and 5, which keeps it): the diode's symbol.
    t.miseEnPlace[4] = {allerA("schemaElec", 7)};
    // 6 and 7: a diode circuit, blocking then passing, its switch open.
    t.miseEnPlace[6] = {allerA("schemaElec", 8), allerA(circuitDiode, 1), allerA("schemaElec.signeM", 2)};
    t.miseEnPlace[7] = {allerA("schemaElec", 9), allerA(circuitDiode, 1), allerA("schemaElec.signeM", 2)};
    // 8: a closed circuit and its lit lamp, with two directions A and B.
    t.miseEnPlace[8] = {allerA("schemaElec", 10), allerA("schemaElec.pile", 1),
                        allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 2)};
    // 9: the loop's circuit with its switch open.
    t.miseEnPlace[9] = {allerA("schemaElec", 1), allerA(boucle, 1)};

    // Both ways on every tick: before the answer, and after it.
    t.avantRevelation[2] = {allerA("circuit2", 1), montrer("moteur2"), cacher("moteur1")};
    t.revelation[2] = {allerA("circuit2", 2), cacher("moteur2"), montrer("moteur1")};
    t.avantRevelation[6] = {allerA("schemaElec.interrupteur", 1)};
    t.revelation[6] = {allerA("schemaElec.interrupteur", 2)};
    t.avantRevelation[7] = {allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 1)};
    t.revelation[7] = {allerA({"schemaElec.interrupteur", "schemaElec.lampe"}, 2)};
    t.avantRevelation[9] = {cacher("schemaElec.boucle")};
    t.revelation[9] = {montrer("schemaElec.boucle"), jouerJusqua("schemaElec.boucle", 75)};

    // The overlay's own set-ups: the diode's arrow, the battery's signs.
    t.miseEnPlaceReponse[5] = {allerA("flecheHaut", 1)};
    t.miseEnPlaceReponse[6] = {allerA("flecheHaut", 2)};
    t.miseEnPlaceReponse[7] = {allerA("flecheHaut", 1)};
    t.miseEnPlaceReponse[8] = {allerA("signeP", 1), allerA("signeM", 2)};
    return t;
}

}
