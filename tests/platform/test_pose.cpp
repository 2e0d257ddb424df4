// A prop's pose as code sets it: opacity steps, rotation, mirroring scales,
// width and height through the scale, colour transforms.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

// Offset draws its art away from its origin, so mirroring it moves the box as well as flipping it.
// Empty has no art and therefore no size to scale.
const char* kPoseLibrary = R"(
symbol Offset
  art ../Fixture/flask.svg x=50
symbol Socket
  art ../Fixture/socket.svg
symbol Empty
symbol Main
)";

class Pose : public labtest::Faultless {
protected:
    // A fatal failure here makes gtest skip the test body, so place() can use the module root
    // without checking it again.
    void SetUp() override
    {
        Faultless::SetUp();
        assets = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kPoseLibrary));
        kit.open(assets->module());
        ASSERT_TRUE(kit.find(""));
    }
    // The kit closes before the base class tears down, the reverse of the order in SetUp().
    void TearDown() override
    {
        kit.close();
        Faultless::TearDown();
    }
    PropRef place(const char* symbol, double x, double y)
    {
        PropRef p = kit.scope()->create(symbol);
        EXPECT_TRUE(p) << symbol;
        p->setPosition(x, y);
        kit.find("")->addChild(p);
        return p;
    }
    std::unique_ptr<labtest::AssetDir> assets;
    TestKit kit;
};

TEST_F(Pose, OpacityStepsDownToZeroAtTheTwentiethStep)
{
    PropRef p = place("Socket", 100, 100);
    ASSERT_EQ(p->alpha(), 1);
    int reached = 0;
    // Taking 0.05 away again and again gathers rounding error, so the twentieth value need not be
    // exactly 0. The test accepts 0 or less, but by under one step; the bound of 25 ends the loop
    // if zero is never reached.
    for (int k = 1; k <= 25 && !reached; ++k) {
        p->setAlpha(p->alpha() - 0.05);
        if (p->alpha() <= 0) reached = k;
    }
    EXPECT_EQ(reached, 20);
    EXPECT_LE(p->alpha(), 0);
    EXPECT_GT(p->alpha(), -0.05) << "the value is kept as code set it";
}

TEST_F(Pose, RotationIsNormalisedIntoHalfOpenTurn)
{
    PropRef p = place("Socket", 100, 100);
    struct Case {
        double set, read;
    };
    // Whole turns are added or removed until the angle is above -180 and at most 180: 190 - 360 =
    // -170, 1000 - 3 * 360 = -80, and -180 reads back as 180.
    const Case cases[] = {{370, 10},  {-190, 170}, {180, 180},  {-180, 180}, {540, 180},   {-540, 180},
                          {720, 0},   {-360, 0},   {190, -170}, {-170, -170}, {45.5, 45.5}, {1e3, -80}};
    for (const Case& c : cases) {
        p->setRotation(c.set);
        EXPECT_DOUBLE_EQ(p->rotation(), c.read) << "set " << c.set;
    }
    // NaN has no place in that range and reads back as 0.
    p->setRotation(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p->rotation(), 0);
    p->setRotation(90);
    EXPECT_NEAR(p->localToGlobal(QPointF(10, 0)).x(), 100, 1e-9) << "clockwise, y down";
    EXPECT_NEAR(p->localToGlobal(QPointF(10, 0)).y(), 110, 1e-9);
}

TEST_F(Pose, NegativeScaleMirrorsAndSizesStayPositive)
{
    PropRef p = place("Offset", 500, 300);  // art from x 5 to 95, y -130 to 0
    EXPECT_DOUBLE_EQ(p->width(), 90);
    QRectF b = p->boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(b.left(), 505);
    // The mirror axis is the prop's origin, not the middle of its art: x from 5 to 95 becomes -95
    // to -5, so the box runs from 405 to 495.
    p->setScaleX(-1);
    EXPECT_EQ(p->scaleX(), -1);
    EXPECT_DOUBLE_EQ(p->width(), 90);
    b = p->boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(b.left(), 405);
    EXPECT_DOUBLE_EQ(b.right(), 495);
    // The art's y from -130 to 0 becomes 260 down to 0, which puts the box below the origin, from
    // 300 to 560.
    p->setScaleY(-2);
    EXPECT_DOUBLE_EQ(p->height(), 260);
    b = p->boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(b.top(), 300);
    EXPECT_DOUBLE_EQ(b.bottom(), 560);
    // The mirrored prop takes the pointer where it is drawn.
    EXPECT_EQ(kit.stage().hitTest(QPointF(450, 400)).get(), p.get());
    // This point lies in the box the prop had before it was mirrored, 505 to 595 by 170 to 300.
    EXPECT_FALSE(kit.stage().hitTest(QPointF(550, 250)));
}

TEST_F(Pose, WidthAndHeightAreSetThroughTheScale)
{
    PropRef p = place("Offset", 500, 300);
    // The new scale is the wanted size over the unscaled one: 180 / 90 = 2 here, and 65 / 130 =
    // 0.5 for the height. The other axis is left alone.
    p->setWidth(180);
    EXPECT_DOUBLE_EQ(p->scaleX(), 2);
    EXPECT_DOUBLE_EQ(p->width(), 180);
    EXPECT_DOUBLE_EQ(p->scaleY(), 1);
    p->setHeight(65);
    EXPECT_DOUBLE_EQ(p->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(p->height(), 65);

    // A mirrored prop stays mirrored.
    p->setScaleX(-1);
    p->setWidth(45);
    EXPECT_DOUBLE_EQ(p->scaleX(), -0.5);
    EXPECT_DOUBLE_EQ(p->width(), 45);

    // Turned a quarter, its width in the parent is the art's height.
    p->setScale(1);
    p->setRotation(90);
    EXPECT_NEAR(p->width(), 130, 1e-9);
    EXPECT_NEAR(p->height(), 90, 1e-9);

    // Nothing to measure: setting a size does nothing.
    PropRef e = place("Empty", 10, 10);
    // With a natural width of 0 there is no scale that gives 50, so the scale stays at 1.
    e->setWidth(50);
    EXPECT_EQ(e->scaleX(), 1);
    EXPECT_EQ(e->width(), 0);
}

TEST_F(Pose, ColourTransformKeepsTheOpacity)
{
    PropRef s = place("Socket", 200, 200);
    s->setColor(0xff0000);
    s->setAlpha(0.5);
    EXPECT_EQ(s->color(), 0xff0000u);
    EXPECT_EQ(s->alpha(), 0.5);
    QImage img = kit.screenshot();
    QColor c = labtest::pixel(img, 200, 200);
    // Half-opaque red over the white stage: red stays 255, while green and blue come to about 0.5
    // * 255 = 127.5, hence the tolerance.
    EXPECT_EQ(c.red(), 255);
    EXPECT_NEAR(c.green(), 128, 3);
    EXPECT_NEAR(c.blue(), 128, 3);
    EXPECT_EQ(labtest::pixel(img, 220, 200), QColor(Qt::white)) << "only where the prop covers";

    // Opaque again: plain red.
    s->setAlpha(1);
    c = labtest::pixel(kit.screenshot(), 200, 200);
    EXPECT_EQ(c, QColor(255, 0, 0));

    // Without the transform, the socket's own dark colours.
    s->clearColor();
    EXPECT_FALSE(s->color());
    c = labtest::pixel(kit.screenshot(), 200 + 11, 200);
    EXPECT_LT(c.red(), 60);
    EXPECT_EQ(c.red(), c.green());
}

}
