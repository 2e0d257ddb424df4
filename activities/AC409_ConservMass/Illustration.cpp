// The quiz illustration: 16 pictures, of which the bank uses 1 to 10. On
// questions 8 and 9 the left balance reads the flask of chalk in acid at the
// start, the right one at the end of the reaction: "? ? ?" until the answer,
// then 208 with the stopper on (8), 198 with both flasks unstoppered, the gas
// gone (9).
#include "activities/AC409_ConservMass/AC409_ConservMass.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

namespace {

ActionsImage balances(bool bouche)
{
    return {ecrire(u"balanceG.etiquette1"_s, u"208"_s),
            ecrire(u"balanceG.etiquette2"_s, u"g"_s),
            allerA(u"flaconG"_s, 1),
            bouche ? montrer(u"flaconG.bouchon"_s) : cacher(u"flaconG.bouchon"_s),
            ecrire(u"balanceD.etiquette1"_s, u"? ? ?"_s),
            ecrire(u"balanceD.etiquette2"_s, u"g"_s),
            allerA(u"flaconD"_s, kDerniereImage),
            bouche ? montrer(u"flaconD.bouchon"_s) : cacher(u"flaconD.bouchon"_s),
            allerA(u"flaconD.effervescence"_s, 200)};
}

}

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    t.miseEnPlace[8] = balances(true);
    t.miseEnPlace[9] = balances(false);
    t.revelation[8] = {ecrire(u"balanceD.etiquette1"_s, u"208"_s)};
    t.revelation[9] = {ecrire(u"balanceD.etiquette1"_s, u"198"_s)};
    return t;
}

}
