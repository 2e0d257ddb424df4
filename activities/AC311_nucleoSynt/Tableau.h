#pragma once
// The periodic table of the elements 1 to 36 (class mendeleiev): the tiles
// `element101` to `element136` (the tile of Z is `element` followed by
// 100 + Z), each with its background `fond` on the frame of its category;
// the card `element0` and the remark that a press on a tile fills; the
// legend of the three backgrounds. Built when the table is made.
#include <QString>
#include "framework/controls/MainAnimee.h"
#include "platform/Prop.h"

namespace ac311 {

// One element of the table.
struct ElementTableau {
    const char16_t* symbole;
    const char16_t* nom;
    int a;
    int categorie;  // the background frame: 1 metal, 2 non-metal, 3 noble gas
};
inline constexpr int kElementsTableau = 36;
// Row Z - 1 holds the element of atomic number Z.
extern const ElementTableau kTableau[kElementsTableau];

// The remark under the card for the element of name, A and Z.
QString remarqueElement(const QString& nom, int a, int z);

class Mendeleiev : public lab::fw::MainAnimee {
public:
    explicit Mendeleiev(lab::Prop& p);

    // Indexed by Z from 1 (entry 0 empty).
    QString elements[kElementsTableau + 1];
    QString symboles[kElementsTableau + 1];
    int nbMasse[kElementsTableau + 1] = {};

    void afficher1(lab::Event& e);
    void afficher2(lab::Event& e);
    void afficher3(lab::Event& e);
    void donnerExplication(lab::Event& e);
    void masquerExplication(lab::Event& e);

private:
    void construire();
    lab::PropRef tuile(int z) const;
};

}
