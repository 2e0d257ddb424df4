// The scroll bar of a text field: thumb, track and arrows scroll the field,
// and the thumb follows the field.
#include <gtest/gtest.h>
#include "platform/ScrollBar.h"
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

struct ScrollBarTest : ::testing::Test {
    labtest::AssetDir dir{labtest::uniqueModule(), QStringLiteral(R"(include framework
symbol Main
  text lesMois x=100 y=100 w=200 h=84 size=15 wrap=1
  place barre BarreDefilement x=310 y=100
)")};
    TestKit kit;
    int faults = faultCount();
    ScrollBar* bar = nullptr;
    PropRef field;

    void SetUp() override
    {
        kit.open(dir.module());
        field = kit.find("lesMois");
        QStringList lines;
        for (int i = 1; i <= 20; ++i) lines << QStringLiteral("Ligne %1").arg(i);
        field->setText(lines.join(QLatin1Char('\n')));
        bar = kit.find("barre")->behaviourAs<ScrollBar>();
        ASSERT_TRUE(bar);
        bar->setTarget(field);
    }
    void TearDown() override
    {
        kit.close();
        EXPECT_EQ(faultCount(), faults);
    }
    double thumbTop() { return kit.find("barre.curseur")->y(); }
};

TEST_F(ScrollBarTest, ArrowsScrollByOneLineWithinBounds)
{
    const int max = field->maxScrollV();
    ASSERT_GT(max, 10);  // 20 lines, about 4 visible
    EXPECT_EQ(field->scrollV(), 1);
    kit.clickOn("barre.haut");
    EXPECT_EQ(field->scrollV(), 1);
    kit.clickOn("barre.bas");
    kit.clickOn("barre.bas");
    EXPECT_EQ(field->scrollV(), 3);
    for (int i = 0; i < 40; ++i) kit.clickOn("barre.bas");
    EXPECT_EQ(field->scrollV(), max);
    EXPECT_NEAR(thumbTop(), 16 + 184 - 40, 1e-6);  // at the bottom of the track
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsTheField)
{
    QPointF c = kit.centreOf("barre.curseur");
    kit.move(c.x(), c.y());
    kit.press();
    kit.move(c.x(), c.y() + 72);  // half of the 144 px of travel
    kit.ticks(1);
    kit.release();
    const int max = field->maxScrollV();
    EXPECT_NEAR(field->scrollV(), 1 + (max - 1) / 2.0, 1.0);
    // Dragged past the end, the thumb stops at the track's end.
    c = kit.centreOf("barre.curseur");
    kit.move(c.x(), c.y());
    kit.press();
    kit.move(c.x(), c.y() + 500);
    kit.ticks(1);
    kit.release();
    EXPECT_EQ(field->scrollV(), max);
}

TEST_F(ScrollBarTest, TrackClickPagesAndThumbFollowsTheField)
{
    kit.click(310, 190);  // on the track below the thumb
    EXPECT_GT(field->scrollV(), 1);
    field->setScrollV(1);
    kit.ticks(1);
    EXPECT_NEAR(thumbTop(), 16, 1e-6);
}

}
