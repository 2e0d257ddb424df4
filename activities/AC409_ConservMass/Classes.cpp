/*
 * Attaches frame actions and pointer handlers to the activity's props and registers their classes
 * on the scope by name. The constructors only hook these reactions, which run later, as a prop
 * reaches a frame or receives an event. The stroke count kept here tells the dissolution screen
 * when the stirring may end.
 */
#include "activities/AC409_ConservMass/Classes.h"
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "framework/controls/Classes.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac409 {

MainMorceauSucre::MainMorceauSucre(Prop& p) : Behaviour(p)
{
    // Frame 1's action also runs at creation, once the children exist.
    p.setFrameAction(1, [this] {
        prop().stop();
        prop().child(u"mainD0"_s)->gotoAndStop(1);
    });
}

MainAgitateur22::MainAgitateur22(Prop& p) : Behaviour(p)
{
    // Frame 1 clears the count, which is why a stroke loops back to frame 2: passing through 1
    // would wipe it every time.
    p.setFrameAction(1, [this] { compteur = 0; });
    p.setFrameAction(kFinCoup, [this] {
        ++compteur;
        prop().gotoAndPlay(2);
    });
}

AnimReaChim::AnimReaChim(Prop& p) : Behaviour(p)
{
    p.setFrameAction(1, [this] {
        prop().stop();
        for (int k = 1; k <= 4; ++k) prop().find(u"pastille%1.numero"_s.arg(k))->setText(QString::number(k));
    });
}

BoutonMarche::BoutonMarche(Prop& p) : Behaviour(p)
{
    p.setHandCursor(true);
    p.on(EventType::Over, this, &BoutonMarche::survol);
    p.on(EventType::Out, this, &BoutonMarche::repos);
    p.on(EventType::Press, this, &BoutonMarche::appui);
    // Release reuses the hover handler: the pointer is still on the switch, so it returns to frame
    // 2, not 1.
    p.on(EventType::Release, this, &BoutonMarche::survol);
}

void BoutonMarche::survol(Event&) { prop().gotoAndStop(2); }
void BoutonMarche::repos(Event&) { prop().gotoAndStop(1); }
void BoutonMarche::appui(Event&) { prop().gotoAndStop(3); }

void definirClasses(Scope& scope)
{
    using fw::fabrique;
    scope.defineClass(u"mainMorceauSucre"_s, fabrique<MainMorceauSucre>());
    scope.defineClass(u"mainAgitateur22"_s, fabrique<MainAgitateur22>());
    scope.defineClass(u"boutonMarche"_s, fabrique<BoutonMarche>());
    scope.defineClass(u"animReaChim"_s, fabrique<AnimReaChim>());
    // The hand that lets the lump go rests on its last frame.
    scope.defineClass(u"mainLacheSucre"_s, fabrique<fw::AnimationUnique>());
}

}
