#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "activities/AP311_FrequenSon/EcranBruitSon.h"
#include "activities/AP311_FrequenSon/EcranInfrasons.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

AP311_FrequenSon::AP311_FrequenSon(Scope& s)
    : CoquilleActivite(s, descriptionFrequenSon(*this), tableIllustration(), definirClasses)
{
    ecran<EcranBruitSon>(2, *this);
    ecran<EcranFrequence>(3, *this);
    ecran<EcranEnAttente>(4, *this, std::vector<QString>{u"definition40"_s, u"definition41"_s, u"definition42"_s},
                          "message40", "message41", "message42", "message43");
    ecran<EcranEnAttente>(5, *this, std::vector<QString>{u"definition50"_s, u"definition51"_s, u"definition52"_s},
                          "message50", "message51", vide, "message52");
    ecran<EcranEnAttente>(6, *this,
                          std::vector<QString>{u"definition60"_s, QString(), u"definition61"_s, u"definition62"_s, u"definition63"_s},
                          "message60", vide, vide, vide);
    ecran<EcranInfrasons>(7, *this, *this);
}

CourbeTracee::CourbeTracee(Prop& p) : Behaviour(p)
{
    p.setFrameAction(p.totalFrames(), [this] { prop().stop(); });
}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"CourbeTracee"_s, [](Prop& p) { return std::make_unique<CourbeTracee>(p); });
}

TableIllustration tableIllustration()
{
    // Common entry actions only: each frame shows its question's picture.
    return TableIllustration{};
}

}
