// The quiz illustration: 21 pictures, one per question, each with the answer
// drawn over it once the pupil has answered. Frame 1 hides the overlay;
// frame 7 fills the eight element cards of its extract of the periodic
// table; frame 12 shows the fusion of deuterium and tritium, and its answer
// the helium nucleus and the neutron it gives.
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    TableauxCartes cartes{
        .carte = u"elem"_s,
        .colonnes = {
            colonneTextes(u"elements"_s, u"nomAtome"_s,
                          {QString(), u"Hydrogène"_s, u"Hélium"_s, u"Litium"_s, u"Oxygène"_s, u"Aluminium"_s, u"Fer"_s,
                           u"Cuivre"_s, u"Zinc"_s}),
            colonneTextes(u"symboles"_s, u"symboleAtome"_s,
                          {QString(), u"H"_s, u"He"_s, u"Li"_s, u"O"_s, u"Al"_s, u"Fe"_s, u"Cu"_s, u"Zn"_s}),
            colonneNombres(u"aElement"_s, u"aAtome"_s, {0, 1, 4, 7, 16, 27, 56, 63, 64}),
            colonneNombres(u"zElement"_s, u"zAtome"_s, {0, 1, 2, 3, 8, 13, 26, 29, 30}),
        }};
    t.miseEnPlace[7] = {remplirCartes(std::move(cartes))};
    t.miseEnPlace[12] = {allerA(u"fusion"_s, 2)};
    t.revelation[12] = {allerA(u"fusion"_s, 3)};
    return t;
}

}
