/*
 * Assembles the activity: the shell base receives the description, the quiz illustration and the
 * prop classes, then screens 2 to 5 are attached under the numbers the index options use.
 */
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "activities/AC409_ConservMass/EcranChangementEtat.h"
#include "activities/AC409_ConservMass/EcranDissolution.h"
#include "activities/AC409_ConservMass/EcranModele.h"
#include "activities/AC409_ConservMass/EcranTransformation.h"

namespace ac409 {

AC409_ConservMass::AC409_ConservMass(lab::Scope& s)
    : CoquilleActivite(s, descriptionMasse(), tableIllustration(), definirClasses)
{
    ecran<EcranDissolution>(2, *this);
    ecran<EcranChangementEtat>(3, *this);
    ecran<EcranTransformation>(4, *this);
    ecran<EcranModele>(5, *this);
}

}
