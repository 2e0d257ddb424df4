/*
 * Builds the activity on the shell's base, creates its six own screens and declares three prop
 * classes driven by frame tables. Screens 3 and 5 are made in the constructor body because no
 * member keeps them. The balloon screen has to exist before the stopwatch screen, which is given a
 * reference to it.
 */
#include "activities/AP511-Mouvement/Mouvement.h"
#include <memory>
#include "framework/controls/ActionsImage.h"
#include "framework/controls/Classes.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

// descriptionMouvement receives this object while the base is still being built: it may keep the
// reference, but the screen members are not bound yet and must not be read.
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

void definirClasses(Scope& scope)
{
    // The distance ruler writes its six markers' times on its frame 1.
    ActionsImage temps;
    // Ten per marker: b0 gets "t = 0 S", b5 gets "t = 50 S".
    for (int k = 0; k < 6; ++k)
        temps.push_back(ecrire(QStringLiteral("b%1.etiquette").arg(k), QStringLiteral("t = %1 S").arg(10 * k)));
    scope.defineClass(u"regleDistance"_s,
                      fabrique<ActionsAuxImages>(std::make_shared<const ActionsParImage>(ActionsParImage{{1, temps}})));
    // A trace shows the sixth character of its name: traceA shows "A".
    scope.defineClass(u"trace"_s, fabrique<ActionsAuxImages>(std::make_shared<const ActionsParImage>(ActionsParImage{
                                      {1, {agir([](Prop& p) { p.child(u"etiquette"_s)->setText(p.name().mid(5, 1)); })}}})));
    // The stopwatch stops on its last frame (50 s).
    scope.defineClass(u"chronometre"_s, fabrique<ActionsAuxImages>(std::make_shared<const ActionsParImage>(
                                            ActionsParImage{{200, {agir([](Prop& p) { p.stop(); })}}})));
}

}
