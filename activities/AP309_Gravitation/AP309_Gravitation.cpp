/*
 * Assembles the activity: the constructor registers screens 2 to 7, and definirClasses gives the
 * scope the prop classes they draw on.
 */
#include "activities/AP309_Gravitation/AP309_Gravitation.h"
#include <memory>
#include "activities/AP309_Gravitation/Astres.h"
#include "activities/AP309_Gravitation/EcranAstres.h"
#include "activities/AP309_Gravitation/EcranInteraction.h"
#include "activities/AP309_Gravitation/EcranMarees.h"
#include "activities/AP309_Gravitation/EcranPersistance.h"
#include "activities/AP309_Gravitation/EcranPotences.h"
#include "framework/controls/ActionsImage.h"
#include "framework/controls/Classes.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

// definirClasses is passed as a function, the single entry point for prop classes, which is why it
// also calls definirClassesAstres.
AP309_Gravitation::AP309_Gravitation(Scope& s)
    : CoquilleActivite(s, descriptionGravitation(), tableIllustration(), definirClasses)
{
    ecran<EcranInteraction>(2, *this);
    ecran<EcranAimant>(3, *this);
    ecran<EcranAimantLourd>(4, *this);
    ecran<EcranAstres>(5, *this);
    ecran<EcranPersistance>(6, *this);
    ecran<EcranMarees>(7, *this);
}

void definirClasses(Scope& scope)
{
    // The hand holds the ball on its frame 1 and lets it go on its frame 10
    // (its fingers on every frame, shown while they hold it).
    auto mainBille = std::make_shared<const ActionsParImage>(
        ActionsParImage{{1, {allerA(u"bille0"_s, 1), montrer(u"doigts"_s)}},
                        {10, {allerA(u"bille0"_s, 2), cacher(u"doigts"_s)}}});
    // The frame table is const and held by a shared pointer, so it can outlive this function and
    // serve several hands without being altered.
    scope.defineClass(u"mainBilleTombe"_s, fabrique<ActionsAuxImages>(mainBille));
    definirClassesAstres(scope);
}

}
