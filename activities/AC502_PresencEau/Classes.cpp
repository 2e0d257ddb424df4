// The props whose frames act on their own children
// (framework/controls/MainAnimee.h).
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/controls/Classes.h"
#include "framework/controls/MainAnimee.h"

using namespace lab;
using lab::fw::fabrique;
using lab::fw::MainAnimee;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

// becBunsen: the hand on the tap rests (1) or turns it (2); the burner ends
// held on frame 20. The tap's own frame is the screens'.
class BecBunsen : public MainAnimee {
public:
    explicit BecBunsen(Prop& p) : MainAnimee(p)
    {
        sur(2, [this] { envoyer(u"mainBunsen"_s, 1); });
        sur(10, [this] { envoyer(u"mainBunsen"_s, 2); });
        sur(12, [this] { envoyer(u"mainBunsen"_s, 1); });
        sur(20, [this] { prop().stop(); });
    }
};

// mainPipette: the hand takes up the pipette and stops holding it ready.
class MainPipette : public MainAnimee {
public:
    explicit MainPipette(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { envoyer(u"mainG0"_s, 1); });
        sur(17, [this] { prop().stop(); envoyer(u"mainG0"_s, 2); });
    }
};

// pipetteMain: its short and long droppers show its own frame.
class PipetteMain : public MainAnimee {
public:
    explicit PipetteMain(Prop& p) : MainAnimee(p)
    {
        for (int k = 1; k <= p.totalFrames(); ++k)
            sur(k, [this, k] {
                for (const QString& nom : {u"court"_s, u"long"_s})
                    if (PropRef c = enfant(nom)) c->gotoAndStop(k);
            });
    }
};

// coupelleVide: the dish's number label never takes the pointer.
class CoupelleVide : public MainAnimee {
public:
    explicit CoupelleVide(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { enfant(u"etiquette"_s)->setMouseEnabled(false); });
    }
};

}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"becBunsen"_s, fabrique<BecBunsen>());
    // mainCuillereDeplaceBleu: the same hand with blue sulfate; its spoon is `main`.
    scope.defineClass(u"mainCuillereDeplaceBleu"_s, fabrique<fw::MainCuillereDeplace>(u"main.sulfate"_s));
    fw::definirMainsSulfateBlanc(scope);
    scope.defineClass(u"mainPipette"_s, fabrique<MainPipette>());
    scope.defineClass(u"pipetteMain"_s, fabrique<PipetteMain>());
    scope.defineClass(u"coupelleVide"_s, fabrique<CoupelleVide>());
}

}
