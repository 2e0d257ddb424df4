// The hands of screens 2 and 3 whose frames act on their own children
// (framework/controls/MainAnimee.h).
#include <utility>
#include "activities/AC406_Methane/AC406_Methane.h"
#include "framework/controls/Classes.h"
#include "framework/controls/MainAnimee.h"

using namespace lab;
using lab::fw::fabrique;
using lab::fw::MainAnimee;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// mainAllum: takes a match from the box (frame 11) and strikes it (lit from 15).
class MainAllumette1 : public MainAnimee {
public:
    explicit MainAllumette1(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { prop().stop(); envoyer(u"main0"_s, 1); });
        sur(11, [this] { tenir(1); });
        sur(15, [this] { tenir(2); });
        sur(16, [this] { prop().stop(); tenir(2); });
    }

private:
    // The hand holds a match, unlit (1) or lit (2).
    void tenir(int allumette) const
    {
        envoyer(u"main0"_s, 2);
        envoyer(u"main0.allumette"_s, allumette);
    }
};

// mainPinceCoupel: the jaws of the tongs close on the saucer (main0 1 to 5);
// no stop of its own, the screens stop it.
class MainCoupelDeplace1 : public MainAnimee {
public:
    explicit MainCoupelDeplace1(Prop& p) : MainAnimee(p)
    {
        const std::pair<int, int> machoires[] = {{1, 1}, {11, 2}, {13, 3}, {14, 4}, {15, 5}};
        for (auto [image, imageMain0] : machoires)
            sur(image, [this, imageMain0] { envoyer(u"main0"_s, imageMain0); });
    }
};

// mainPinceTub: the holder closes on the test tube at frame 15; no stop of its
// own, the screen stops it.
class MainTubeDeplace : public MainAnimee {
public:
    explicit MainTubeDeplace(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { envoyer(u"main0"_s, 1); });
        sur(15, [this] { envoyer(u"main0"_s, 2); });
    }
};

}

void definirMains(Scope& scope)
{
    scope.defineClass(u"mainAllumette1"_s, fabrique<MainAllumette1>());
    scope.defineClass(u"mainCoupelDeplace1"_s, fabrique<MainCoupelDeplace1>());
    fw::definirMainsSulfateBlanc(scope);  // mainSulfate and its spoon
    scope.defineClass(u"mainTubeDeplace"_s, fabrique<MainTubeDeplace>());
}

}
