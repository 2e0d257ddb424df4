#include "activities/AC409_ConservMass/EcranTransformation.h"
#include "activities/AC409_ConservMass/Balance.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

EcranTransformation::EcranTransformation(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition41"_s, u"definition42"_s, u"definition43"_s, u"definition44"_s};
}

void EcranTransformation::initialiserImg()
{
    restaurerTout();
    prop(u"paillasse"_s)->gotoAndStop(6);
    montrerAffichage(prop(u"balance"_s), false);
    etape = 0;
    lignes(vide, vide, vide, vide);
}

}
