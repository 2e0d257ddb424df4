// The quiz illustration: 17 pictures (the bank uses the first 13). Frame 1
// leaves the answer overlay alone; frames 7 to 10 draw the curves A to D on
// one graph; the answer of question 5 shows the cooling of cyclohexane.
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = false;
    for (int k = 1; k <= 4; ++k) t.miseEnPlace[6 + k] = {allerA(u"courbes"_s, k)};
    return t;
}

}
