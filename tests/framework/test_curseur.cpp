// The centre-zero slider and the mass and distance demonstration on a
// headless stage: the knob dragged by the pointer along its track, the value
// read from it, the drag ended by one release wherever it comes; the bodies
// and arrows scaled and moved as a pupil drags the two knobs.
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include "framework/controls/CurseurMilieu.h"
#include "framework/controls/GravitMassDist.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

// A 240 px track, a 20 px knob (authored off-centre: the slider centres it),
// and the demonstration at (320, 245) with its sliders 130 and 200 px below
// its origin.
const char* const kLibrary = R"(include framework
symbol Piste
  art piste.svg
symbol Bouton class=curseurCurseur frames=2 play=0
  art bouton.svg frames=1
  art bouton.svg frames=2 sx=1.2 sy=1.2
symbol Curseur class=curseurMilieu
  place regle Piste
  place curseur Bouton x=15 y=0
  text etiquette x=-120 y=14 w=240 h=18 size=12 align=center mouse=0
symbol Astre
  art astre.svg
symbol FlecheVersD
  art fleche.svg
symbol FlecheVersG
  art fleche.svg sx=-1
symbol Demo class=GravitMassDist
  text titre x=-280 y=-100 w=560 h=24 size=16 bold=1 align=center mouse=0
  place astreG Astre x=-140
  place astreD Astre x=140
  place flecheG FlecheVersD x=-140
  place flecheD FlecheVersG x=140
  place curseurM Curseur y=130
  place curseurD Curseur y=200
symbol Main frames=2 play=0
  place seul Curseur frames=1 x=300 y=560
  place anim_MD Demo frames=1 x=320 y=245
)";

const std::map<QString, QByteArray> kArt = {
    {QStringLiteral("piste.svg"),
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="6" viewBox="-120 -3 240 6"><rect x="-120" y="-3" width="240" height="6" fill="#888"/></svg>)"},
    {QStringLiteral("bouton.svg"),
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="-10 -10 20 20"><circle r="10" fill="#36c"/></svg>)"},
    {QStringLiteral("astre.svg"),
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="52" viewBox="-26 -26 52 52"><circle r="26" fill="#c63"/></svg>)"},
    {QStringLiteral("fleche.svg"),
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="8" viewBox="0 -4 48 8"><path d="M0 0H48" stroke="#e63946" stroke-width="4"/></svg>)"},
};

// Where the knobs stand on the stage when centred.
constexpr double kSeulX = 300, kSeulY = 560;
constexpr double kDemoX = 320, kMasseY = 245 + 130, kDistanceY = 245 + 200;

class Curseurs : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        dir.emplace(labtest::uniqueModule(), QString::fromUtf8(kLibrary), kArt);
        kit.open(dir->module(), [](Scope& s) { registerControls(s); });
        ASSERT_TRUE(kit.find(QStringLiteral("anim_MD"))) << "the scene loaded";
        kit.move(1000, 20);
    }
    void TearDown() override
    {
        kit.close();
        dir.reset();
        Faultless::TearDown();
    }

    CurseurMilieu& curseur(const char* chemin) { return *kit.at(QString::fromUtf8(chemin))->behaviourAs<CurseurMilieu>(); }
    GravitMassDist& demo() { return *kit.at(QStringLiteral("anim_MD"))->behaviourAs<GravitMassDist>(); }
    Prop& at(const char* chemin) { return *kit.at(QString::fromUtf8(chemin)); }

    // Presses the knob at its centre (stage x0, y), moves the pointer by dx
    // and lets go there; one tick follows.
    void glisser(double x0, double y, double dx)
    {
        kit.move(x0, y);
        kit.press();
        kit.move(x0 + dx, y);
        kit.release();
        kit.ticks(1);
    }

    std::optional<labtest::AssetDir> dir;
    TestKit kit;
};

// ---------------------------------------------------------------- the slider

TEST_F(Curseurs, SliderComesOnScreenCentredWithItsRailAcrossTheTrack)
{
    CurseurMilieu& c = curseur("seul");
    EXPECT_DOUBLE_EQ(c.longueur, 240);
    EXPECT_DOUBLE_EQ(c.xCurseur, 15) << "the knob's authored position is read before it is centred";
    EXPECT_DOUBLE_EQ(c.yCurseur, 0);
    EXPECT_EQ(c.glissiere, QRectF(-120, 0, 240, 0));
    EXPECT_EQ(c.valCurseur, 0);
    EXPECT_DOUBLE_EQ(at("seul.curseur").x(), 0);
    EXPECT_EQ(at("seul.curseur").currentFrame(), 1);
}

TEST_F(Curseurs, KnobShowsItsSecondFrameUnderThePointerAndWhilePressed)
{
    Prop& k = at("seul.curseur");
    kit.move(kSeulX, kSeulY);
    EXPECT_EQ(k.currentFrame(), 2);
    EXPECT_TRUE(kit.stage().handCursorShown());
    kit.press();
    EXPECT_EQ(k.currentFrame(), 2);
    kit.release();
    EXPECT_EQ(k.currentFrame(), 1);
    kit.move(kSeulX + 40, kSeulY + 40);
    EXPECT_EQ(k.currentFrame(), 1);
    EXPECT_FALSE(kit.stage().handCursorShown());
}

// The value is the knob's x rounded half up, and the rail holds the knob on
// the track, edges included, however far the pointer goes.
TEST_F(Curseurs, ValueIsTheKnobOffsetRoundedHalfUpWithinTheTrack)
{
    struct Cas {
        double dx, dy;
        double x;
        int valeur;
    };
    for (const Cas& cas : {Cas{100, 0, 100, 100}, Cas{-100, 0, -100, -100}, Cas{10.5, 0, 10.5, 11},
                           Cas{-0.5, 0, -0.5, 0}, Cas{-10.5, 0, -10.5, -10}, Cas{500, 0, 120, 120},
                           Cas{-500, 30, -120, -120}, Cas{60, 40, 60, 60}}) {
        SCOPED_TRACE(testing::Message() << "moved by " << cas.dx << ", " << cas.dy);
        kit.move(kSeulX, kSeulY);
        kit.press();
        kit.move(kSeulX + cas.dx, kSeulY + cas.dy);
        EXPECT_DOUBLE_EQ(at("seul.curseur").x(), cas.x);
        EXPECT_DOUBLE_EQ(at("seul.curseur").y(), 0) << "the rail has no height";
        EXPECT_EQ(curseur("seul").valCurseur, cas.valeur) << "the value follows the knob while it moves";
        kit.release();
        EXPECT_EQ(curseur("seul").valCurseur, cas.valeur);
        // Back to the centre for the next case.
        kit.move(kSeulX + cas.x, kSeulY);
        kit.press();
        kit.move(kSeulX, kSeulY);
        kit.release();
        ASSERT_EQ(curseur("seul").valCurseur, 0);
    }
}

// One release ends the drag, on the knob or off it, and unhooks the
// display-wide release; the next press drags again.
TEST_F(Curseurs, OneReleaseAnywhereEndsTheDragOnceAndUnhooksIt)
{
    CurseurMilieu& c = curseur("seul");
    for (double ecartY : {0.0, 80.0}) {
        SCOPED_TRACE(testing::Message() << "released " << ecartY << " px below the track");
        const double x0 = kSeulX + at("seul.curseur").x();
        kit.move(x0, kSeulY);
        kit.press();
        EXPECT_TRUE(c.enGlissement());
        EXPECT_TRUE(kit.scope()->has(EventType::StageRelease, &c, &CurseurMilieu::stopCurseur));
        kit.move(x0 + 50, kSeulY + ecartY);
        kit.release();
        EXPECT_FALSE(c.enGlissement());
        EXPECT_TRUE(kit.stage().dragged().empty());
        EXPECT_FALSE(kit.scope()->has(EventType::StageRelease, &c, &CurseurMilieu::stopCurseur));
        EXPECT_FALSE(kit.scope()->has(EventType::StageMove, &c, &CurseurMilieu::donnerPosition));
        const double x = at("seul.curseur").x();
        const int v = c.valCurseur;
        EXPECT_EQ(v, static_cast<int>(x));
        kit.move(x0 + 110, kSeulY);
        EXPECT_DOUBLE_EQ(at("seul.curseur").x(), x) << "the knob no longer follows the pointer";
        kit.press();
        kit.release();
        EXPECT_EQ(c.valCurseur, v);
    }
    EXPECT_DOUBLE_EQ(at("seul.curseur").x(), 100);
}

// ---------------------------------------------------------------- the demonstration

TEST_F(Curseurs, DemonstrationStartsWithNoModeItsTitleAndCaptions)
{
    GravitMassDist& d = demo();
    EXPECT_FALSE(d.ctrlMasse);
    EXPECT_FALSE(d.ctrlDistance);
    EXPECT_EQ(d.abscisse0, 140);
    EXPECT_EQ(at("anim_MD.titre").text(), GravitMassDist::kTitreDepart);
    EXPECT_EQ(at("anim_MD.curseurM.etiquette").text(), QStringLiteral("Variation de la masse"));
    EXPECT_EQ(at("anim_MD.curseurD.etiquette").text(), QStringLiteral("Variation de la distance"));
    kit.ticks(3);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").x(), 140);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").scaleX(), 1);
    EXPECT_DOUBLE_EQ(at("anim_MD.flecheG").scaleX(), 1);
}

struct Reglage {
    bool masse;
    double dx;
    double xD, echelleD, echelleFleches;
};

TEST_F(Curseurs, KnobOffsetsScaleAndMoveTheBodiesAndArrows)
{
    for (const Reglage& r : {Reglage{true, 100, 140, 1.5, 1.5}, Reglage{true, -100, 140, 0.5, 0.5},
                             Reglage{true, 10, 140, 1.1, 1.1}, Reglage{true, -10, 140, 1.0, 1.0},
                             Reglage{false, 100, 240, 1, 0.5}, Reglage{false, -100, 40, 1, 1.5},
                             Reglage{false, 10, 150, 1, 1.0}, Reglage{false, -10, 130, 1, 1.1}}) {
        SCOPED_TRACE(testing::Message() << (r.masse ? "mass " : "distance ") << r.dx);
        const double y = r.masse ? kMasseY : kDistanceY;
        // A press on the other track centres this knob; then it is dragged.
        kit.move(kDemoX + 60, r.masse ? kDistanceY : kMasseY);
        kit.press();
        kit.release();
        glisser(kDemoX, y, r.dx);
        GravitMassDist& d = demo();
        EXPECT_EQ(d.ctrlMasse, r.masse);
        EXPECT_EQ(d.ctrlDistance, !r.masse);
        EXPECT_EQ(at("anim_MD.titre").text(), r.masse ? GravitMassDist::kTitreMasse : GravitMassDist::kTitreDistance);
        EXPECT_DOUBLE_EQ(at("anim_MD.astreD").x(), r.xD);
        EXPECT_DOUBLE_EQ(at("anim_MD.astreD").y(), 0);
        EXPECT_NEAR(at("anim_MD.astreD").scaleX(), r.echelleD, 1e-9);
        EXPECT_NEAR(at("anim_MD.astreD").scaleY(), r.echelleD, 1e-9);
        EXPECT_DOUBLE_EQ(at("anim_MD.astreG").scaleX(), 1) << "the left body keeps its size";
        EXPECT_DOUBLE_EQ(at("anim_MD.astreG").x(), -140);
        for (const char* f : {"anim_MD.flecheG", "anim_MD.flecheD"}) {
            EXPECT_NEAR(at(f).scaleX(), r.echelleFleches, 1e-9) << f;
            EXPECT_NEAR(at(f).scaleY(), r.echelleFleches, 1e-9) << f;
        }
        EXPECT_DOUBLE_EQ(at("anim_MD.flecheG").x(), -140) << "each arrow stands on its body";
        EXPECT_DOUBLE_EQ(at("anim_MD.flecheD").x(), r.xD);
    }
}

// Pressing one slider puts the other back to its centre and the bodies back
// to their start before it acts.
TEST_F(Curseurs, SwitchingSliderRecentresTheOtherAndResetsTheBodies)
{
    glisser(kDemoX, kMasseY, 100);
    ASSERT_NEAR(at("anim_MD.astreD").scaleX(), 1.5, 1e-9);
    kit.move(kDemoX, kDistanceY);
    kit.press();
    EXPECT_DOUBLE_EQ(at("anim_MD.curseurM.curseur").x(), 0);
    EXPECT_EQ(curseur("anim_MD.curseurM").valCurseur, 0);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").scaleX(), 1);
    EXPECT_DOUBLE_EQ(at("anim_MD.flecheD").scaleX(), 1);
    EXPECT_TRUE(demo().ctrlDistance);
    EXPECT_FALSE(demo().ctrlMasse);
    kit.move(kDemoX - 100, kDistanceY);
    kit.release();
    kit.ticks(1);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").x(), 40);
    EXPECT_NEAR(at("anim_MD.flecheG").scaleX(), 1.5, 1e-9);
    // And back: the distance knob returns to the centre and the right body home.
    kit.move(kDemoX, kMasseY);
    kit.press();
    EXPECT_DOUBLE_EQ(at("anim_MD.curseurD.curseur").x(), 0);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").x(), 140);
    kit.release();
    EXPECT_EQ(at("anim_MD.curseurD.etiquette").text(), QStringLiteral("Variation de la distance"));
    EXPECT_EQ(at("anim_MD.titre").text(), GravitMassDist::kTitreMasse);
}

// A press on the track, off the knob, selects the mode but drags nothing.
TEST_F(Curseurs, PressOnTheTrackSelectsTheModeWithoutDragging)
{
    kit.move(kDemoX + 80, kMasseY);
    kit.press();
    EXPECT_TRUE(demo().ctrlMasse);
    EXPECT_TRUE(kit.stage().dragged().empty());
    kit.move(kDemoX + 100, kMasseY);
    kit.release();
    EXPECT_DOUBLE_EQ(at("anim_MD.curseurM.curseur").x(), 0);
}

// The update goes with the demonstration, and each time it comes back it
// starts afresh.
TEST_F(Curseurs, DemonstrationStartsAfreshEachTimeItComesOnScreen)
{
    glisser(kDemoX, kMasseY, 60);
    ASSERT_TRUE(demo().ctrlMasse);
    PropRef ancien = kit.at(QStringLiteral("anim_MD"));
    kit.find(QString())->gotoAndStop(2);
    EXPECT_TRUE(ancien.empty());
    kit.ticks(5);  // no tick may reach the demonstration that is gone
    kit.find(QString())->gotoAndStop(1);
    kit.ticks(2);
    EXPECT_FALSE(demo().ctrlMasse);
    EXPECT_FALSE(demo().ctrlDistance);
    EXPECT_EQ(at("anim_MD.titre").text(), GravitMassDist::kTitreDepart);
    EXPECT_DOUBLE_EQ(at("anim_MD.astreD").scaleX(), 1);
    EXPECT_DOUBLE_EQ(at("anim_MD.curseurM.curseur").x(), 0);
}

}
