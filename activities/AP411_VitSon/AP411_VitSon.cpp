/*
 * Assembles the speed of sound activity: it creates screens 2 to 6 and registers the prop classes
 * they rely on. Screens 3 and 4 are one class given different values. The counter kept by the hand
 * animation is what the measurement screen reads to know when to stop the source.
 */
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "activities/AP411_VitSon/EcranMesure.h"
#include "activities/AP411_VitSon/EcranVitesse.h"
#include "activities/AP411_VitSon/EcranModeles.h"
#include "activities/AP411_VitSon/EcranPodium.h"
#include "activities/AP411_VitSon/Modeles.h"
#include "activities/AP411_VitSon/Sources.h"
#include "framework/controls/Classes.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

AP411_VitSon::AP411_VitSon(Scope& s)
    : CoquilleActivite(s, descriptionVitSon(*this), tableIllustration(), definirClasses)
{
    ecran<EcranVitesse>(2, *this);
    ecran<EcranMesure>(3, *this, mesureAir());
    ecran<EcranMesure>(4, *this, mesureBois());
    ecran<EcranPodium>(5, *this);
    ecran<EcranModeles>(6, *this);
}

void cacherTableau(const CoquilleActivite& a)
{
    PropRef t = a.prop(kTableau);
    t->setVisible(false);
    t->setPosition(kPointTableauCache.x(), kPointTableauCache.y());
}

Bravo2::Bravo2(Prop& p) : MainAnimee(p)
{
    // Counts passes over this frame, not presses; EcranMesure sets the counter back to 0 at its
    // set-up.
    sur(kImageCompte, [this] { ++compteur; });
}

MainCrayon::MainCrayon(Prop& p) : MainAnimee(p)
{
    sur(kImageEnPlace, [this] { prop().stop(); });
}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"bravo2"_s, fabrique<Bravo2>());
    scope.defineClass(u"mainCrayon"_s, fabrique<MainCrayon>());
    // Gas and liquid share one behaviour and differ only in the model passed to it.
    scope.defineClass(u"agitmoleculaireGaz"_s, fabrique<AgitationMoleculaire>(kModeleGaz));
    scope.defineClass(u"agitmoleculaireEau"_s, fabrique<AgitationMoleculaire>(kModeleLiquide));
    scope.defineClass(u"tableMassVol"_s, fabrique<TableMassVol>());
}

}
