// Many small props moving in one corner of the stage (molecules in their
// box): the presenter draws again the one rectangle round them, not the
// whole frame, and what it draws is the frame a full drawing gives.
#include <gtest/gtest.h>
#include <QPainter>
#include <vector>
#include "platform/Presenter.h"
#include "platform/Renderer.h"
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

// Main is left empty, so the props on it are those the test adds, at places it knows.
const char* kLibrairie = R"(
symbol Flask
  art ../Fixture/flask.svg
symbol Point
  art point.svg
symbol Main
)";
// The viewBox starts at -5 -5, which puts the circle's centre on the prop's own origin.
const char* kPoint = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="10" height="10" viewBox="-5 -5 10 10"><circle cx="0" cy="0" r="4" fill="#2f80ed"/></svg>)";

}

TEST(Dommages, ManySmallPiecesInOneCornerRedrawTheirRectangleAlone)
{
    labtest::AssetDir dir(labtest::uniqueModule(), QString::fromUtf8(kLibrairie), {{QStringLiteral("point.svg"), kPoint}});
    TestKit kit;
    kit.open(dir.module());
    PropRef racine = kit.find("");
    PropRef flacon = kit.scope()->create("Flask");
    flacon->setPosition(800, 500);
    racine->addChild(flacon);
    std::vector<PropRef> points;
    for (int i = 0; i < 60; ++i) {
        PropRef p = kit.scope()->create("Point");
        // Six rows of ten, 23 apart: x runs from 40 to 247 and y from 40 to 155, far from the
        // flask at 800, 500.
        p->setPosition(40 + 23 * (i % 10), 40 + 23 * (i / 10));
        racine->addChild(p);
        points.push_back(p);
    }
    const QSize size(1920, 1080);
    const QTransform dev = Renderer::stageToDevice(size);
    Presenter pr(kit.stage());
    // This first refresh draws the starting frame; the damage checked below comes from later ones.
    ASSERT_TRUE(pr.refresh(size));
    const auto tout = [&] {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&img);
        Renderer r;
        r.render(g, kit.stage(), size);
        return img;
    };
    // Taken once, as the flask never moves. toAlignedRect rounds outwards, so pixels it covers
    // only in part count too.
    const QRect flaconSurEcran = dev.mapRect(flacon->boundsIn(nullptr)).toAlignedRect();
    for (int pas = 1; pas <= 4; ++pas) {
        // Odd pieces go 3 right, even ones 2 left, all 1 down, so neighbours move differently and
        // yet one rectangle must hold them all.
        for (std::size_t i = 0; i < points.size(); ++i) points[i]->setPosition(points[i]->x() + (i % 2 ? 3 : -2), points[i]->y() + 1);
        ASSERT_TRUE(pr.refresh(size)) << pas;
        EXPECT_EQ(pr.lastDamage().rectCount(), 1) << pas;
        EXPECT_FALSE(pr.lastDamage().intersects(flaconSurEcran)) << pas << ": the still flask redrawn";
        EXPECT_LT(pr.lastDamage().boundingRect().width(), size.width() / 3) << pas;
        ASSERT_EQ(pr.frame(), tout()) << pas;
    }
    kit.close();
}
