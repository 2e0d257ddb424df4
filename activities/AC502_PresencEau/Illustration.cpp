// The quiz illustration: 15 pictures (the bank uses the first 9). Questions 1
// and 2 show a dish of white, then of blue copper sulfate; the answer of
// question 3 shows both side by side.
#include "activities/AC502_PresencEau/PresencEau.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = false;
    t.miseEnPlace[1] = {allerA(u"coupelleQuestion.sulfate"_s, 1), cacher(u"coupelleQuestion.etiquette"_s)};
    t.miseEnPlace[2] = {allerA(u"coupelleQuestion.sulfate"_s, kDerniereImage), cacher(u"coupelleQuestion.etiquette"_s)};
    t.miseEnPlaceReponse[3] = {cacher({u"coupelleQuestion1.etiquette"_s, u"coupelleQuestion2.etiquette"_s}),
                               allerA(u"coupelleQuestion1.sulfate"_s, 1),
                               allerA(u"coupelleQuestion2.sulfate"_s, kDerniereImage)};
    return t;
}

}
