// A picture turned by code is drawn turned, its inside filled to the edges
// of its art and nothing around it; a plain picture drawn after it is whole.
#include <gtest/gtest.h>
#include <QPainter>
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::pixel;

namespace {

const char* kLibrairie = R"(
symbol Barre
  art barre.svg
symbol Main
)";
// A red bar 100 x 20 around its origin.
const char* kBarre = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="100" height="20" viewBox="-50 -10 100 20"><rect x="-50" y="-10" width="100" height="20" fill="#ff0000"/></svg>)";

bool rouge(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

}

TEST(DessinTourne, ATurnedPictureIsDrawnTurnedAndWhole)
{
    labtest::AssetDir dir(labtest::uniqueModule(), QString::fromUtf8(kLibrairie), {{QStringLiteral("barre.svg"), kBarre}});
    TestKit kit;
    kit.open(dir.module());
    PropRef barre = kit.scope()->create("Barre");
    ASSERT_TRUE(barre);
    barre->setPosition(300, 300);
    barre->setRotation(90);
    kit.find("")->addChild(barre);
    PropRef droite = kit.scope()->create("Barre");
    droite->setPosition(600, 300);
    kit.find("")->addChild(droite);
    const QImage img = kit.screenshot();
    // Upright now: red along the vertical, nothing along the horizontal.
    EXPECT_TRUE(rouge(pixel(img, 300, 300)));
    EXPECT_TRUE(rouge(pixel(img, 300, 255)));
    EXPECT_TRUE(rouge(pixel(img, 300, 345)));
    EXPECT_FALSE(rouge(pixel(img, 340, 300)));
    EXPECT_FALSE(rouge(pixel(img, 300, 360)));
    // The plain picture after it is whole too.
    EXPECT_TRUE(rouge(pixel(img, 555, 300)));
    EXPECT_FALSE(rouge(pixel(img, 600, 315)));
    kit.close();
}
