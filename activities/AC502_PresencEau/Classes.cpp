// The props whose frames act on their own children. Each action runs every
// time the prop comes to its frame, whether it plays or is sent there; every
// other frame is the screens'.
#include <functional>
#include <memory>
#include <utility>
#include "activities/AC502_PresencEau/PresencEau.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

class AvecActions : public Behaviour {
public:
    explicit AvecActions(Prop& p) : Behaviour(p) {}

protected:
    void sur(int image, std::function<void()> action) { prop().setFrameAction(image, std::move(action)); }
    PropRef enfant(const QString& chemin) const { return prop().find(chemin); }
};

// becBunsen: the hand on the tap rests (1) or turns it (2); the burner ends
// held on frame 20. The tap's own frame is the screens'.
class BecBunsen : public AvecActions {
public:
    explicit BecBunsen(Prop& p) : AvecActions(p)
    {
        sur(2, [this] { enfant(u"mainBunsen"_s)->gotoAndStop(1); });
        sur(10, [this] { enfant(u"mainBunsen"_s)->gotoAndStop(2); });
        sur(12, [this] { enfant(u"mainBunsen"_s)->gotoAndStop(1); });
        sur(20, [this] { prop().stop(); });
    }
};

// mainCuillereDeplaceBleu: comes in with an empty spoon (frame 1) and stops
// with a spoonful of blue sulfate (frame 11).
class MainCuillereDeplaceBleu : public AvecActions {
public:
    explicit MainCuillereDeplaceBleu(Prop& p) : AvecActions(p)
    {
        sur(1, [this] { enfant(u"main.sulfate"_s)->setVisible(false); prop().stop(); });
        sur(11, [this] { enfant(u"main.sulfate"_s)->setVisible(true); prop().stop(); });
    }
};

// mainCuillereDeplaceBlanc: the same with white sulfate; its spoon is `main`.
class MainCuillereDeplaceBlanc : public AvecActions {
public:
    explicit MainCuillereDeplaceBlanc(Prop& p) : AvecActions(p)
    {
        sur(1, [this] { enfant(u"main.cuillere.sulfate"_s)->setVisible(false); prop().stop(); });
        sur(11, [this] { enfant(u"main.cuillere.sulfate"_s)->setVisible(true); prop().stop(); });
    }
};

// mainCuillereBlanc: the spoon tips its sulfate out, full on 1, empty on 4.
class MainCuillereBlanc : public AvecActions {
public:
    explicit MainCuillereBlanc(Prop& p) : AvecActions(p)
    {
        sur(1, [this] { enfant(u"cuillere.sulfate"_s)->setVisible(true); prop().stop(); });
        sur(4, [this] { enfant(u"cuillere.sulfate"_s)->setVisible(false); prop().stop(); });
    }
};

// mainPipette: the hand takes up the pipette and stops holding it ready.
class MainPipette : public AvecActions {
public:
    explicit MainPipette(Prop& p) : AvecActions(p)
    {
        sur(1, [this] { enfant(u"mainG0"_s)->gotoAndStop(1); });
        sur(17, [this] { prop().stop(); enfant(u"mainG0"_s)->gotoAndStop(2); });
    }
};

// pipetteMain: its short and long droppers show its own frame.
class PipetteMain : public AvecActions {
public:
    explicit PipetteMain(Prop& p) : AvecActions(p)
    {
        for (int k = 1; k <= p.totalFrames(); ++k)
            sur(k, [this, k] {
                for (const QString& nom : {u"court"_s, u"long"_s})
                    if (PropRef c = enfant(nom)) c->gotoAndStop(k);
            });
    }
};

// coupelleVide: the dish's number label never takes the pointer.
class CoupelleVide : public AvecActions {
public:
    explicit CoupelleVide(Prop& p) : AvecActions(p)
    {
        sur(1, [this] { enfant(u"etiquette"_s)->setMouseEnabled(false); });
    }
};

template <class C>
BehaviourFactory fabrique()
{
    return [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<C>(p); };
}

}

void definirClasses(Scope& scope)
{
    scope.defineClass(u"becBunsen"_s, fabrique<BecBunsen>());
    scope.defineClass(u"mainCuillereDeplaceBleu"_s, fabrique<MainCuillereDeplaceBleu>());
    scope.defineClass(u"mainCuillereDeplaceBlanc"_s, fabrique<MainCuillereDeplaceBlanc>());
    scope.defineClass(u"mainCuillereBlanc"_s, fabrique<MainCuillereBlanc>());
    scope.defineClass(u"mainPipette"_s, fabrique<MainPipette>());
    scope.defineClass(u"pipetteMain"_s, fabrique<PipetteMain>());
    scope.defineClass(u"coupelleVide"_s, fabrique<CoupelleVide>());
}

}
