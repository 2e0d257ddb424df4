#include "activities/AP511-Mouvement/Mouvement.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

AP511_Mouvement::AP511_Mouvement(Scope& s)
    : CoquilleActivite(s, descriptionMouvement(*this), tableIllustration(), definirClasses),
      referentiel(ecran<EcranReferentiel>(2, *this)),
      manege(ecran<EcranManege>(4, *this)),
      vent(ecran<EcranVent>(6, *this)),
      chrono(ecran<EcranChrono>(7, *this, vent))
{
    ecran<EcranScene>(3, *this);
    ecran<EcranSegment>(5, *this);
}

void AP511_Mouvement::miseEnPlaceIndex()
{
    PropRef ballons = prop(u"aniDepart.ballons"_s);
    ballons->stop();
    prop(u"aniDepart.ballons.ballonA"_s)->gotoAndStop(2);
    prop(u"aniDepart.ballons.ballonB"_s)->gotoAndStop(2);
}

}

namespace ap511 {

void definirClasses(Scope&) {}

}
