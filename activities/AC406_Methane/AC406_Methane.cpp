/*
 * Builds the activity by giving the shared shell its description, illustration table and hand
 * definitions, then registers the four lesson screens under 2 to 5, the numbers the index options
 * use.
 */
#include "activities/AC406_Methane/AC406_Methane.h"
#include "activities/AC406_Methane/EcranCombustionComplete.h"
#include "activities/AC406_Methane/EcranCombustionIncomplete.h"
#include "activities/AC406_Methane/EcranDangers.h"
#include "activities/AC406_Methane/EcranReactifsProduits.h"

namespace ac406 {

AC406_Methane::AC406_Methane(lab::Scope& s) : CoquilleActivite(s, descriptionMethane(*this), tableIllustration(), definirMains)
{
    ecran<EcranCombustionComplete>(2, *this);
    ecran<EcranCombustionIncomplete>(3, *this);
    ecran<EcranReactifsProduits>(4, *this);
    ecran<EcranDangers>(5, *this);
}

}
