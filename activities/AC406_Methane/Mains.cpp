// The hands of screens 2 and 3 whose frames act on their own children. Each
// action runs every time the hand shows its frame, whether it plays forward,
// steps back or is sent there; every other frame of a hand is the screen's.
#include <functional>
#include <memory>
#include <utility>
#include "activities/AC406_Methane/AC406_Methane.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// A hand whose frames act on its children: frame -> what it does there.
class MainAnimee : public Behaviour {
public:
    explicit MainAnimee(Prop& p) : Behaviour(p) {}

protected:
    void sur(int image, std::function<void()> action) { prop().setFrameAction(image, std::move(action)); }
    PropRef enfant(const QString& chemin) const { return prop().find(chemin); }
    void envoyer(const QString& chemin, int image) const { enfant(chemin)->gotoAndStop(image); }
};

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

// mainSulfate: comes with an empty spoon (frame 1) and leaves the jar with a
// spoonful (frame 11).
class MainCuillereDeplaceBlanc : public MainAnimee {
public:
    explicit MainCuillereDeplaceBlanc(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { cuilleree(false); prop().stop(); });
        sur(11, [this] { cuilleree(true); prop().stop(); });
    }

private:
    void cuilleree(bool visible) const { enfant(u"main.cuillere.sulfate"_s)->setVisible(visible); }
};

// main of mainSulfate: the spoon tips its sulfate out (frames 1 to 4).
class MainCuillereBlanc : public MainAnimee {
public:
    explicit MainCuillereBlanc(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { prop().stop(); cuilleree(true); });
        sur(4, [this] { prop().stop(); cuilleree(false); });
    }

private:
    void cuilleree(bool visible) const { enfant(u"cuillere.sulfate"_s)->setVisible(visible); }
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

template <class M>
BehaviourFactory fabrique()
{
    return [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<M>(p); };
}

}

void definirMains(Scope& scope)
{
    scope.defineClass(u"mainAllumette1"_s, fabrique<MainAllumette1>());
    scope.defineClass(u"mainCoupelDeplace1"_s, fabrique<MainCoupelDeplace1>());
    scope.defineClass(u"mainCuillereDeplaceBlanc"_s, fabrique<MainCuillereDeplaceBlanc>());
    scope.defineClass(u"mainCuillereBlanc"_s, fabrique<MainCuillereBlanc>());
    scope.defineClass(u"mainTubeDeplace"_s, fabrique<MainTubeDeplace>());
}

}
