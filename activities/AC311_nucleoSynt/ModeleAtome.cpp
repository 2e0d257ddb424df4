/*
 * Finds the parts of one atom model by paths built on `chemin`, then moves the model between
 * frames and chooses which parts are visible. montrer reads the frame that allerA sets, so when
 * both change allerA has to run first; otherwise the set of electrons shown is the one for the
 * former frame.
 */
#include "activities/AC311_nucleoSynt/ModeleAtome.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

ModeleAtome::ModeleAtome(const Ecran& ecran, const QString& chemin)
    : atome_(ecran, chemin),
      charge_(ecran, chemin + u".charge"_s),
      orbites_{{ecran, chemin + u".orbites1"_s}, {ecran, chemin + u".orbites2"_s}, {ecran, chemin + u".orbites3"_s}}
{
    // Room for all the electrons at once, so no element is moved while the vectors grow.
    g_.reserve(kElectrons);
    el_.reserve(kElectrons);
    // The parts are numbered from 1 and the vectors from 0: `.el1` is el_[0] and `.el13` is
    // el_[12]. The other methods, and electron(n) in the header, rely on this order.
    for (int n = 1; n <= kElectrons; ++n) {
        g_.emplace_back(ecran, chemin + u".g%1"_s.arg(n));
        el_.emplace_back(ecran, chemin + u".el%1"_s.arg(n));
    }
}

void ModeleAtome::allerA(int image) const
{
    if (atome_()->currentFrame() != image) atome_()->gotoAndStop(image);
}

void ModeleAtome::montrer(int k) const
{
    // Read once for the whole loop, so a single call never mixes the two sets. A k of 0 hides
    // every electron, and a k above 13 shows them all.
    const bool arretes = atome_()->currentFrame() != 1;
    for (int n = 1; n <= kElectrons; ++n) {
        g_[n - 1]()->setVisible(!arretes && n <= k);
        el_[n - 1]()->setVisible(arretes && n <= k);
    }
    // Picks one of three pictures from the filled layers: k = 2 gives 1, k = 3 to 10 gives 2, k =
    // 13 gives 3. With k = 0 the first picture still shows.
    const int pleines = k > 10 ? 3 : k > 2 ? 2 : 1;
    for (int n = 0; n < 3; ++n) orbites_[n]()->setVisible(n + 1 == pleines);
}

void ModeleAtome::ecrireCharge(const QString& charge) const { ecrireTexte(charge_(), charge); }

void ecrireTexte(const PropRef& champ, const QString& texte)
{
    if (champ->text() != texte) champ->setText(texte);
}

}
