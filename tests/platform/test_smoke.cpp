/*
 * Opens the Fixture module, moves it to frame 2, sets a text, runs and draws it, and expects no
 * new fault on the way.
 */
#include <gtest/gtest.h>
#include "platform/Log.h"
#include "platform/TestKit.h"

using namespace lab;

TEST(Smoke, FixtureOpensAndDraws)
{
    int faults = faultCount();
    TestKit kit;
    Scope* s = kit.open("Fixture");
    ASSERT_TRUE(s);
    kit.find("")->gotoAndStop(2);
    EXPECT_TRUE(kit.find("flacon"));
    EXPECT_TRUE(kit.find("lampe"));
    kit.find("affichage")->setText("Bonjour\nDeuxième ligne");
    kit.ticks(5);
    // One frame per tick: 1 + 5 = 6.
    EXPECT_EQ(kit.find("lampe")->currentFrame(), 6);
    kit.saveScreenshot("/tmp/smoke.png");
    printf("%s", qPrintable(kit.dump()));
    EXPECT_EQ(faultCount(), faults);
}
