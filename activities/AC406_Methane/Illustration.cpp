// The quiz illustration: 17 pictures, one per question. On questions 3 and 4
// the answer numbers the burner's reactants (1, 2) and products (3, 4); on
// question 7 it brings in the burner of the incomplete combustion.
#include "activities/AC406_Methane/AC406_Methane.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    const QStringList quatre = numerotes(u"bec.pastille"_s, 1, 4) + numerotes(u"bec.fleche"_s, 1, 4);
    const QStringList six = numerotes(u"bec.pastille"_s, 1, 6) + numerotes(u"bec.fleche"_s, 1, 6);

    t.miseEnPlace[3] = {allerA(u"bec"_s, 1), cacher(quatre)};
    t.miseEnPlace[4] = t.miseEnPlace[3];
    t.miseEnPlace[7] = {cacher(u"bec"_s), allerA(u"bec"_s, 2), cacher(six)};

    t.revelation[3] = {montrer({u"bec.pastille1"_s, u"bec.fleche1"_s, u"bec.pastille2"_s, u"bec.fleche2"_s})};
    t.revelation[4] = {montrer({u"bec.pastille3"_s, u"bec.fleche3"_s, u"bec.pastille4"_s, u"bec.fleche4"_s})};
    t.revelation[7] = {montrer(u"bec"_s)};
    return t;
}

}
