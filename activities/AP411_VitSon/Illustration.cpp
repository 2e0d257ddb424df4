// The quiz illustration: 22 frames, of which the bank uses 1 to 11. Frame 1
// hides the overlay; there are no reveals. On frames 5 and 9 the acquisition
// program's screen `tablette` shows the read-outs the question works from:
// in air (its frame 1) 1.00 and 4.03 ms, in wood (its frame 2) 0.13 and
// 0.37 ms, each cursor on its curve and the gap bar between them.
#include "activities/AP411_VitSon/AP411_VitSon.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

namespace {

ActionsImage lecture(int image, double xh, double xb, const QString& h, const QString& b)
{
    const QString g = u"tablette.graphique."_s;
    return {allerA(u"tablette"_s, image),
            placerX(g + u"courbeH"_s, xh),
            placerX(g + u"courbeB"_s, xb),
            ecrire(g + u"reticH.bulle.etiquette"_s, h),
            ecrire(g + u"reticB.bulle.etiquette"_s, b),
            xDe(g + u"reticH"_s, g + u"courbeH"_s),
            xDe(g + u"decalage"_s, g + u"courbeH"_s),
            xDe(g + u"reticB"_s, g + u"courbeB"_s),
            largeurEntre(g + u"decalage"_s, g + u"courbeH"_s, g + u"courbeB"_s)};
}

}

TableIllustration tableIllustration()
{
    TableIllustration t;
    t.image1CacheReponse = true;
    t.miseEnPlace = {{5, lecture(1, 30, 123, u"1.00"_s, u"4.03"_s)},
                     {9, lecture(2, 43, 120, u"0.13"_s, u"0.37"_s)}};
    return t;
}

}
