// The gravitation activity, screens 5 to 7: what their scenarios cannot say.
// The ocean layer and the callouts at every place of the Moon's rail; the
// balloon's frame at every place of the hand's; the locks of each screen's
// own ruler, which no other screen inherits; the tick handlers of the pitch
// and the Moon's rail, which go with their props; the busy screens tick
// without allocating.
#include <gtest/gtest.h>
#include <cmath>
#include "activities/AP309_Gravitation/AP309_Gravitation.h"
#include "activities/AP309_Gravitation/Astres.h"
#include "activities/AP309_Gravitation/EcranMarees.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class Astres : public test::ActiviteEnTest<ap309::AP309_Gravitation> {
protected:
    Astres() : ActiviteEnTest(u"AP309_Gravitation"_s) {}

    // Screen 7 at step 1, its button released.
    void etapeLune()
    {
        aller(7);
        clic(u"regle5.btRegle1"_s);
        kit.ticks(2);
        ASSERT_EQ(act->etapeCourante(), 1u);
    }
    // Button k of the ruler pressed and released over it, a tick apart.
    void etape(int k)
    {
        const QString b = u"regle5.btRegle%1"_s.arg(k);
        const QPointF c = at(b)->boundsIn(nullptr).center();
        kit.move(c.x(), c.y());
        kit.press();
        kit.ticks(1);
        kit.release();
        kit.ticks(1);
    }
    // Which of the ruler's buttons are live (opacity 1, taking the mouse);
    // the others must be dimmed to 0.3 and deaf.
    std::vector<bool> vivants(int n) const
    {
        std::vector<bool> v;
        for (int i = 0; i < n; ++i) {
            PropRef b = at(u"regle5.btRegle%1"_s.arg(i));
            const bool vivant = b->mouseEnabled();
            EXPECT_DOUBLE_EQ(b->alpha(), vivant ? 1.0 : 0.3) << i;
            v.push_back(vivant);
        }
        return v;
    }
};

}

// k = 560 - x rounded half up; the layer 216 + k / 10 by 216 - k / 10; the
// callouts and the analogy from k above 100 only.
TEST_F(Astres, TheOceansAndTheCalloutsAlongTheMoonsRail)
{
    etapeLune();
    struct Cas {
        double x;
        unsigned k;
        bool bulles;
    };
    const Cas cas[] = {{560, 0, false}, {530, 30, false}, {460.5, 100, false}, {460, 100, false},
                       {459.6, 100, false}, {459.5, 101, true}, {459, 101, true}, {400, 160, true}, {310, 250, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        at(u"glissLune.lune"_s)->setX(c.x);
        kit.ticks(2);
        const auto* rail = at(u"glissLune"_s)->behaviourAs<ap309::LuneGlisse>();
        ASSERT_TRUE(rail);
        EXPECT_EQ(rail->k, c.k);
        EXPECT_NEAR(at(u"glissLune.oceans"_s)->width(), 216 + c.k / 10.0, 1e-6);
        EXPECT_NEAR(at(u"glissLune.oceans"_s)->height(), 216 - c.k / 10.0, 1e-6);
        EXPECT_EQ(at(u"glissLune.bulle1"_s)->visible(), c.bulles);
        EXPECT_EQ(at(u"glissLune.bulle2"_s)->visible(), c.bulles);
    }
    // Shown once, the analogy stays when the Moon goes back.
    EXPECT_TRUE(at(u"animBeaudruche"_s)->visible());
}

// The hand along its rail: relaxed left of -30 (the balloon as it was),
// else pulling, the balloon on frame ceil((x + 36, fraction dropped) / 2).
TEST_F(Astres, TheBalloonsFrameAlongTheHandsRail)
{
    etapeLune();
    at(u"glissLune.lune"_s)->setX(400);
    kit.ticks(2);
    clic(u"animBeaudruche.bt_Pourquoi"_s);
    kit.ticks(2);
    ASSERT_EQ(at(u"animBeaudruche"_s)->currentFrame(), 2);
    struct Cas {
        double x;
        int main;
        int ballon;
    };
    const Cas cas[] = {{-36, 1, 1}, {-31, 1, 1}, {-30.5, 1, 1}, {-30, 2, 3}, {-29.5, 2, 3}, {-28, 2, 4},
                       {-20, 2, 8}, {-19.9, 2, 8}, {-19, 2, 9}, {0, 2, 18}, {3, 2, 20}, {4, 2, 20}, {-33, 1, 20}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        at(u"animBeaudruche.mainTire"_s)->setX(c.x);
        kit.ticks(1);
        EXPECT_EQ(at(u"animBeaudruche.mainTire"_s)->currentFrame(), c.main);
        EXPECT_EQ(at(u"animBeaudruche.ballon"_s)->currentFrame(), c.ballon);
    }
}

// Each screen has a ruler of its own: entering the next screen from any step
// shows only its first buttons live, and coming back shows the same.
TEST_F(Astres, NoLockCarriesFromOneScreensRulerToTheNext)
{
    aller(5);
    for (int k = 1; k <= 4; ++k) etape(k);
    EXPECT_EQ(vivants(7), std::vector<bool>({true, true, true, true, true, true, false}));
    clic(u"btSuite"_s);
    kit.ticks(2);
    ASSERT_EQ(act->ecranCourant(), 6);
    EXPECT_EQ(vivants(6), std::vector<bool>({true, true, false, false, false, false}));
    for (int k = 1; k <= 5; ++k) etape(k);
    EXPECT_EQ(vivants(6), std::vector<bool>(6, true));
    clic(u"btSuite"_s);
    kit.ticks(2);
    ASSERT_EQ(act->ecranCourant(), 7);
    EXPECT_EQ(vivants(3), std::vector<bool>(3, true));
    clic(u"btIndex"_s);
    kit.ticks(1);
    aller(5);
    EXPECT_EQ(vivants(7), std::vector<bool>({true, true, false, false, false, false, false}));
    EXPECT_EQ(act->etapeCourante(), 0u);
}

// Each asteroid course, played to its end and held there, never shows its
// rock outside the passage's picture (440 x 300): the two that pass fade out
// before its right edge, clear of the ruler beside it.
TEST_F(Astres, TheAsteroidsStayInsideTheirPicture)
{
    aller(5);
    for (int k = 1; k <= 3; ++k) etape(k);
    PropRef passage = at(u"anim53"_s);
    const QRectF image(passage->x(), passage->y(), 440, 300);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        clic(u"anim53.curseur%1"_s.arg(n));
        PropRef rocher = at(u"anim53.aster%1.rocher"_s.arg(n));
        for (int i = 0; i < 90; ++i) {
            kit.ticks(1);
            if (rocher->alpha() == 0) continue;
            EXPECT_TRUE(image.contains(rocher->boundsIn(nullptr))) << i << " " << at(u"anim53.aster%1"_s.arg(n))->currentFrame();
        }
    }
}

// The pitch's spin and the Moon's rail have a tick handler each, made with
// their prop; leaving the screen takes it away, and each entry has one.
TEST_F(Astres, ThePropsTickHandlersGoWithTheirProps)
{
    for (int entree = 0; entree < 2; ++entree) {
        SCOPED_TRACE(entree);
        aller(6);
        const auto* foot = at(u"anim601"_s)->behaviourAs<ap309::TerrainFoot>();
        ASSERT_TRUE(foot);
        const HandlerKey cleFoot = HandlerKey::of(foot, &ap309::TerrainFoot::rouler);
        EXPECT_TRUE(kit.scope()->has(EventType::Tick, cleFoot));
        clic(u"btSuite"_s);
        kit.ticks(2);
        ASSERT_EQ(act->ecranCourant(), 7);
        EXPECT_FALSE(kit.scope()->has(EventType::Tick, cleFoot));
        const auto* rail = at(u"glissLune"_s)->behaviourAs<ap309::LuneGlisse>();
        ASSERT_TRUE(rail);
        const HandlerKey cleRail = HandlerKey::of(rail, &ap309::LuneGlisse::modifierEpaisseurMer);
        EXPECT_TRUE(kit.scope()->has(EventType::Tick, cleRail));
        clic(u"btIndex"_s);
        kit.ticks(1);
        EXPECT_FALSE(kit.scope()->has(EventType::Tick, cleRail));
    }
}

// The football rolling to its stop: two degrees for every pixel moved on the
// tick before, none once it lies still.
TEST_F(Astres, TheFootballSpinsByTheDistanceItRolled)
{
    aller(6);
    PropRef ballon = at(u"anim601.ballon"_s);
    PropRef image = at(u"anim601.ballon.ballon0"_s);
    double x = ballon->x();
    double rotation = image->rotation();
    const auto* foot = at(u"anim601"_s)->behaviourAs<ap309::TerrainFoot>();
    ASSERT_TRUE(foot);
    double ecart = foot->X;
    for (int i = 0; i < 80; ++i) {
        kit.ticks(1);
        const double attendu = std::remainder(rotation + 2 * ecart, 360.0);
        EXPECT_NEAR(std::remainder(image->rotation() - attendu, 360.0), 0, 1e-6) << i;
        ecart = ballon->x() - x;
        x = ballon->x();
        rotation = image->rotation();
    }
    EXPECT_EQ(ecart, 0);
}

// The busy screens: the cannon's orbital shot, the asteroid's course, the
// planet falling, the ball rolling, the Moon held on its rail, the balloon's
// hand held, the Moon turning: each steady tick allocates nothing.
TEST_F(Astres, TheBusyScreensTickWithoutAllocating)
{
    aller(5);
    for (int k = 1; k <= 5; ++k) etape(k);
    clic(u"anim55.curseur3"_s);
    test::ticksSansAllocation(*act, kit, 300, "the orbital shot");
    etape(3);
    clic(u"anim53.curseur3"_s);
    test::ticksSansAllocation(*act, kit, 60, "the asteroid's collision");
    clic(u"btSuite"_s);
    kit.ticks(2);
    test::ticksSansAllocation(*act, kit, 60, "the football rolling");
    etape(1);
    clic(u"mainPousse"_s);
    // The tick that changes the lines may allocate.
    kit.ticks(2);
    test::ticksSansAllocation(*act, kit, 30, "the ball rolling");
    for (int k = 2; k <= 4; ++k) etape(k);
    test::ticksSansAllocation(*act, kit, 60, "the planet circling");
    etape(5);
    PropRef planete = at(u"anim602.rotationPlanet"_s);
    for (int i = 0; i < 60 && planete->currentFrame() < ap309::RotationPlanet::kChute + 1; ++i) kit.ticks(1);
    ASSERT_GT(planete->currentFrame(), ap309::RotationPlanet::kChute);
    kit.ticks(1);
    test::ticksSansAllocation(*act, kit, 30, "the planet falling");

    clic(u"btSuite"_s);
    kit.ticks(2);
    etape(1);
    kit.move(580, 266);
    kit.press();
    kit.move(450, 266);
    kit.move(400, 266);
    kit.ticks(2);
    test::ticksSansAllocation(*act, kit, 40, "the Moon held");
    kit.release();
    kit.ticks(2);
    clic(u"animBeaudruche.bt_Pourquoi"_s);
    kit.ticks(2);
    kit.move(414, 372);
    kit.press();
    kit.move(440, 372);
    kit.ticks(2);
    test::ticksSansAllocation(*act, kit, 40, "the balloon's hand held");
    kit.release();
    etape(2);
    test::ticksSansAllocation(*act, kit, 400, "the Moon turning");
}
