#include "activities/AC409_ConservMass/EcranModele.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

EcranModele::EcranModele(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.avecReset = false;
    description.texteBulle = {u"definition50"_s, u"definition51"_s, u"definition52"_s, u"definition53"_s,
                              QString(), u"definition55"_s, u"definition56"_s, u"definition57"_s, u"definition58"_s};
}

void EcranModele::initialiserImg()
{
    prop(u"paillasse"_s)->setVisible(false);
    etape = 0;
    lignes(vide, vide, vide, vide);
}

}
