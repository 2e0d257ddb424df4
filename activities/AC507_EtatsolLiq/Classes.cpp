// The props whose frames act on themselves (framework/controls/MainAnimee.h).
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

}

void definirClasses(Scope& scope) { scope.defineClass(u"tubeGele"_s, fw::fabrique<TubeGele>()); }

}
