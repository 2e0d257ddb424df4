#pragma once
// The electronic balance of screens 2 to 4: frame 1 off, frame 2 on; its
// switch bt_OnOff, its reading etiquette1 and its unit etiquette2 (drawn,
// never written).
#include <QString>
#include "platform/Prop.h"

namespace ac409 {

// The balance's width in its art: a drop on its pan lies between its x and
// its x plus this.
inline constexpr double kLargeurBalance = 150;

// Switches the balance on (frame 2, reading and unit shown) or off.
void basculerBalance(const lab::PropRef& balance);
// Shows or hides the reading and the unit.
void montrerAffichage(const lab::PropRef& balance, bool visible);

// The reading written into etiquette1, rewritten only when the mass changes
// (a steady tick allocates nothing).
class Lecture {
public:
    enum class Forme {
        zeroCentiemes,  // "0.00" for 0, else the shortest decimal ("195.4")
        pointZero,      // the shortest decimal followed by ".0" ("405.0")
    };
    explicit Lecture(Forme f) : forme_(f) {}
    void ecrire(const lab::PropRef& balance, double masse);
    void ecrireTexte(const lab::PropRef& balance, const QString& texte);
    void oublier() { ecrit_ = false; }
    static QString texte(Forme f, double masse);

private:
    Forme forme_;
    bool ecrit_ = false;
    double masse_ = 0;
    const QString* texte_ = nullptr;
};

}
