#pragma once
// An electron model of class ATOME3 as a screen's update drives it: the
// first k electrons shown, orbiting (`g1`...) on its frame 1 or stopped
// (`el1`...) on its other frames, and the charge of its nucleus. Both sets
// of electrons are held on every frame; the update shows one of them.
#include <QString>
#include <vector>
#include "framework/shell/Ecran.h"

namespace ac311 {

class ModeleAtome {
public:
    ModeleAtome(const lab::fw::Ecran& ecran, const QString& chemin);

    static constexpr int kElectrons = 13;

    lab::PropRef prop() const { return atome_(); }
    // To frame `image`; nothing when it shows it already.
    void allerA(int image) const;
    // The first k electrons shown, of the set its frame shows, the others
    // hidden, and the picture of the orbits they fill (2 on the first, 8 on
    // the second).
    void montrer(int k) const;
    void ecrireCharge(const QString& charge) const;
    lab::PropRef electron(int n) const { return el_[n - 1](); }

private:
    lab::fw::PropEcran atome_;
    lab::fw::PropEcran charge_;
    std::vector<lab::fw::PropEcran> g_;
    std::vector<lab::fw::PropEcran> el_;
    lab::fw::PropEcran orbites_[3];
};

// Writes a text field only when its text differs.
void ecrireTexte(const lab::PropRef& champ, const QString& texte);

}
