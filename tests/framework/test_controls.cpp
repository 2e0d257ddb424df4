// The reusable controls on a headless stage: frames, scale and labels as the
// pointer moves, presses and releases over them, as a pupil would see them.
#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <ostream>
#include "framework/controls/Controls.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/support/DossierProgramme.h"

using namespace lab;
using namespace lab::fw;

// GoogleTest finds PrintTo by argument-dependent lookup, and QString lives in the global
// namespace, so this overload must stay outside the anonymous namespace below. The quotes make an
// empty caption visible in a failure message.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A scene of every control, each named as its control reads its name.
const char* const kLibrary = R"(include framework

symbol RegleAppui frames=7
  place btRegle0 BoutonRegle x=0
  place btRegle1 BoutonRegle x=40
  place btRegle2 BoutonRegle x=80
  place btRegle3 BoutonRegle x=120
  place btRegle4 BoutonRegle x=160
  place btRegle5 BoutonRegle x=200
  place btRegle6 BoutonRegle x=240
symbol RegleClic frames=7
  place btRegle0 BoutonRegleClic x=0
  place btRegle1 BoutonRegleClic x=40
  place btRegle2 BoutonRegleClic x=80
  place btRegle3 BoutonRegleClic x=120
  place btRegle4 BoutonRegleClic x=160
  place btRegle5 BoutonRegleClic x=200
  place btRegle6 BoutonRegleClic x=240
symbol RegleCtrl frames=7
  place btRegle0 BoutonRegleCtrlUP x=0
  place btRegle1 BoutonRegleCtrlUP x=40
  place btRegle2 BoutonRegleCtrlUP x=80
  place btRegle3 BoutonRegleCtrlUP x=120
  place btRegle4 BoutonRegleCtrlUP x=160
  place btRegle5 BoutonRegleCtrlUP x=200
  place btRegle6 BoutonRegleCtrlUP x=240
symbol RegleCopie frames=7
  place btRegle0 BoutonRegleCopie x=0
  place btRegle1 BoutonRegleCopie x=40
  place btRegle2 BoutonRegleCopie x=80
  place btRegle3 BoutonRegleCopie x=120
  place btRegle4 BoutonRegleCopie x=160
  place btRegle5 BoutonRegleCopie x=200
  place btRegle6 BoutonRegleCopie x=240

# Caption buttons with an authored caption, and a bubble whose label does not
# size itself until the control says so.
symbol BoucleLegendee class=bt_Boucle
  art ../framework/bouton_boucle.svg
  text etiquette x=-40 y=20 w=80 h=18 size=13 align=center mouse=0 value="auteur"
symbol SommaireLegende class=bt_Initialiser3 frames=3
  art ../framework/bouton_sommaire_idle.svg frames=1
  art ../framework/bouton_sommaire_over.svg frames=2
  art ../framework/bouton_sommaire_pressed.svg frames=3
  text etiquette x=-60 y=24 w=120 h=20 size=13 align=center mouse=0 value="auteur"
symbol BulleFixe class=bulleExplicatif frames=2
  art ../framework/bulle_fermee.svg frames=1
  art ../framework/bulle_ouverte.svg frames=2
  place fond FondBulle x=40 frames=2
  text etiquette x=50 y=5 w=310 h=20 size=13 wrap=1 frames=2

symbol Main
  place regle RegleAppui x=60 y=40
  place regleClic RegleClic x=60 y=90
  place regleCtrl RegleCtrl x=60 y=140
  place regleCopie RegleCopie x=60 y=190
  place btOption1 BoutonOption x=40 y=240
  place btOption2 BoutonOptionInerte x=40 y=290
  place bulle Bulle x=520 y=230
  place bulleFixe BulleFixe x=400 y=40
  place btJouer BoutonJouer x=120 y=420
  place btGo BoutonOvale x=300 y=420 sx=1.5 sy=1.5
  place btAvis2 PastilleBleue x=440 y=420
  place pastille5 PastilleRose x=490 y=420
  place puce7 PastilleViolette x=540 y=420
  place bt_Initialiser BoutonSommaire x=640 y=420
  place btBoucle BoutonBoucle x=760 y=420
  place btBoucleAuteur BoucleLegendee x=880 y=420
  place btSommaireAuteur SommaireLegende x=960 y=500
  place btZoom BoutonZoom x=120 y=540 sx=0.75 sy=0.75
  place btnBC BoutonOvaleLettre x=300 y=540
  place btnPhoto BoutonPhoto x=460 y=540
  place btSuite BoutonNavigation x=800 y=600
)";

// A point of the stage that no control covers.
constexpr double kAwayX = 1015, kAwayY = 5;

// Fixture for every test below: SetUp writes kLibrary to disk and opens it as a module, the test
// drives the pointer through kit, and TearDown closes the module and compares the fault count.
// programme_ is declared first, so it is constructed before kit and destroyed after it.
class Controls : public ::testing::Test {
protected:
    // The library the test writes goes to a folder of its own.
    test::DossierProgramme programme_;

    void SetUp() override
    {
        // The baseline is read before the scene opens, so a warning raised while the library loads
        // fails the test too, in TearDown.
        faults_ = faultCount();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        module_ = QStringLiteral("T_Controls_%1_%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
        // Parameterised tests carry slashes in both names, which would turn the module name into
        // nested folders. Members/OptionButton with test FollowsThePointerThroughItsThreeFrames/0
        // becomes T_Controls_Members_OptionButton_FollowsThePointerThroughItsThreeFrames_0, so
        // each case also gets its own module.
        module_.replace(QLatin1Char('/'), QLatin1Char('_'));
        dir_ = files::assetsDir() + QLatin1Char('/') + module_;
        // Clears what an interrupted run may have left under the same name.
        QDir(dir_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_));
        QFile f(dir_ + QStringLiteral("/library.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kLibrary);
        // Closing flushes QFile's buffer. The scene is read from disk on the next line, so without
        // this it could find a truncated library.
        f.close();
        kit.open(module_, [](Scope& s) { registerControls(s); });
        // btSuite is the last prop placed in Main. A fatal failure in SetUp makes GoogleTest skip
        // the test body, so tests can look props up without checking the load again.
        ASSERT_TRUE(kit.find(QStringLiteral("btSuite"))) << "the scene loaded";
        // Rulers have no code of their own here: they wait for their buttons.
        for (const char* r : {"regle", "regleClic", "regleCtrl", "regleCopie"}) kit.at(QString::fromUtf8(r))->stop();
        // The pointer starts off every control, so that the first overOn of a test is a real
        // entry.
        kit.move(kAwayX, kAwayY);
    }
    void TearDown() override
    {
        // Closing comes before the comparison, so that warnings raised while the scene is torn
        // down are counted as well.
        kit.close();
        QDir(dir_).removeRecursively();
        EXPECT_EQ(faultCount(), faults_) << "unexpected lab.* warnings";
    }

    // Hands out a plain reference rather than the PropRef. Parts that exist on one frame only,
    // such as the bubble's fond and etiquette, have to be looked up again once that frame has been
    // left.
    Prop& at(const QString& path) { return *kit.at(path); }
    // Moves the pointer to the centre of the prop, in stage coordinates. ASSERT_GE returns from
    // this helper only: the calling test goes on after the failure, with the pointer where it was.
    void overOn(const QString& path)
    {
        const QPointF c = kit.centreOf(path);
        ASSERT_GE(c.x(), 0) << path.toStdString();
        kit.move(c.x(), c.y());
    }
    void away() { kit.move(kAwayX, kAwayY); }
    // Leaves the pointer over the control after the release. A second clickOn on the same path is
    // therefore a press and release without a new entry.
    void clickOn(const QString& path)
    {
        overOn(path);
        kit.press();
        kit.release();
    }
    QString text(const QString& path) { return at(path).text(); }
    Stage& stage() { return kit.stage(); }

    TestKit kit;
    QString module_;
    QString dir_;
    int faults_ = 0;
};

// ---------------------------------------------------------------- Bt_Etiquette

TEST_F(Controls, NavigationButtonStaysOnItsFrameWithTheHandOverItsLabel)
{
    // The label is given text first, so that the pointer at the button's centre has a written
    // field to pass through. The button has a single frame, so a press has no other look to show.
    Prop& bt = at("btSuite");
    at("btSuite.etiquette").setText("Activité suivante");
    overOn("btSuite");
    EXPECT_EQ(stage().propUnderPointer().get(), &bt) << "the label lets the pointer through to the button";
    EXPECT_TRUE(stage().handCursorShown());
    EXPECT_FALSE(stage().textCursorShown());
    kit.press();
    kit.release();
    EXPECT_EQ(bt.currentFrame(), 1);
    EXPECT_EQ(bt.totalFrames(), 1);
    away();
    EXPECT_FALSE(stage().handCursorShown());
}

// ---------------------------------------------------------------- Bt_Couleur

struct OptionCase {
    const char* path;
    // True when the texteOption field is itself the prop under the pointer, false when it lets the
    // pointer through to the button.
    bool labelTakesMouse;
};
// Names a case by its path in the test output, where GoogleTest would otherwise dump the bytes of
// the struct.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.path; }

// Controls already derives from testing::Test, so only WithParamInterface is added, for GetParam.
class OptionButton : public Controls, public ::testing::WithParamInterface<OptionCase> {};

// Frame 1 is idle, 2 over and 3 pressed. A release goes back to 1 even though the pointer has not
// moved, so each round has to leave and enter again to reach 2. After three rounds a single Over
// and a single Release handler must remain: attaching them on each return to frame 1 would pile
// them up.
TEST_P(OptionButton, FollowsThePointerThroughItsThreeFrames)
{
    const QString path = QString::fromUtf8(GetParam().path);
    Prop& bt = at(path);
    ASSERT_EQ(bt.totalFrames(), 3);
    kit.ticks(2);
    EXPECT_EQ(bt.currentFrame(), 1) << "stays on its idle frame";
    EXPECT_FALSE(bt.isPlaying());
    for (int round = 0; round < 3; ++round) {
        overOn(path);
        EXPECT_EQ(bt.currentFrame(), 2);
        EXPECT_FALSE(stage().handCursorShown()) << "hosts give the hand where they want it";
        kit.press();
        EXPECT_EQ(bt.currentFrame(), 3);
        kit.release();
        EXPECT_EQ(bt.currentFrame(), 1) << "release with the pointer still over";
        away();
        EXPECT_EQ(bt.currentFrame(), 1);
    }
    EXPECT_EQ(bt.handlerCount(EventType::Over), 1) << "coming back to frame 1 attached nothing twice";
    EXPECT_EQ(bt.handlerCount(EventType::Release), 1);
}

// Leaving with the button held already restores the idle frame, and the release that follows
// outside must not change it again.
TEST_P(OptionButton, PressThenLeaveStaysIdleAfterTheRelease)
{
    const QString path = QString::fromUtf8(GetParam().path);
    Prop& bt = at(path);
    overOn(path);
    kit.press();
    away();
    EXPECT_EQ(bt.currentFrame(), 1);
    kit.release();
    EXPECT_EQ(bt.currentFrame(), 1);
}

TEST_P(OptionButton, TextTakesTheMouseOnlyInTheFirstMember)
{
    const QString path = QString::fromUtf8(GetParam().path);
    Prop& label = at(path + ".texteOption");
    label.setText("1) Une option de l'index assez longue");
    EXPECT_EQ(label.mouseEnabled(), GetParam().labelTakesMouse);
    // The point is given in the label's own coordinates and mapped to the stage, so it falls on
    // the text wherever the button is placed.
    const QPointF c = label.localToGlobal(QPointF(20, 11));
    kit.move(c.x(), c.y());
    EXPECT_EQ(stage().propUnderPointer().get() == &label, GetParam().labelTakesMouse);
    // Holds for both members: even when the label is the prop under the pointer, the button still
    // sees the entry.
    EXPECT_EQ(at(path).currentFrame(), 2) << "over the text is over the button";
}

INSTANTIATE_TEST_SUITE_P(Members, OptionButton,
                         ::testing::Values(OptionCase{"btOption1", true}, OptionCase{"btOption2", false}));

// ---------------------------------------------------------------- Bt_Grossissant

struct ZoomCase {
    const char* path;
    double start;   // authored scale
    double factor;  // under the pointer
    bool frames;    // frames 2 and 3 and the hand cursor
};
void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.path; }

// Checks BtGrossissant on five placements that differ in authored scale, growth factor and whether
// they have over and pressed frames.
class ZoomButton : public Controls, public ::testing::WithParamInterface<ZoomCase> {};

// The enlarged size is the start scale times the factor. btGo goes from 1.5 to 1.5 * 1.2 = 1.8 and
// back to 1.5, and btZoom from 0.75 to 1.5. The release shrinks the button under a motionless
// pointer, so only leaving and entering again enlarges it.
TEST_P(ZoomButton, GrowsUnderThePointerAndShrinksOnReleaseEvenStillOver)
{
    const ZoomCase& c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    Prop& bt = at(path);
    auto* b = bt.behaviourAs<BtGrossissant>();
    ASSERT_TRUE(b);
    // echX and echY keep the authored scale, which is what the button must come back to, whatever
    // its current scale.
    EXPECT_DOUBLE_EQ(b->echX, c.start);
    EXPECT_DOUBLE_EQ(b->echY, c.start);
    kit.ticks(2);
    EXPECT_EQ(bt.currentFrame(), 1) << "rests on its idle frame";

    overOn(path);
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start * c.factor);
    EXPECT_DOUBLE_EQ(bt.scaleY(), c.start * c.factor);
    EXPECT_EQ(bt.currentFrame(), c.frames ? 2 : 1);
    EXPECT_EQ(stage().handCursorShown(), c.frames);
    kit.press();
    EXPECT_EQ(bt.currentFrame(), c.frames ? 3 : 1);
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start * c.factor) << "a press keeps it enlarged";
    kit.release();
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start);
    EXPECT_DOUBLE_EQ(bt.scaleY(), c.start);
    EXPECT_EQ(bt.currentFrame(), 1);
    away();
    overOn(path);
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start * c.factor) << "the next over enlarges it again";
    away();
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start);
    EXPECT_EQ(bt.currentFrame(), 1);
}

// Guards against drift. If each over multiplied the current scale without an exact return, a
// factor of 1.2 would reach about 38 times the start size after twenty rounds.
TEST_P(ZoomButton, KeepsItsStartSizeAfterTwentyRounds)
{
    const ZoomCase& c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    Prop& bt = at(path);
    const double width = bt.width();
    const double height = bt.height();
    for (int i = 0; i < 20; ++i) {
        overOn(path);
        kit.press();
        kit.release();
        kit.ticks(1);
        away();
    }
    // Hovered and released with the pointer still over it, too.
    for (int i = 0; i < 20; ++i) {
        // The pointer never leaves during this loop, so from the second round on there is a
        // release without a fresh over before it. Dividing by the factor on release, instead of
        // restoring the start scale, would make the button smaller each time.
        overOn(path);
        kit.press();
        kit.release();
    }
    away();
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start);
    EXPECT_DOUBLE_EQ(bt.scaleY(), c.start);
    EXPECT_DOUBLE_EQ(bt.behaviourAs<BtGrossissant>()->echX, c.start);
    EXPECT_DOUBLE_EQ(bt.width(), width);
    EXPECT_DOUBLE_EQ(bt.height(), height);
    EXPECT_EQ(bt.currentFrame(), 1);
}

TEST_P(ZoomButton, PressThenLeaveComesBackToItsStartSize)
{
    const ZoomCase& c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    Prop& bt = at(path);
    // The button shrinks when the pointer leaves, although it is still pressed, and the later
    // release outside must not shrink it a second time.
    overOn(path);
    kit.press();
    away();
    kit.release();
    EXPECT_DOUBLE_EQ(bt.scaleX(), c.start);
    EXPECT_EQ(bt.currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Members, ZoomButton, ::testing::Values(
    ZoomCase{"btZoom", 0.75, 2, false},
    ZoomCase{"btJouer", 1, 2, false},
    ZoomCase{"btGo", 1.5, 1.2, true},
    ZoomCase{"btnBC", 1, 1.2, true},
    ZoomCase{"btnPhoto", 1, 1.2, true}));

TEST_F(Controls, CameraFlashRestsUntilItsHostPlaysIt)
{
    Prop& spot = at("btnPhoto.spot");
    kit.ticks(10);
    EXPECT_EQ(spot.currentFrame(), 1);
    EXPECT_FALSE(spot.isPlaying());
    spot.gotoAndPlay(2);
    // Enough ticks for the burst to run from frame 2 to its last frame and come back to 1. The
    // three extra ticks would show it starting over.
    kit.ticks(spot.totalFrames() + 3);
    EXPECT_EQ(spot.currentFrame(), 1) << "the burst plays once and goes out";
    EXPECT_FALSE(spot.isPlaying());
    // Pressing the camera leaves the flash to its host.
    overOn("btnPhoto");
    kit.press();
    kit.release();
    EXPECT_EQ(spot.currentFrame(), 1);
}

// ---------------------------------------------------------------- labels from names

struct LabelCase {
    const char* field;
    const char* shown;
    // Whether the field itself takes the mouse. It is false in every case listed, so that the
    // pointer reaches the control beneath.
    bool takesMouse;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.field; }

class NameLabel : public Controls, public ::testing::WithParamInterface<LabelCase> {};

// No pointer event comes first: the text read here is what the field holds right after the scene
// has opened.
TEST_P(NameLabel, ShowsWhatTheControlWrites)
{
    const LabelCase& c = GetParam();
    Prop& field = at(QString::fromUtf8(c.field));
    EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(field.mouseEnabled(), c.takesMouse);
}

// Letters and digits follow the instance names: btnBC shows B and C, btAvis2 shows 2,
// regleClic.btRegle4 shows 4. The two authored captions differ: btSommaireAuteur is emptied at
// creation, whereas btBoucleAuteur keeps "auteur" until its first pointer event.
INSTANTIATE_TEST_SUITE_P(Controls, NameLabel, ::testing::Values(
    LabelCase{"btnBC.etiquetteG", "B", false},
    LabelCase{"btnBC.etiquetteD", "C", false},
    LabelCase{"btAvis2.numero", "2", false},
    LabelCase{"pastille5.numero", "5", false},
    LabelCase{"puce7.numero", "7", false},
    LabelCase{"btJouer.etiquette", "Jouer", false},
    LabelCase{"btGo.etiquette", "Go !", false},
    LabelCase{"btZoom.etiquette", "", false},
    LabelCase{"regle.btRegle0.etiquette", "0", false},
    LabelCase{"regleClic.btRegle4.etiquette", "4", false},
    LabelCase{"regleCtrl.btRegle6.etiquette", "6", false},
    LabelCase{"regleCopie.btRegle3.etiquette", "3", false},
    LabelCase{"bt_Initialiser.etiquette", "", false},
    LabelCase{"btSommaireAuteur.etiquette", "", false},
    LabelCase{"btBoucleAuteur.etiquette", "auteur", false}));

TEST_F(Controls, LetterFieldsLetThePointerThroughToTheButton)
{
    // A point inside the left letter field, in that field's own coordinates. The expected target
    // is the button, with its over frame and the hand, and not the field with a text cursor.
    const QPointF c = at("btnBC.etiquetteG").localToGlobal(QPointF(15, 11));
    kit.move(c.x(), c.y());
    EXPECT_EQ(stage().propUnderPointer().get(), &at("btnBC"));
    EXPECT_EQ(at("btnBC").currentFrame(), 2);
    EXPECT_TRUE(stage().handCursorShown());
    EXPECT_FALSE(stage().textCursorShown());
}

// ---------------------------------------------------------------- pastilles

TEST_F(Controls, BluePastilleFollowsThePointerWithTheHand)
{
    // Covers both ways out of the pressed frame: a release over the pastille and a departure with
    // the button held. Both end on frame 1, and the number is unchanged by all the frame changes.
    Prop& p = at("btAvis2");
    kit.ticks(2);
    EXPECT_EQ(p.currentFrame(), 1);
    overOn("btAvis2");
    EXPECT_EQ(p.currentFrame(), 2);
    EXPECT_TRUE(stage().handCursorShown());
    EXPECT_EQ(stage().propUnderPointer().get(), &p) << "its number lets the pointer through";
    kit.press();
    EXPECT_EQ(p.currentFrame(), 3);
    kit.release();
    EXPECT_EQ(p.currentFrame(), 1);
    overOn("btAvis2");
    kit.press();
    away();
    EXPECT_EQ(p.currentFrame(), 1);
    kit.release();
    EXPECT_EQ(p.currentFrame(), 1);
    EXPECT_EQ(text("btAvis2.numero"), "2");
}

// The pink and violet pastilles show their number but have no reaction to the pointer: no hand,
// and no other frame after a press and release.
TEST_F(Controls, OtherPastillesIgnoreThePointer)
{
    for (const char* path : {"pastille5", "puce7"}) {
        overOn(QString::fromUtf8(path));
        EXPECT_FALSE(stage().handCursorShown()) << path;
        kit.press();
        kit.release();
        EXPECT_EQ(at(QString::fromUtf8(path)).currentFrame(), 1) << path;
        away();
    }
}

// ---------------------------------------------------------------- ruler buttons

struct RulerCase {
    const char* ruler;
    // Tells the two kinds of ruler apart: true moves the ruler as soon as the button goes down,
    // false waits for the release over it.
    bool onPress;  // moves on the press, not the click
};
void PrintTo(const RulerCase& c, std::ostream* os) { *os << c.ruler; }

class RulerButton : public Controls, public ::testing::WithParamInterface<RulerCase> {};

// Button n sends the ruler to frame n + 1. The order 6, 0, 3, 1, 5, 2, 4 never asks for the step
// already shown, so a click that did nothing is caught. Going from step 0 to 3, the ruler is on
// frame 1 before the press. It shows 4 at once if it moves on press, and otherwise stays on 1
// until the release.
TEST_P(RulerButton, ButtonNSelectsFrameNPlusOne)
{
    const QString ruler = QString::fromUtf8(GetParam().ruler);
    Prop& r = at(ruler);
    EXPECT_EQ(r.currentFrame(), 1);
    for (int n : {6, 0, 3, 1, 5, 2, 4}) {
        const QString button = ruler + QStringLiteral(".btRegle%1").arg(n);
        overOn(button);
        EXPECT_TRUE(stage().handCursorShown()) << button.toStdString();
        EXPECT_EQ(stage().propUnderPointer().get(), &at(button)) << "the digit lets the pointer through";
        const int before = r.currentFrame();
        kit.press();
        EXPECT_EQ(r.currentFrame(), GetParam().onPress ? n + 1 : before) << button.toStdString();
        kit.release();
        EXPECT_EQ(r.currentFrame(), n + 1) << button.toStdString();
        EXPECT_FALSE(r.isPlaying());
        // Two ticks would carry a ruler that was still playing past the chosen frame.
        kit.ticks(2);
        EXPECT_EQ(r.currentFrame(), n + 1) << "the ruler stays on the chosen step";
    }
    EXPECT_EQ(text(ruler + ".btRegle6.etiquette"), "6");
}

// Only the press reaches the button, since the release happens elsewhere. Button 3 therefore gives
// frame 4 on a ruler that moves on press, and leaves the others on frame 1.
TEST_P(RulerButton, PressThenLeaveMovesTheRulerOnlyOnPress)
{
    const QString ruler = QString::fromUtf8(GetParam().ruler);
    overOn(ruler + ".btRegle3");
    kit.press();
    away();
    kit.release();
    EXPECT_EQ(at(ruler).currentFrame(), GetParam().onPress ? 4 : 1);
}

INSTANTIATE_TEST_SUITE_P(Members, RulerButton, ::testing::Values(
    RulerCase{"regle", true},
    RulerCase{"regleClic", false},
    RulerCase{"regleCtrl", true},
    RulerCase{"regleCopie", false}));

// Follows ctrlUP through creation, click, new press and release outside. It becomes true only when
// the release lands on the button, so after a release outside it stays false even though nothing
// is held any more.
TEST_F(Controls, ReleaseFlagIsTrueOnlyAfterAReleaseOverTheButton)
{
    auto* b = at("regleCtrl.btRegle2").behaviourAs<BtRegle>();
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->ctrlUP) << "false at creation";
    overOn("regleCtrl.btRegle2");
    kit.press();
    EXPECT_FALSE(b->ctrlUP);
    EXPECT_EQ(at("regleCtrl").currentFrame(), 3);
    kit.release();
    EXPECT_TRUE(b->ctrlUP);
    // The pointer has not moved since the release, so this press needs no new entry to reach the
    // button.
    kit.press();
    EXPECT_FALSE(b->ctrlUP) << "each press clears it";
    away();
    kit.release();
    EXPECT_FALSE(b->ctrlUP) << "a release outside leaves it false";
    EXPECT_EQ(at("regleCtrl").currentFrame(), 3) << "yet the press moved the ruler";
    // Another button's flag is its own.
    overOn("regleCtrl.btRegle5");
    kit.press();
    kit.release();
    EXPECT_TRUE(at("regleCtrl.btRegle5").behaviourAs<BtRegle>()->ctrlUP);
    EXPECT_FALSE(b->ctrlUP);
    EXPECT_EQ(at("regleCtrl").currentFrame(), 6);
}

// ctrlUP alone cannot show a click that begins and ends between two ticks, because it reads true
// before and after. appuis counts presses, and AppuisVus compares that count with what it saw
// last.
TEST_F(Controls, RulerCountsThePressesOfEachButton)
{
    // A press and its release between two ticks leave ctrlUP as it was: the
    // count tells the host that the button was pressed.
    Regle regle(kit.find(QStringLiteral("regleCtrl")));
    EXPECT_EQ(regle.appuis(2), 0u);
    overOn("regleCtrl.btRegle2");
    kit.press();
    kit.release();
    EXPECT_TRUE(regle.relache(2));
    EXPECT_EQ(regle.appuis(2), 1u);
    kit.press();
    away();
    kit.release();
    EXPECT_EQ(regle.appuis(2), 2u) << "a press counts wherever it is released";
    EXPECT_EQ(regle.appuis(5), 0u) << "each button its own count";
    EXPECT_EQ(Regle(kit.find(QStringLiteral("regle"))).appuis(1), 0u) << "no count without the release flag";

    // As an update sees it: a click between two ticks reads as held once.
    overOn("regleCtrl.btRegle2");
    kit.press();
    kit.release();
    // Button 2 has been pressed three times by now and is up again. A new AppuisVus reports those
    // presses as one held step: the first look is true and the second false.
    AppuisVus vus;
    EXPECT_TRUE(vus.tenu(regle, 2)) << "pressed since the host last looked";
    EXPECT_FALSE(vus.tenu(regle, 2)) << "once";
    overOn("regleCtrl.btRegle2");
    kit.press();
    // While the button is down every look is true, without a new press. After the release the
    // answer is false, because this press has already been seen.
    EXPECT_TRUE(vus.tenu(regle, 2));
    EXPECT_TRUE(vus.tenu(regle, 2)) << "held while down";
    kit.release();
    EXPECT_FALSE(vus.tenu(regle, 2));
}

TEST_F(Controls, CopiedRulerMarksTheCurrentStepInYellowBold)
{
    // Taken from btRegle5 before any click, as the reference for a label the control has not
    // touched.
    const TextFormat authored = at("regleCopie.btRegle5.etiquette").format();
    // Reads the format afresh on each call, so the same lambda serves before and after each click.
    auto label = [&](int k) { return at(QStringLiteral("regleCopie.btRegle%1.etiquette").arg(k)).format(); };
    auto isYellowBold = [](const TextFormat& f) { return f.color == 0xFFFF00u && f.bold == true; };
    auto isWhitePlain = [](const TextFormat& f) { return f.color == 0xFFFFFFu && f.bold == false; };

    EXPECT_TRUE(isYellowBold(label(0))) << "step 0 starts yellow";
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(label(k), authored) << "btRegle" << k << " keeps its authored look";

    clickOn("regleCopie.btRegle2");
    // A click rewrites the labels of buttons 0 to 3: the chosen one yellow and bold, the other
    // three white and plain. Until then buttons 1 to 3 keep their authored look, which is why they
    // are compared with it above.
    for (int k = 0; k < 4; ++k) {
        if (k == 2) EXPECT_TRUE(isYellowBold(label(k)));
        else EXPECT_TRUE(isWhitePlain(label(k))) << "btRegle" << k;
    }
    EXPECT_EQ(label(4), authored) << "buttons after the fourth are never reformatted";

    clickOn("regleCopie.btRegle0");
    EXPECT_TRUE(isYellowBold(label(0)));
    EXPECT_TRUE(isWhitePlain(label(2)));

    // Step 5 lies beyond the four labels that are rewritten. The ruler does move to frame 6 and
    // the first four turn white, but no label is marked yellow.
    clickOn("regleCopie.btRegle5");
    EXPECT_EQ(at("regleCopie").currentFrame(), 6);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(isWhitePlain(label(k))) << "btRegle" << k;
    EXPECT_EQ(label(5), authored);

    auto* b = at("regleCopie.btRegle1").behaviourAs<BtRegle>();
    EXPECT_EQ(b->formatJauneGras.color, 0xFFFF00u);
    EXPECT_EQ(b->formatBlancNormal.color, 0xFFFFFFu);
}

// ---------------------------------------------------------------- captions on hover

TEST_F(Controls, SommaireShowsItsCaptionWhileOverOrPressed)
{
    // Frame and caption change together: empty on 1, "Sommaire" on 2 and 3. A release returns to 1
    // and empties the caption under a motionless pointer, so it takes a departure and a new entry
    // to show it again.
    Prop& bt = at("bt_Initialiser");
    kit.ticks(2);
    EXPECT_EQ(bt.currentFrame(), 1);
    EXPECT_FALSE(bt.isPlaying());
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "");
    overOn("bt_Initialiser");
    EXPECT_EQ(bt.currentFrame(), 2);
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "Sommaire");
    EXPECT_TRUE(stage().handCursorShown());
    kit.press();
    EXPECT_EQ(bt.currentFrame(), 3);
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "Sommaire");
    kit.release();
    EXPECT_EQ(bt.currentFrame(), 1);
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "");
    away();
    overOn("bt_Initialiser");
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "Sommaire");
    away();
    EXPECT_EQ(bt.currentFrame(), 1);
    EXPECT_EQ(text("bt_Initialiser.etiquette"), "");
}

TEST_F(Controls, LoopButtonCaptionFollowsOverPressReleaseAndOut)
{
    // This button starts with the caption "auteur". The first over replaces it with "Boucle", and
    // from then on the idle caption is empty: the authored text does not come back. The button
    // keeps to frame 1 throughout, so only the label shows its state.
    Prop& bt = at("btBoucleAuteur");
    const QString label = "btBoucleAuteur.etiquette";
    overOn("btBoucleAuteur");
    EXPECT_EQ(text(label), "Boucle");
    EXPECT_FALSE(stage().handCursorShown());
    kit.press();
    EXPECT_EQ(text(label), "Boucle");
    kit.release();
    EXPECT_EQ(text(label), "") << "a release empties it even with the pointer still over";
    kit.press();
    EXPECT_EQ(text(label), "Boucle") << "shown while pressed";
    kit.release();
    EXPECT_EQ(text(label), "");
    kit.ticks(2);
    EXPECT_EQ(text(label), "") << "nothing brings it back while the pointer rests";
    away();
    EXPECT_EQ(text(label), "");
    overOn("btBoucleAuteur");
    away();
    EXPECT_EQ(text(label), "");
    EXPECT_EQ(bt.currentFrame(), 1);
}

// ---------------------------------------------------------------- bubble

TEST_F(Controls, BubbleTogglesWithOneClickEach)
{
    // The bubble is closed on frame 1 and open on frame 2. fond and etiquette exist on frame 2
    // only, so probing for them tells whether the panel is really there. The pointer stays over
    // the bubble between clicks, so toggling depends on the click and not on a new entry.
    Prop& bulle = at("bulle");
    kit.ticks(1);
    EXPECT_EQ(bulle.currentFrame(), 1) << "closed until clicked";
    EXPECT_FALSE(bulle.probe("fond"));
    overOn("bulle");
    EXPECT_TRUE(stage().handCursorShown());
    for (int round = 0; round < 3; ++round) {
        clickOn("bulle");
        ASSERT_EQ(bulle.currentFrame(), 2) << "round " << round;
        EXPECT_TRUE(bulle.probe("fond"));
        EXPECT_TRUE(bulle.probe("etiquette"));
        kit.ticks(1);
        clickOn("bulle");
        EXPECT_EQ(bulle.currentFrame(), 1) << "round " << round;
        EXPECT_FALSE(bulle.probe("etiquette"));
        kit.ticks(1);
    }
    // The open panel closes it too.
    clickOn("bulle");
    ASSERT_EQ(bulle.currentFrame(), 2);
    clickOn("bulle.fond");
    EXPECT_EQ(bulle.currentFrame(), 1);
}

TEST_F(Controls, BubbleBackgroundFollowsTheTextOnTheNextTick)
{
    // The card is as high as the text plus 15, so a text 40 high gives a card of 55. Setting the
    // text leaves the card alone, and the bubble's tick handler makes the adjustment, so a host
    // that changes the text sees the old height until the next tick.
    Prop& bulle = at("bulle");
    clickOn("bulle");
    ASSERT_EQ(bulle.currentFrame(), 2);
    Prop& label = at("bulle.etiquette");
    label.setText("Terme\u00a0: une définition courte.");
    kit.ticks(1);
    const double shortHeight = at("bulle.fond").height();
    EXPECT_NEAR(shortHeight, label.textHeight() + 15, 1e-6);

    label.setText("Premier terme\u00a0: une définition assez longue pour passer à la ligne, "
                  "puis la suite de cette même définition.\n\nSecond terme\u00a0: une autre définition, plus courte.");
    EXPECT_NEAR(at("bulle.fond").height(), shortHeight, 1e-6) << "not before the tick";
    kit.ticks(1);
    const double tallHeight = at("bulle.fond").height();
    EXPECT_GT(tallHeight, shortHeight + 40);
    EXPECT_NEAR(tallHeight, label.textHeight() + 15, 1e-6);
    EXPECT_GE(label.textBox().height(), label.textHeight()) << "the text is never cut";

    // Closed and opened again: a fresh panel that follows its text as well.
    clickOn("bulle");
    clickOn("bulle");
    ASSERT_EQ(bulle.currentFrame(), 2);
    // The label is looked up by path again: closing the bubble took the first panel off, and the
    // earlier reference belongs to that panel.
    at("bulle.etiquette").setText("Un\ndeux\ntrois");
    kit.ticks(1);
    EXPECT_NEAR(at("bulle.fond").height(), at("bulle.etiquette").textHeight() + 15, 1e-6);
}

TEST_F(Controls, BubbleNarrowedAtTheStageEdgeShowsItsWholeText)
{
    Prop& bulle = at("bulle");
    bulle.setPosition(700, 230);  // its card would pass the stage's right edge
    clickOn("bulle");
    ASSERT_EQ(bulle.currentFrame(), 2);
    Prop& label = at("bulle.etiquette");
    // Written before the card narrows, as the shell writes it on opening.
    label.setText("La fréquence d'un signal périodique est le nombre de motifs qui se répètent en 1 seconde.\n"
                  "Elle se mesure en hertz (symbole\u00a0: Hz).\nOn utilise aussi le kilohertz "
                  "(1\u00a0kHz = 1\u00a0000\u00a0Hz) et le mégahertz (1\u00a0MHz = 1\u00a0000\u00a0000\u00a0Hz).");
    // Counted before the tick, because narrowing happens in the same tick handler as the height.
    // The text then wraps again, so the height has to be computed from the new line count, not the
    // old one.
    const int avant = label.numLines();
    kit.ticks(1);
    // boundsIn(nullptr) gives stage coordinates, which makes the right edge comparable with the
    // stage width.
    EXPECT_LE(at("bulle.fond").boundsIn(nullptr).right(), Stage::kWidth);
    ASSERT_GT(label.numLines(), avant) << "narrowed, the text takes more lines";
    EXPECT_GE(label.textBox().height() + 0.5, label.textHeight()) << "the text is never cut";
    EXPECT_NEAR(at("bulle.fond").height(), label.textHeight() + 15, 1e-6);
}

// A screen entered after the bubble's first opening attaches its tick, which
// writes the bubble's text, after the bubble's own: opened there, the card
// fits the text from its first frame.
struct EcritBulle {
    // Not owned. The bubble must outlive the handler that uses it.
    Prop* bulle = nullptr;
    void ecrire(Event&)
    {
        // etiquette exists on the open frame only, so the frame is checked before the result of
        // find is dereferenced.
        if (bulle->currentFrame() == 2) bulle->find("etiquette")->setText("Un\ndeux\ntrois\nquatre");
    }
};

TEST_F(Controls, BubbleOpenedOnALaterScreenFitsItsTextOnTheFirstTick)
{
    Prop& bulle = at("bulle");
    // Opening once and closing makes the bubble attach its own tick handler before the one added
    // below. On the final opening the text is thus written after the bubble's handler in the same
    // tick, and the card must fit it all the same.
    clickOn("bulle");
    kit.ticks(1);
    clickOn("bulle");
    ASSERT_EQ(bulle.currentFrame(), 1);
    EcritBulle ecran{&bulle};
    kit.scope()->on(EventType::Tick, &ecran, &EcritBulle::ecrire);
    clickOn("bulle");
    kit.ticks(1);
    EXPECT_NEAR(at("bulle.fond").height(), at("bulle.etiquette").textHeight() + 15, 1e-6);
    // ecran is a local and the handler holds its address. It has to be detached before the test
    // returns, since TearDown closes the scene only afterwards.
    kit.scope()->off(EventType::Tick, &ecran, &EcritBulle::ecrire);
}

TEST_F(Controls, BubbleLabelSizesItselfOnceOpen)
{
    // This label is authored without automatic sizing, so AutoSize::Left here is set by the
    // control when it opens.
    clickOn("bulleFixe");
    Prop& label = at("bulleFixe.etiquette");
    EXPECT_EQ(label.autoSize(), AutoSize::Left);
    const double left = label.x();
    label.setText("Une première ligne assez longue pour passer à la ligne suivante du texte, "
                  "puis encore une autre ligne et une dernière.");
    ASSERT_GT(label.numLines(), 2);
    // Checked before any tick: the field grows as soon as the text is set, whereas the card behind
    // it waits for the tick.
    EXPECT_GE(label.textBox().height(), label.textHeight());
    EXPECT_DOUBLE_EQ(label.x(), left) << "its left edge stays";
    kit.ticks(1);
    EXPECT_NEAR(at("bulleFixe.fond").height(), label.textHeight() + 15, 1e-6);
}

TEST_F(Controls, BubbleTakenOffTheDisplayLeavesNoTickHandler)
{
    Prop& bulle = at("bulle");
    clickOn("bulle");
    Bulle* b = bulle.behaviourAs<Bulle>();
    ASSERT_TRUE(b);
    // The key identifies the handler by object and method. It is built while the behaviour is
    // alive and only compared afterwards, so b is not used once the bubble is removed.
    const HandlerKey key = HandlerKey::of(b, &Bulle::ajusterHauteurFond);
    EXPECT_TRUE(kit.scope()->has(EventType::Tick, key));
    clickOn("bulle");
    kit.ticks(1);
    EXPECT_TRUE(kit.scope()->has(EventType::Tick, key)) << "stays for the bubble's life";
    bulle.removeFromParent();
    EXPECT_FALSE(kit.scope()->has(EventType::Tick, key));
    // Ticks after the removal would call into the bubble's behaviour if a handler had been left
    // behind.
    kit.ticks(2);
}

// ---------------------------------------------------------------- pictures

// Pixels of a stage rectangle that differ clearly between two pictures.
int changedPixels(const QImage& a, const QImage& b, const QRect& r)
{
    // r has to lie inside both pictures, which is why pictureBox clips its result. QRect's bottom
    // and right are the last row and column inside it, hence the inclusive loops.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = QColor::fromRgb(a.pixel(x, y)), q = QColor::fromRgb(b.pixel(x, y));
            // The differences of the three channels are added up. A change of 8 in each gives 24
            // and is ignored as a slight shade, while 9 in each gives 27 and counts.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24) ++n;
        }
    return n;
}

// The stage box of a prop's own pictures (its children's when it has none).
QRect pictureBox(const Prop& p)
{
    const QRect stageRect(0, 0, static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    // hitBox is in the prop's own coordinates and is mapped to the stage. A prop without one, such
    // as a ruler made only of buttons, falls back on its bounds. toAlignedRect rounds outwards, so
    // pixels partly covered at the edge are included.
    const QRectF box = p.hitBox().isEmpty() ? p.boundsIn(nullptr) : p.worldTransform().mapRect(p.hitBox());
    return box.toAlignedRect().intersected(stageRect);
}

int inkedPixels(const QImage& img, const QRect& r)
{
    // Counts the pixels that are not pure white. The mask drops the alpha byte, so 0xffffffff is
    // compared as 0xffffff and counts as blank.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff) ++n;
    return n;
}

TEST_F(Controls, EveryControlIsDrawnAndItsPointerLooksDiffer)
{
    at("btSuite.etiquette").setText("Répondre aux questions");
    at("btOption1.texteOption").setText("1) Une option de l'index assez longue");
    at("btOption2.texteOption").setText("2) Une autre option");
    at("btZoom.etiquette").setText("Zoom");
    // Taken with the pointer away and every control idle. It serves again further down as the
    // reference for the flash.
    const QImage idle = kit.screenshot();
    for (const char* path : {"regle", "regleClic", "regleCtrl", "regleCopie", "btOption1", "btOption2", "bulle",
                             "btJouer", "btGo", "btAvis2", "pastille5", "puce7", "bt_Initialiser", "btBoucle",
                             "btZoom", "btnBC", "btnPhoto", "btSuite"}) {
        const QRect box = pictureBox(at(QString::fromUtf8(path)));
        ASSERT_FALSE(box.isEmpty()) << path;
        EXPECT_GT(inkedPixels(idle, box), box.width() * box.height() / 2) << path << " is drawn";
    }
    // Idle, over and pressed looks tell apart at a glance.
    for (const char* path : {"btOption1", "btGo", "btnBC", "btnPhoto", "btAvis2", "bt_Initialiser"}) {
        Prop& p = at(QString::fromUtf8(path));
        const QRect box = pictureBox(p);
        QImage looks[3];
        // Frames are set directly, without the pointer, so what is compared is the artwork alone.
        // On a box of 120 by 40 each pair of looks must differ in more than 1200 of the 4800
        // pixels.
        for (int f = 1; f <= 3; ++f) {
            p.gotoAndStop(f);
            looks[f - 1] = kit.screenshot();
        }
        // Back to idle before the next control. The flash is compared with the first screenshot
        // below, and a camera left on its pressed frame would count as a change there.
        p.gotoAndStop(1);
        const int area = box.width() * box.height();
        EXPECT_GT(changedPixels(looks[0], looks[1], box), area / 4) << path << ": idle and over";
        EXPECT_GT(changedPixels(looks[0], looks[2], box), area / 4) << path << ": idle and pressed";
        EXPECT_GT(changedPixels(looks[1], looks[2], box), area / 4) << path << ": over and pressed";
    }
    // A burst of light when the flash fires, nothing before.
    Prop& spot = at("btnPhoto.spot");
    // A square of 40 by 40 in the coordinates of the flash, mapped to the stage so that it follows
    // the placement of the camera button.
    const QRect flash = QRectF(spot.localToGlobal(QPointF(-20, -20)), spot.localToGlobal(QPointF(20, 20))).toAlignedRect();
    spot.gotoAndStop(2);
    EXPECT_GT(changedPixels(idle, kit.screenshot(), flash), flash.width() * flash.height() / 4);
    spot.gotoAndStop(1);

    // Set LAB_CONTROLS_SHOTS to a folder to look at the controls by eye.
    const QString shots = qEnvironmentVariable("LAB_CONTROLS_SHOTS");
    // With the variable unset or empty no picture is saved, and the checks above do not depend on
    // it.
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        kit.saveScreenshot(shots + "/controls_idle.png", 2);
        for (const char* path : {"btOption1", "btOption2", "btGo", "btnBC", "btnPhoto", "btAvis2", "bt_Initialiser"})
            at(QString::fromUtf8(path)).gotoAndStop(2);
        // The pointer never enters the controls here, so the captions and the enlarged scale that
        // an over would bring are set by hand.
        at("bt_Initialiser.etiquette").setText("Sommaire");
        at("btBoucle.etiquette").setText("Boucle");
        at("btnPhoto.spot").gotoAndStop(2);
        at("btJouer").setScale(2);
        at("bulle").gotoAndStop(2);
        at("bulle.etiquette").setText("Premier terme\u00a0: une définition assez longue pour passer à la ligne."
                                      "\n\nSecond terme\u00a0: une autre définition.");
        // Lets the bubble's tick handler fit its card to the text before the picture is taken.
        kit.ticks(1);
        kit.saveScreenshot(shots + "/controls_over.png", 2);
        for (const char* path : {"btOption1", "btOption2", "btGo", "btnBC", "btnPhoto", "btAvis2", "bt_Initialiser"})
            at(QString::fromUtf8(path)).gotoAndStop(3);
        kit.saveScreenshot(shots + "/controls_pressed.png", 2);
    }
}

// Captions the hosts and the controls write fit their fields, on one line.
// The option caption is as wide as the widest an index writes.
struct CaptionCase {
    const char* field;
    const char* caption;
};
// Prints field and caption together, because several cases share btSuite.etiquette and the path
// alone would not tell them apart.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.field << " \"" << c.caption << "\""; }

class Caption : public Controls, public ::testing::WithParamInterface<CaptionCase> {};

// Writes the caption straight into the field, then requires a single line with 4 to spare in width
// and 2 in height. A caption 100 wide needs a field of at least 104.
TEST_P(Caption, IsNeverClipped)
{
    Prop& field = at(QString::fromUtf8(GetParam().field));
    field.setText(QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_LE(field.textWidth() + 4, field.textBox().width());
    EXPECT_LE(field.textHeight() + 2, field.textBox().height()) << "the top margin and every line fit";
}

// A caption need not be the one the control writes itself: btnBC gets W in place of B, and btAvis2
// gets 8 in place of 2. A new caption for one of these buttons belongs in this list.
INSTANTIATE_TEST_SUITE_P(Controls, Caption, ::testing::Values(
    CaptionCase{"btSuite.etiquette", "Activité suivante"},
    CaptionCase{"btSuite.etiquette", "Poursuivre l'activité"},
    CaptionCase{"btSuite.etiquette", "Répondre aux questions"},
    CaptionCase{"btSuite.etiquette", "Recommencer l'activité"},
    CaptionCase{"btSuite.etiquette", "Recommencer tout"},
    CaptionCase{"btOption1.texteOption", "5) Une option de démonstration assez longue"},
    CaptionCase{"bt_Initialiser.etiquette", "Sommaire"},
    CaptionCase{"btBoucle.etiquette", "Boucle"},
    CaptionCase{"btJouer.etiquette", "Jouer"},
    CaptionCase{"btGo.etiquette", "Go !"},
    CaptionCase{"btnBC.etiquetteG", "W"},
    CaptionCase{"btAvis2.numero", "8"},
    CaptionCase{"regle.btRegle6.etiquette", "6"}));

}
