/*
 * Builds the activity's shell with its four experiment screens, numbered 2 to 5, and runs the
 * preview on the index. Setting up the index fixes the spoons' drag bounds and parks the pipette
 * and the dish; pointing at the preview plays both, and leaving it puts them back.
 */
#include "activities/AC502_PresencEau/PresencEau.h"
#include <algorithm>
#include "activities/AC502_PresencEau/EcranChauffage.h"
#include "activities/AC502_PresencEau/EcranLiquides.h"
#include "activities/AC502_PresencEau/EcranSolides.h"
#include "activities/AC502_PresencEau/EcranTestEau.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac502 {

AC502_PresencEau::AC502_PresencEau(Scope& s)
    : CoquilleActivite(s, descriptionPresencEau(*this), tableIllustration(), definirClasses),
      chauffage(ecran<EcranChauffage>(2, *this)),
      testEau(ecran<EcranTestEau>(3, *this)),
      liquides(ecran<EcranLiquides>(4, *this)),
      solides(ecran<EcranSolides>(5, *this))
{
}

void AC502_PresencEau::miseEnPlaceIndex()
{
    zoneSulfateBleu = QRectF(290, 170, 330, 100);
    zoneSulfateBlanc = QRectF(540, 130, 260, 170);
    prop(u"coupelle0.sulfate"_s)->gotoAndStop(1);
    prop(u"coupelle0.etiquette"_s)->setVisible(false);
    prop(u"pipette"_s)->gotoAndStop(2);
}

void AC502_PresencEau::survoler()
{
    prop(u"pipette"_s)->play();
    prop(u"coupelle0.sulfate"_s)->play();
}

void AC502_PresencEau::arreterSurvol()
{
    // These are the rest frames miseEnPlaceIndex sets; change them in both places.
    prop(u"coupelle0.sulfate"_s)->gotoAndStop(1);
    prop(u"pipette"_s)->gotoAndStop(2);
}


}
