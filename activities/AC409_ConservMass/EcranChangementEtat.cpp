#include "activities/AC409_ConservMass/EcranChangementEtat.h"
#include "activities/AC409_ConservMass/Balance.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

EcranChangementEtat::EcranChangementEtat(CoquilleActivite& a) : Ecran(a)
{
    description.texteBulle = {u"definition31"_s, u"definition32"_s, u"definition33"_s, u"definition34"_s,
                              QString(), u"definition10"_s};
}

void EcranChangementEtat::initialiserImg()
{
    restaurerTout();
    prop(u"paillasse"_s)->gotoAndStop(6);
    montrerAffichage(prop(u"balance"_s), false);
    etape = 0;
    lignes(vide, vide, vide, vide);
}

}
