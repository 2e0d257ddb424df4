/*
 * Hands the activity's description, quiz illustration and prop classes to the shell, then
 * registers screens 2 to 7.
 */
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "activities/AC311_nucleoSynt/EcranNoyau.h"
#include "activities/AC311_nucleoSynt/EcranTableau.h"
#include "activities/AC311_nucleoSynt/EcransAtome.h"
#include "activities/AC311_nucleoSynt/EcransEnergie.h"

using namespace lab;
using namespace lab::fw;

namespace ac311 {

AC311_nucleoSynt::AC311_nucleoSynt(Scope& s)
    : CoquilleActivite(s, descriptionNucleoSynt(), tableIllustration(), definirClasses)
{
    ecran<EcranAtome>(2, *this);
    // Screen 3 has no index option of its own; descriptionNucleoSynt() lists 2, 4, 5, 6, 7 and 8.
    ecran<EcranElements>(3, *this);
    ecran<EcranNoyau>(4, *this);
    ecran<EcranTableau>(5, *this);
    ecran<EcranFusion>(6, *this);
    ecran<EcranFission>(7, *this);
}

}
