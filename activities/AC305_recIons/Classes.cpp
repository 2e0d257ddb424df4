#include "activities/AC305_recIons/Classes.h"
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "framework/controls/Classes.h"
#include "framework/controls/MainAnimee.h"
#include "framework/quiz/Illustration.h"
#include "platform/Scope.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac305 {

namespace {

// The stopper hand (33 frames): it takes the stopper off on its frame 12,
// lays it on the bench on 22 and stops on 33.
class MainEnleveBouchon : public MainAnimee {
public:
    MainEnleveBouchon(Prop& p, AC305_recIons* c) : MainAnimee(p)
    {
        sur(1, [this] { envoyer(u"mainBouch0"_s, 1); });
        sur(12, [this, c] {
            envoyer(u"mainBouch0"_s, 2);
            c->masquerBouchonFlacon();
        });
        sur(22, [this, c] {
            envoyer(u"mainBouch0"_s, 1);
            c->prop(u"bouchon"_s)->setVisible(true);
        });
        sur(33, [this] { prop().stop(); });
    }
};

// The pipette hand (17 frames): it takes the pipette up and, on its last
// frame, holds it full and can be dragged (its press, attached by the test
// bench, drags it only there).
class MainPipette : public MainAnimee {
public:
    MainPipette(Prop& p) : MainAnimee(p)
    {
        sur(1, [this] { envoyer(u"mainG0"_s, 1); });
        sur(17, [this] {
            prop().stop();
            envoyer(u"mainG0"_s, 2);
            prop().setHandCursor(true);
        });
    }
};

// The hand that squeezes the pipette (20 frames): idle on 1; played from 2
// its drops fall, and on 20, the pipette empty, the test runs.
class PipMain : public MainAnimee {
public:
    PipMain(Prop& p, AC305_recIons* c) : MainAnimee(p)
    {
        sur(1, [this] { prop().stop(); });
        sur(20, [this, c] {
            prop().stop();
            c->montrerPrecipite();
        });
    }
};

// The summary panel: "Autre test" hides it, "Questions" hides it and opens
// the quiz.
class BilanExperiences : public MainAnimee {
public:
    BilanExperiences(Prop& p, AC305_recIons* c) : MainAnimee(p), c_(c)
    {
        sur(1, [this] {
            prop().stop();
            PropRef masquer = enfant(u"btMasquer"_s);
            PropRef questions = enfant(u"btQuestions"_s);
            masquer->child(u"etiquette"_s)->setText(kAutreTest);
            questions->child(u"etiquette"_s)->setText(kQuestions);
            masquer->on(EventType::Click, this, &BilanExperiences::masquerMoi);
            questions->on(EventType::Click, this, &BilanExperiences::allerQuestions);
        });
    }
    void masquerMoi(Event&) { prop().setVisible(false); }
    void allerQuestions(Event&)
    {
        prop().setVisible(false);
        c_->allerAuxQuestions();
    }

private:
    AC305_recIons* c_;
};

}

void definirClasses(Scope& scope, AC305_recIons& c)
{
    scope.defineClass(u"mainEnleveBouchon"_s, fabrique<MainEnleveBouchon>(&c));
    scope.defineClass(u"mainPipette"_s, fabrique<MainPipette>());
    scope.defineClass(u"PipMain"_s, fabrique<PipMain>(&c));
    scope.defineClass(u"bilanExperiences"_s, fabrique<BilanExperiences>(&c));
    scope.defineClass(u"Precipite"_s, fabrique<AnimationUnique>());
}

}
