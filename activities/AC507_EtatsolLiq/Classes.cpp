// The lesson's prop classes: the freezing tubes (framework/controls/MainAnimee.h)
// and the magnifier's looks.
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"
#include "framework/controls/Classes.h"
#include "framework/controls/MainAnimee.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// tubeGele: a tube whose content, once set freezing, rests solid on its last frame.
class TubeGele : public fw::MainAnimee {
public:
    explicit TubeGele(Prop& p) : MainAnimee(p)
    {
        sur(p.totalFrames(), [this] { prop().stop(); });
    }
};

// boutonLoupe: the magnifier's looks: up (1), under the pointer (2), pressed (3).
class BoutonLoupe : public Behaviour {
public:
    explicit BoutonLoupe(Prop& p) : Behaviour(p)
    {
        p.on(EventType::Over, this, &BoutonLoupe::survol);
        p.on(EventType::Out, this, &BoutonLoupe::repos);
        p.on(EventType::Press, this, &BoutonLoupe::appui);
        p.on(EventType::Release, this, &BoutonLoupe::survol);
    }
    void survol(Event&) { prop().gotoAndStop(2); }
    void repos(Event&) { prop().gotoAndStop(1); }
    void appui(Event&) { prop().gotoAndStop(3); }
};

}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"tubeGele"_s, fw::fabrique<TubeGele>());
    scope.defineClass(u"boutonLoupe"_s, fw::fabrique<BoutonLoupe>());
}

}
