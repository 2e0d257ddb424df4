/*
 * Assembles the activity: the constructor registers screens 2 to 7 by number, and definirClasses,
 * handed to the shell, ties class names to the behaviours that the measuring screens fetch from
 * their props.
 */
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "activities/AP311_FrequenSon/EcranBruitSon.h"
#include "activities/AP311_FrequenSon/EcranInfrasons.h"
#include "activities/AP311_FrequenSon/EcranMesure.h"
#include "activities/AP311_FrequenSon/Instruments.h"
#include "framework/controls/Classes.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

AP311_FrequenSon::AP311_FrequenSon(Scope& s)
    : CoquilleActivite(s, descriptionFrequenSon(*this), tableIllustration(), definirClasses)
{
    ecran<EcranBruitSon>(2, *this);
    ecran<EcranFrequence>(3, *this);
    ecran<EcranMesure>(4, *this, 1);
    // Same class as screen 4; the last argument alone turns the clarinet into the violin.
    ecran<EcranMesure>(5, *this, 2);
    ecran<EcranHauteur>(6, *this);
    // Passed twice: once as the shell, once as the activity whose noEtiquette the screen writes.
    ecran<EcranInfrasons>(7, *this, *this);
}

CourbeTracee::CourbeTracee(Prop& p) : Behaviour(p)
{
    p.setFrameAction(p.totalFrames(), [this] { prop().stop(); });
}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"CourbeTracee"_s, fabrique<CourbeTracee>());
    scope.defineClass(u"pianoVirtuel"_s, fabrique<PianoVirtuel>());
    scope.defineClass(u"acquisAudio"_s, fabrique<AcquisAudio>());
    scope.defineClass(u"courbesMask"_s, fabrique<CourbesMask>());
}

TableIllustration tableIllustration()
{
    // Common entry actions only: each frame shows its question's picture.
    return TableIllustration{};
}

}
