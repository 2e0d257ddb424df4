// The activity shell on its fixture activity: index, moves, navigation,
// panel layouts, two-screen options, reset and the step timer.
#include <gtest/gtest.h>
#include <memory>
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/fixture/ActiviteEssai/ActiviteEssai.h"

using essai::ActiviteEssai;

using namespace lab;
using namespace lab::fw;

namespace {

template <class A>
struct ShellDe : ::testing::Test {
    TestKit kit;
    A* act = nullptr;
    std::unique_ptr<A> owner;
    int faults = 0;

    void SetUp() override
    {
        faults = faultCount();
        kit.open(QStringLiteral("ActiviteEssai"), [&](Scope& s) {
            owner = std::make_unique<A>(s);
            act = owner.get();
            act->demarrer();
        });
    }
    void TearDown() override
    {
        kit.close();
        owner.reset();
        EXPECT_EQ(faultCount(), faults) << "an authoring fault was logged";
    }
    QString text(const char* path) { return kit.find(QString::fromUtf8(path))->text(); }
    bool shown(const char* path) { return kit.find(QString::fromUtf8(path))->visible(); }
    void click(const char* path) { ASSERT_TRUE(kit.clickOn(QString::fromUtf8(path))) << path; }
    int tickHandlers() { return act->boucleAttachee(2) + act->boucleAttachee(3) + act->boucleAttachee(4); }
};
using Shell = ShellDe<ActiviteEssai>;

TEST_F(Shell, IndexEntryWritesCaptionsIntroAndHidesTheButtons)
{
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_EQ(text("btOption1.texteOption"), "1) Glisser et déposer ");  // trailing blank kept
    EXPECT_EQ(text("btOption2.texteOption"), "2) Une règle en deux écrans");
    EXPECT_EQ(text("btOption4.texteOption"), "4) Répondre aux questions");
    EXPECT_EQ(text("affichage"), "Bienvenue dans l'activité d'essai.\nChoisis une partie.\n\nRéponds ensuite aux questions.");
    EXPECT_FALSE(kit.find("affichage")->mouseEnabled());
    for (const char* b : {"btSuite", "btIndex", "btReset", "bulle"}) EXPECT_FALSE(shown(b)) << b;
    EXPECT_EQ(text("btSuite.etiquette"), "Activité suivante");
    EXPECT_EQ(text("btIndex.etiquette"), "Recommencer tout");
    EXPECT_EQ(text("btReset.etiquette"), "Recommencer l'activité");
    EXPECT_EQ(act->miseEnPlaceIndex, 1);
}

TEST_F(Shell, HoverPreviewOnlyOnTheFirstOptions)
{
    // The hand cursor goes with the preview and not with being clickable: options 3 and 4 have
    // none, yet other tests enter screens by clicking them.
    EXPECT_TRUE(kit.find("btOption1")->handCursor());
    EXPECT_TRUE(kit.find("btOption2")->handCursor());
    EXPECT_FALSE(kit.find("btOption3")->handCursor());
    EXPECT_FALSE(kit.find("btOption4")->handCursor());
    QPointF c2 = kit.centreOf("btOption2"), c3 = kit.centreOf("btOption3");
    kit.move(c2.x(), c2.y());
    EXPECT_EQ(kit.find("apercu")->currentFrame(), 2);
    kit.move(c3.x(), c3.y());  // out of 2, over 3: no preview there
    EXPECT_EQ(kit.find("apercu")->currentFrame(), 1);
}

TEST_F(Shell, SecondIndexEntryAttachesEverythingOnceAgain)
{
    click("btOption1");
    kit.ticks(2);
    click("btIndex");
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_EQ(act->miseEnPlaceIndex, 2);
    for (const char* b : {"btSuite", "btIndex", "btReset"}) EXPECT_FALSE(shown(b)) << b;
    // Each handler once: the option leads to its screen with one click.
    EXPECT_EQ(kit.find("btOption1")->handlerCount(EventType::Click), 1);
    EXPECT_EQ(kit.find("btSuite")->handlerCount(EventType::Click), 1);
    // A handler is looked up by object and method together, so the pointer is cast to the class
    // through which survoler is named.
    EXPECT_TRUE(kit.find("btOption1")->has(EventType::Over, static_cast<CoquilleActivite*>(act), &CoquilleActivite::survoler));
    EXPECT_FALSE(kit.find("btOption3")->has(EventType::Over, static_cast<CoquilleActivite*>(act), &CoquilleActivite::survoler));
}

TEST_F(Shell, OptionClickLeavesWithPreviewHandlersDetached)
{
    QPointF c = kit.centreOf("btOption1");
    kit.move(c.x(), c.y());
    ASSERT_EQ(kit.find("apercu")->currentFrame(), 2);
    // Pressed and released by hand at the hovered position, so the click comes while the preview
    // is showing frame 2.
    kit.press();
    kit.release();
    EXPECT_EQ(act->ecranCourant(), 2);
    click("btIndex");
    EXPECT_EQ(kit.find("apercu")->currentFrame(), 1);  // put back by the activity's own set-up
    EXPECT_TRUE(kit.find("btOption1")->has(EventType::Over, static_cast<CoquilleActivite*>(act), &CoquilleActivite::survoler));
}

TEST_F(Shell, EntryOfAnActivityScreenSetsTheNavigationButtons)
{
    click("btOption1");
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_TRUE(shown("btSuite"));
    EXPECT_TRUE(shown("btIndex"));
    EXPECT_TRUE(shown("btReset"));
    EXPECT_TRUE(shown("bulle"));
    EXPECT_EQ(text("btSuite.etiquette"), "Activité suivante");
    // The panel shows the previous lines on the first tick, then the screen's own.
    EXPECT_EQ(tickHandlers(), 1);
    kit.ticks(1);
    EXPECT_EQ(text("affichage"), "Fais glisser la fiole près de la lampe.\n\n\n\n");
    EXPECT_EQ(text("etiquetEtape"), "0");
}

TEST_F(Shell, OneClickMakesOneMove)
{
    click("btOption1");
    kit.ticks(2);
    // btSuite on 2 leads to 3, whose entry captions it again: one move only.
    click("btSuite");
    // Entering screen 3 sets btSuite up again while the click on it is still being handled. If the
    // new setting reacted to that same click, the activity would already have left screen 3.
    EXPECT_EQ(act->ecranCourant(), 3);
    EXPECT_EQ(act->ecran2.sorties, 1);
    EXPECT_EQ(text("btSuite.etiquette"), "Poursuivre l'activité");
    EXPECT_FALSE(act->boucleAttachee(2));
    EXPECT_TRUE(act->boucleAttachee(3));
}

TEST_F(Shell, RecommencerToutRunsTheIndexExitActionsOnly)
{
    click("btOption1");
    click("btIndex");
    // Leaving by btIndex and leaving by btSuite are counted apart: sortiesIndex rises here, while
    // sorties rises only in the move to the next screen.
    EXPECT_EQ(act->ecran2.sortiesIndex, 1);
    EXPECT_EQ(act->ecran2.sorties, 0);
    EXPECT_EQ(tickHandlers(), 0);
}

TEST_F(Shell, RecommencerToutFromTheQuizEntersTheIndexOnce)
{
    click("btOption4");
    ASSERT_EQ(act->ecranCourant(), 6);
    // The shell's and the quiz's handlers both lead to the index.
    EXPECT_EQ(kit.find("btIndex")->handlerCount(EventType::Click), 2);
    const int before = act->miseEnPlaceIndex;
    click("btIndex");
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_EQ(act->miseEnPlaceIndex, before + 1);
    // After the quiz was visited, btIndex on a screen still enters the index once.
    click("btOption1");
    click("btIndex");
    EXPECT_EQ(act->miseEnPlaceIndex, before + 2);
    // Still 1 because screen 2 was visited once in this test; leaving the quiz did not run its
    // index exit actions.
    EXPECT_EQ(act->ecran2.sortiesIndex, 1);
    EXPECT_EQ(tickHandlers(), 0);
}

TEST_F(Shell, ResetOnTheSameScreenRunsTheSetUpAgain)
{
    click("btOption1");
    kit.ticks(1);
    ASSERT_TRUE(kit.drag("fiole", 590, 440));
    // Released at 590, the fiole is snapped to 600.
    EXPECT_EQ(kit.find("fiole")->x(), 600);
    // The drop alone gives step 1; this tick takes it on to 2.
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 2u);
    click("btReset");
    EXPECT_EQ(act->etapeCourante(), 0u);
    // 300 is the starting place, the same one to which a missed drop returns.
    EXPECT_EQ(kit.find("fiole")->x(), 300);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_TRUE(act->boucleAttachee(2));
}

TEST_F(Shell, DropZoneBoundsAreStrictAndMissesGoHome)
{
    click("btOption1");
    kit.ticks(1);
    // Release position, resting x and step. Releases at exactly 520 and 640 miss, as does 800
    // further out, so the fiole goes back to 300 at step 0. A release at 560, between the two
    // bounds, snaps it to 600 and gives step 1.
    struct Case {
        double to;
        double x;
        unsigned step;
    } cases[] = {{640, 300, 0}, {520, 300, 0}, {800, 300, 0}, {560, 600, 1}};
    for (const Case& c : cases) {
        // Each case starts again from step 0 with the fiole at 300, so an accepted drop cannot
        // influence the next case.
        click("btReset");
        kit.ticks(1);
        QPointF from = kit.centreOf("fiole");
        kit.move(from.x(), from.y());
        kit.press();
        kit.move(c.to, from.y());
        kit.release();
        EXPECT_EQ(kit.find("fiole")->x(), c.x) << c.to;
        // Read without a tick after the release, so an accepted drop shows step 1 and not yet 2.
        EXPECT_EQ(act->etapeCourante(), c.step) << c.to;
    }
}

TEST_F(Shell, GatedPropIsLiveOnlyAtItsStep)
{
    click("btOption1");
    kit.ticks(3);
    PropRef f = kit.find("fiole");
    EXPECT_TRUE(f->handCursor());
    EXPECT_EQ(f->handlerCount(EventType::Press), 1);  // once, however many ticks
    ASSERT_TRUE(kit.drag("fiole", 590, 440));
    // The drop and these ticks take the activity past the fiole's step, and both the cursor and
    // the press handler must then be gone.
    kit.ticks(2);
    EXPECT_FALSE(f->handCursor());
    EXPECT_EQ(f->handlerCount(EventType::Press), 0);
}

// A second row on a prop with handlers alone: the cursor stays the first
// row's, and each row's handlers come and go with its own condition.
TEST_F(Shell, ARowOfHandlersAloneLeavesTheCursorToTheOther)
{
    click("btOption1");
    kit.ticks(1);
    PropRef f = kit.find("fiole");
    // The first row's condition captures this by reference, so changing it and calling appliquer
    // again is enough to switch that row.
    bool presse = true;
    int relaches = 0;
    struct Compteur {
        int* n;
        void relache(Event&) { ++*n; }
        void presse(Event&) {}
    } compteur{&relaches};
    TableVivacite t([this] { return act->racine(); });
    // The first row has a condition and also rules the cursor. The second has no condition, so its
    // handler stays attached through each appliquer, and gestionnaires limits it to handlers.
    t.ligne("fiole", [&] { return presse; }, {{EventType::Over, &compteur, &Compteur::presse}})
        .ligne("fiole", nullptr, {{EventType::Out, &compteur, &Compteur::relache}}, Vivacite::gestionnaires);
    // Cleared first, so that a hand cursor seen after appliquer was set by this table and not left
    // over from the activity's own tick.
    f->setHandCursor(false);
    t.appliquer();
    EXPECT_TRUE(f->handCursor());
    EXPECT_TRUE(f->has(EventType::Over, HandlerKey::of(&compteur, &Compteur::presse)));
    EXPECT_TRUE(f->has(EventType::Out, HandlerKey::of(&compteur, &Compteur::relache)));
    presse = false;
    t.appliquer();
    EXPECT_FALSE(f->handCursor()) << "the handlers-only row gives no cursor";
    EXPECT_FALSE(f->has(EventType::Over, HandlerKey::of(&compteur, &Compteur::presse)));
    EXPECT_TRUE(f->has(EventType::Out, HandlerKey::of(&compteur, &Compteur::relache)));
    // Removes the unconditional row too, so no handler still points at the local compteur when the
    // test ends.
    t.toutInerte();
    EXPECT_FALSE(f->has(EventType::Out, HandlerKey::of(&compteur, &Compteur::relache)));
}

TEST_F(Shell, StepTimerWaitsItsSecondsAndIsNeverCancelled)
{
    click("btOption1");
    kit.ticks(1);
    ASSERT_TRUE(kit.drag("fiole", 590, 440));
    kit.ticks(1);  // step 1 -> 2 on the same tick: separate rows; the wait starts
    EXPECT_EQ(act->etapeCourante(), 2u);
    EXPECT_FALSE(act->actionFinie());
    kit.wait(1.0);
    EXPECT_FALSE(act->actionFinie());
    EXPECT_EQ(act->etapeCourante(), 2u);
    // 1.0 second was too short and 2.05 in total is enough, so the check brackets the delay
    // without depending on an exact tick.
    kit.wait(1.05);
    // Gives the step logic a tick in which to see the finished wait and move from step 2 to 3.
    kit.ticks(1);
    EXPECT_TRUE(act->actionFinie());
    EXPECT_EQ(act->etapeCourante(), 3u);
    EXPECT_EQ(text("affichage"), "Attends un peu…\n\n\n\nSi tu as bien compris, passe à l'activité suivante.");
}

TEST_F(Shell, WaitStartedBeforeAResetStillEnds)
{
    click("btOption1");
    kit.ticks(1);
    ASSERT_TRUE(kit.drag("fiole", 590, 440));
    kit.ticks(1);
    kit.wait(0.5);
    click("btReset");
    EXPECT_FALSE(act->actionFinie());
    // 0.5 + 1.6 makes 2.1 seconds since the wait began, beyond the 2.05 that suffices in the
    // previous test.
    kit.wait(1.6);
    EXPECT_TRUE(act->actionFinie());  // the old wait ended although the screen is back at step 0
    // The late end only sets the finished flag; at step 0 it moves nothing on.
    EXPECT_EQ(act->etapeCourante(), 0u);
}

TEST_F(Shell, TwoScreenOptionContinuesTheFirstScreensUpdate)
{
    click("btOption2");
    ASSERT_EQ(act->ecranCourant(), 3);
    kit.ticks(1);
    EXPECT_EQ(text("affichage"), "Clique sur la pastille.\n\n\n");  // single breaks
    click("pastille");
    kit.ticks(1);
    // The step logic moved on to screen 4 with the same update running.
    EXPECT_EQ(act->ecranCourant(), 4);
    EXPECT_TRUE(act->boucleAttachee(3));
    EXPECT_FALSE(act->boucleAttachee(4));
    EXPECT_EQ(text("btSuite.etiquette"), "Activité suivante");
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 0u);  // the ruler's frame 1
    // A ruler button whose turn has not come is dimmed to 0.3 and takes no mouse input; clicking
    // btRegle1 brings up btRegle2 while btRegle3 stays dimmed.
    EXPECT_EQ(kit.find("regle.btRegle2")->alpha(), 0.3);
    EXPECT_FALSE(kit.find("regle.btRegle2")->mouseEnabled());
    click("regle.btRegle1");
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 1u);
    // The step is already 1; one more tick lets the buttons' look follow it.
    kit.ticks(1);
    EXPECT_EQ(kit.find("regle.btRegle2")->alpha(), 1.0);
    EXPECT_EQ(kit.find("regle.btRegle3")->alpha(), 0.3);
    // Leaving the continuing screen detaches the first screen's update.
    click("btSuite");
    EXPECT_EQ(act->ecranCourant(), 5);
    EXPECT_EQ(tickHandlers(), 0);
}

TEST_F(Shell, ResetBackToAnEarlierScreen)
{
    click("btOption2");
    click("pastille");  // inert until the first tick gates it
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 3);
    click("pastille");
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 4);
    click("btReset");
    // Reset on the second screen of the option goes back to its first one, whose set-up restores
    // the pastille, the caption and the update.
    EXPECT_EQ(act->ecranCourant(), 3);
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_TRUE(kit.find("pastille")->visible());
    EXPECT_EQ(text("btSuite.etiquette"), "Poursuivre l'activité");
    EXPECT_TRUE(act->boucleAttachee(3));
}

TEST_F(Shell, ScreenWithoutResetOrBubble)
{
    click("btOption3");
    // Option and screen numbers differ: option 1 leads to screen 2, option 2 to 3 and then 4,
    // option 3 to 5, and option 4 to the quiz on 6.
    ASSERT_EQ(act->ecranCourant(), 5);
    EXPECT_FALSE(shown("btReset"));
    EXPECT_FALSE(shown("bulle"));
    EXPECT_EQ(text("btSuite.etiquette"), "Répondre aux questions");
}

TEST_F(Shell, MovingToTheScreenShownDoesNothing)
{
    click("btOption1");
    kit.ticks(1);
    ASSERT_TRUE(kit.drag("fiole", 590, 440));
    act->allerEcran(2);
    // A set-up would have put the fiole back at 300, as reset does.
    EXPECT_EQ(kit.find("fiole")->x(), 600);  // no set-up ran
}

TEST_F(Shell, BubbleShowsTheScreensTextWhileOpen)
{
    click("btOption1");
    click("bulle");
    // The bubble's text is read after a tick; frame 2 is its open state and frame 1 its closed
    // one.
    kit.ticks(1);
    EXPECT_EQ(kit.find("bulle")->currentFrame(), 2);
    EXPECT_EQ(text("bulle.etiquette"), "Une fiole est un récipient en verre.\n\nLa lampe éclaire la paillasse.");
    click("btSuite");  // the next set-up closes it
    EXPECT_EQ(kit.find("bulle")->currentFrame(), 1);
}

// A plain TEST without the fixture, because textePanneau works from its arguments alone and needs
// no running activity.
TEST(ShellLayouts, FourPanelLayoutsAsExactStrings)
{
    struct Case {
        MiseEnPage m;
        const char* want;
    } cases[] = {
        {MiseEnPage::standard, "a\nb\nc\n\nd"},
        {MiseEnPage::sautsSimples, "a\nb\nc\nd"},
        {MiseEnPage::sansSaut, "abcd"},
        {MiseEnPage::secondPanneau, "a\nb\nc\n\nd"},
    };
    QString lignes[4] = {"a", "b", "c", "d"};
    for (const Case& c : cases) EXPECT_EQ(CoquilleActivite::textePanneau(c.m, lignes), QString::fromUtf8(c.want));
    // Empty lines do not remove their breaks: one after a, one after b and two after c still give
    // four.
    lignes[1] = lignes[2] = lignes[3] = QString();
    EXPECT_EQ(CoquilleActivite::textePanneau(MiseEnPage::standard, lignes), "a\n\n\n\n");
}

TEST_F(Shell, ScreenshotsOfTheIndexAndAScreen)
{
    // Only the success of saving is checked; the picture's content is not compared with anything.
    EXPECT_TRUE(kit.saveScreenshot("/tmp/shell-index.png"));
    click("btOption1");
    kit.ticks(6);
    EXPECT_TRUE(kit.saveScreenshot("/tmp/shell-screen2.png"));
}

}

namespace {

TEST_F(Shell, PanelLineNamesCarryTheLineBreaksAroundThem)
{
    // Breaks before or after a message name are kept around the text it stands for. A name made of
    // a break alone gives just that break, and an empty name empties the line.
    struct Cas {
        const char* nom;
        const char* ligne;
    } cas[] = {
        {"message201", "Fais glisser la fiole près de la lampe."},
        {"message201\n", "Fais glisser la fiole près de la lampe.\n"},
        {"\nmessage201", "\nFais glisser la fiole près de la lampe."},
        {"\n", "\n"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        // Only the first line is written; garder in the other three places leaves them as they
        // were.
        act->ecrireLignes(c.nom, garder, garder, garder);
        EXPECT_EQ(act->ligne(1), QString::fromUtf8(c.ligne)) << c.nom;
    }
    act->ecrireLignes(garder, "message202", garder, garder);
    EXPECT_EQ(act->ligne(1), QString()) << "garder keeps the line";
    EXPECT_EQ(act->ligne(2), QStringLiteral("Attends un peu…"));
}

}

namespace {

// Open an option, let it run, "Recommencer tout", open it again: the panel
// shows the screen's lines again, although they are the ones written before.
TEST_F(Shell, AnOptionOpenedAgainShowsItsLinesNotTheIntroduction)
{
    const QString intro = text("affichage");
    for (int fois = 0; fois < 2; ++fois) {
        click("btOption1");
        kit.ticks(3);
        EXPECT_EQ(text("affichage"), "Fais glisser la fiole près de la lampe.\n\n\n\n") << fois;
        click("btIndex");
        EXPECT_EQ(text("affichage"), intro);
    }
    // Anything else that writes the panel is written over on the next tick.
    click("btOption1");
    kit.ticks(1);
    kit.find("affichage")->setText(QStringLiteral("autre chose"));
    kit.ticks(1);
    EXPECT_EQ(text("affichage"), "Fais glisser la fiole près de la lampe.\n\n\n\n");
}

// A screen's own move to a screen with an update of its own runs the exit
// actions as "Activité suivante" does; one that continues the update does not.
TEST_F(Shell, QuitterVersRunsTheExitActions)
{
    click("btOption1");
    kit.ticks(1);
    act->quitterVers(5);
    EXPECT_EQ(act->ecranCourant(), 5);
    EXPECT_EQ(act->ecran2.sorties, 1);
    EXPECT_EQ(act->ecran2.sortiesIndex, 0);
    EXPECT_FALSE(act->boucleAttachee(2));
    EXPECT_EQ(kit.find("fiole")->handlerCount(EventType::Press), 0);
}

// Two rulers on one screen: the first gives the step from the start and
// unlocks its buttons one by one; the second takes over from step 5, hidden
// until then, its frame 1 standing for step 10.
struct EcranDeuxRegles : Ecran {
    explicit EcranDeuxRegles(CoquilleActivite& a) : Ecran(a)
    {
        regle({.chemin = QStringLiteral("regleA"), .progressive = true});
        regle({.chemin = QStringLiteral("regleB"), .decalage = 10, .depuis = 5});
    }
    void initialiserImg() override { etape = 0; }
    void actualiserImg(Event&) override
    {
        if (etape == 3) etape = 5;
    }
};

struct ActiviteDeuxRegles : ActiviteEssai {
    explicit ActiviteDeuxRegles(Scope& s) : ActiviteEssai(s) { ecran<EcranDeuxRegles>(5, *this); }
};

using ShellRegles = ShellDe<ActiviteDeuxRegles>;

TEST_F(ShellRegles, ARulerTakesOverFromALaterStep)
{
    for (const char* nom : {"regleA", "regleB"}) {
        PropRef r = act->scope().create(QStringLiteral("Regle"));
        r->setName(QString::fromUtf8(nom));
        r->setPosition(nom[5] == 'A' ? 300 : 700, 300);
        act->racine()->addChild(r);
    }
    click("btOption3");
    ASSERT_EQ(act->ecranCourant(), 5);
    EXPECT_FALSE(shown("regleB"));
    EXPECT_TRUE(shown("regleA"));
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_FALSE(kit.find("regleA.btRegle2")->mouseEnabled());
    click("regleA.btRegle1");
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 1u);
    EXPECT_TRUE(kit.find("regleA.btRegle2")->mouseEnabled());
    EXPECT_EQ(kit.find("regleA.btRegle3")->alpha(), 0.3);
    click("regleA.btRegle2");
    kit.ticks(1);
    click("regleA.btRegle3");
    kit.ticks(1);  // step 3: the screen moves on to 5
    EXPECT_EQ(act->etapeCourante(), 5u);
    EXPECT_FALSE(shown("regleB"));
    kit.ticks(1);
    EXPECT_TRUE(shown("regleB"));
    EXPECT_EQ(act->etapeCourante(), 10u);
    click("regleB.btRegle2");
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 12u);
    click("regleA.btRegle0");  // the first ruler gives the step no more
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 12u);
    // Back to the index and in again: each ruler at its step 0, the second hidden.
    click("btIndex");
    click("btOption3");
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_FALSE(shown("regleB"));
    EXPECT_EQ(kit.find("regleB")->currentFrame(), 1);
}

}

namespace {

// A screen's prop held by path: the same prop while it stays, the new one
// once its frame was left and entered again.
TEST_F(Shell, AHeldPropFollowsItsPathWhenItsFrameIsEnteredAgain)
{
    click("btOption1");
    PropEcran fiole(*act->ecranObjet(2), QStringLiteral("fiole"));
    const Prop* premiere = fiole().get();
    ASSERT_EQ(premiere, kit.find("fiole").get());
    fiole->setX(400);
    EXPECT_EQ(fiole().get(), premiere);
    click("btIndex");
    click("btOption1");
    EXPECT_EQ(fiole().get(), kit.find("fiole").get());
    EXPECT_EQ(fiole->x(), 300) << "the prop made anew, as authored";
}

}
