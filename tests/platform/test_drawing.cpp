// What is drawn: code's strokes and curves, the perspective pose, and
// screenshots of the fixture's screens.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <QPainter>
#include "platform/Presenter.h"
#include "platform/Renderer.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::pixel;

namespace {

// Empty has no art line, so whatever shows on an Empty prop comes from strokes drawn by code or
// from its children.
const char* kDrawingLibrary = R"(
symbol Flask
  art ../Fixture/flask.svg
symbol Empty
symbol Main
)";

// The limits leave room for slight blending but not for half coverage: red over white at one half
// is about (255, 128, 128), and its green of 128 fails the test.
bool isRed(QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; }
// An exact match, unlike the two above, so even a faint antialiased trace counts as something
// drawn.
bool isWhite(QColor c) { return c == QColor(Qt::white); }

// Runs each test on a small library of its own instead of the fixture's module, so the stage holds
// just what the test places there.
class Drawing : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        // The asset directory has to exist before the kit opens, since open() is given the module
        // name it supplies.
        assets = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kDrawingLibrary));
        kit.open(assets->module());
        // The empty path names the module's root, to which place() adds its props. A fatal failure
        // here in SetUp keeps the test body from running without a root.
        ASSERT_TRUE(kit.find(""));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the kit is closed while the asset directory still exists, and
        // the base's teardown comes last.
        kit.close();
        Faultless::TearDown();
    }
    PropRef place(const char* symbol, double x, double y, Prop* parent = nullptr)
    {
        // The position is read in the parent's space. Without a parent the prop goes to the root,
        // where the tests treat it as stage coordinates.
        PropRef p = kit.scope()->create(symbol);
        EXPECT_TRUE(p) << symbol;
        p->setPosition(x, y);
        (parent ? *parent : *kit.find("")).addChild(p);
        return p;
    }
    // Columns of a stage band where something other than white is drawn.
    static int inkedColumns(const QImage& img, int left, int right, int top, int bottom)
    {
        // A column counts once however many of its pixels are inked, so the result is the width of
        // the drawn shape. Both ends are included: 252 to 372 can give at most 121.
        int n = 0;
        for (int x = left; x <= right; ++x)
            if (labtest::inkedPixels(img, QRect(x, top, 1, bottom - top + 1)) > 0) ++n;
        return n;
    }
    // Declared before kit, because members are destroyed in reverse order and the directory should
    // outlive the kit that opened it.
    std::unique_ptr<labtest::AssetDir> assets;
    TestKit kit;
};

TEST_F(Drawing, CurvesAreDrawnClearedAndRedrawn)
{
    PropRef c = place("Empty", 100, 100);
    Graphics& g = c->graphics();
    // With c at (100, 100) and unscaled, a local point lands 100 further on each axis. The curve's
    // apex is halfway to its control point, 0.5 * 100 = 50, so it is drawn at stage (150, 150).
    g.lineStyle(4, 0xff0000);
    g.moveTo(0, 0);
    g.curveTo(50, 100, 100, 0);
    // The curve's own extent (its apex is at y 50), not its control point, plus half the stroke.
    const QRectF b = g.bounds();
    // Half of the stroke width 4 is added around the geometry: 0 - 2, 100 + 2 and 50 + 2.
    EXPECT_NEAR(b.left(), -2, 1e-9);
    EXPECT_NEAR(b.right(), 102, 1e-9);
    EXPECT_NEAR(b.bottom(), 52, 1e-6);
    EXPECT_EQ(c->contentBounds(), b);

    QImage img = kit.screenshot();
    // The stroke covers y 148 to 152 at the apex, so 149 is well inside it. The sample at 110 lies
    // between the chord and the curve, where a filled shape would show.
    EXPECT_TRUE(isRed(pixel(img, 150, 149))) << "apex";
    EXPECT_TRUE(isWhite(pixel(img, 150, 190))) << "control point is not drawn";
    EXPECT_TRUE(isWhite(pixel(img, 150, 110))) << "under the curve is not filled";

    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(c->contentBounds().isNull());
    // A new shot is needed each time, as the earlier image does not follow later changes to the
    // stage.
    img = kit.screenshot();
    EXPECT_TRUE(isWhite(pixel(img, 150, 149)));

    g.lineStyle(2, 0x0000ff);
    g.moveTo(0, 200);
    g.lineTo(100, 200);
    img = kit.screenshot();
    EXPECT_TRUE(isBlue(pixel(img, 150, 300)));
    // The cleared curve must not return once the same Graphics has strokes again.
    EXPECT_TRUE(isWhite(pixel(img, 150, 149)));
}

TEST_F(Drawing, StyleChangesStartANewStrokeAtTheCurrentPoint)
{
    PropRef c = place("Empty", 100, 100);
    Graphics& g = c->graphics();
    g.moveTo(0, -40);
    g.lineTo(100, -40);  // no style yet: nothing is drawn
    g.lineStyle(4, 0xff0000);
    g.moveTo(0, 0);
    g.lineTo(50, 0);
    // No moveTo follows, so the blue line has to pick up at (50, 0) where the red one ended. On
    // the stage red spans x 100 to 150 and blue 150 to 200, and each is sampled at its middle.
    g.lineStyle(4, 0x0000ff);
    g.lineTo(100, 0);
    // The two lineStyle calls split the drawing into three runs: one without a style, one red and
    // one blue. The count is fatal because the pixel checks make sense only for that split.
    ASSERT_EQ(g.strokes().size(), 3u);
    QImage img = kit.screenshot();
    EXPECT_TRUE(isWhite(pixel(img, 150, 60)));
    EXPECT_TRUE(isRed(pixel(img, 125, 100)));
    EXPECT_TRUE(isBlue(pixel(img, 175, 100)));
}

// A curve stretched far beyond a window and clipped to it: only the window
// is drawn (and measured), whatever the stretch, and the clip holds for the
// prop's children too.
TEST_F(Drawing, AClippedPropIsDrawnAndMeasuredInsideItsRectangleOnly)
{
    PropRef fenetre = place("Empty", 100, 100);
    // The clip is in the prop's own space: at (100, 100) it covers stage x 100 to 300 and y 50 to
    // 150.
    fenetre->setClip(QRectF(0, -50, 200, 100));
    PropRef c = place("Empty", 0, 0, fenetre.get());
    Graphics& g = c->graphics();
    g.lineStyle(4, 0xff0000);
    g.moveTo(-100, 0);
    g.lineTo(100, 0);
    // The line runs from -100 to 100 about stage x 100, so it spans 0 to 200 unstretched, -400 to
    // 600 at 5 and -4900 to 5100 at 50. This is why x 290 is checked only for the stretched cases,
    // while 110 and 190 are covered in all three.
    for (double etirement : {1.0, 5.0, 50.0}) {
        SCOPED_TRACE(etirement);
        c->setScaleX(etirement);
        QImage img = kit.screenshot();
        EXPECT_TRUE(isRed(pixel(img, 110, 100)));
        EXPECT_TRUE(isRed(pixel(img, 190, 100)));
        if (etirement > 1) EXPECT_TRUE(isRed(pixel(img, 290, 100))) << "stretched to the window's right edge";
        EXPECT_TRUE(isWhite(pixel(img, 90, 100))) << "left of the window";
        EXPECT_TRUE(isWhite(pixel(img, 310, 100))) << "right of the window";
        // The bounds must stop at the clip as well; without it the right edge would be near 5100
        // at the last stretch. The small margin absorbs rounding.
        EXPECT_LE(fenetre->boundsIn(nullptr).right(), 300 + 1e-9);
        EXPECT_GE(fenetre->boundsIn(nullptr).left(), 100 - 1e-9);
    }
    // The stretch is still 50 here, so the line reaches x 310 as soon as the clip is gone. That
    // shows the white found there before was due to the clip.
    fenetre->setClip(std::nullopt);
    QImage img = kit.screenshot();
    EXPECT_TRUE(isRed(pixel(img, 310, 100)));
}

TEST_F(Drawing, StrokeWidthIsInStagePixelsWhateverTheScale)
{
    PropRef c = place("Empty", 100, 100);
    // Scaling applies to the geometry alone: 50 units become 150 pixels, from x 100 to 250, while
    // the stroke stays 4 wide instead of 12.
    c->setScale(3);
    Graphics& g = c->graphics();
    g.lineStyle(4, 0xff0000);
    g.moveTo(0, 0);
    g.lineTo(50, 0);
    QImage img = kit.screenshot();
    EXPECT_TRUE(isRed(pixel(img, 240, 100))) << "the line runs to x 250";
    // Counts red rows across the line. Rows at the stroke's edge may be blended and fail isRed,
    // hence 3 to 5; a scaled stroke would give about 12, which the 41 rows scanned have room for.
    int thick = 0;
    for (int y = 80; y <= 120; ++y)
        if (isRed(pixel(img, 200, y))) ++thick;
    EXPECT_GE(thick, 3);
    EXPECT_LE(thick, 5);
}

TEST_F(Drawing, PartialRedrawsFollowWhatChangedInsideAGroup)
{
    // A group holding a still flask and one that slides out past the stage's
    // left edge, so that the group's box grows with every step.
    PropRef group = place("Empty", 0, 0);
    PropRef still = place("Flask", 800, 400, group.get());
    PropRef slider = place("Flask", 200, 400, group.get());
    // The device size differs from the stage's, so stage rectangles go through dev before they are
    // compared with damage, which is in device pixels.
    const QSize size(1920, 1080);
    const QTransform dev = Renderer::stageToDevice(size);
    Presenter pr(kit.stage());
    // This refresh fills the frame, so that each later lastDamage() reports one change alone.
    ASSERT_TRUE(pr.refresh(size));
    // The reference picture: a new Renderer paints the full stage with nothing kept from earlier
    // frames. Comparing it with frame() catches leftovers where the damage was too small.
    auto whole = [&] {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        Renderer r;
        r.render(p, kit.stage(), size);
        return img;
    };
    // The flask's art is 90 by 130 and stands on its position, centred, so at (800, 400) it covers
    // x 755 to 845 and y 270 to 400. toAlignedRect rounds outwards to include partly covered
    // pixels.
    const QRect stillOnDevice = dev.mapRect(QRectF(755, 270, 90, 130)).toAlignedRect();
    for (int step = 1; step <= 8; ++step) {
        slider->setX(200 - 30 * step);
        ASSERT_TRUE(pr.refresh(size)) << "step " << step;
        EXPECT_FALSE(pr.lastDamage().intersects(stillOnDevice)) << "step " << step << ": the still flask redrawn";
        // The old and new places of the slider together span 90 + 30 = 120 stage units. The
        // group's box at step 1 spans 125 to 845, so redrawing all of it would go well over a
        // quarter of the width.
        EXPECT_LT(pr.lastDamage().boundingRect().width(), size.width() / 4) << "step " << step;
        ASSERT_EQ(pr.frame(), whole()) << "step " << step;
    }
    // Changes to the group itself show on all it holds.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters because the changes add up: "shown" has an effect only after "hidden".
    // After "position" the flask covers x 785 to 875, which still overlaps stillOnDevice, so the
    // same rectangle serves for the later entries.
    const Change changes[] = {
        {"opacity", [&] { group->setAlpha(0.5); }},
        {"position", [&] { group->setPosition(30, 20); }},
        {"hidden", [&] { group->setVisible(false); }},
        {"shown", [&] { group->setVisible(true); }},
    };
    for (const Change& c : changes) {
        c.apply();
        ASSERT_TRUE(pr.refresh(size)) << c.what;
        EXPECT_TRUE(pr.lastDamage().intersects(stillOnDevice)) << c.what;
        ASSERT_EQ(pr.frame(), whole()) << c.what;
    }
}

// A drawing of many segments (a signal across a graph) is drawn in short
// runs and kept as a raster of its place on the device: it shows every
// column of its line, and whatever changes (the drawing, its place, its
// opacity, the device's size) draws what a renderer drawing it anew draws.
TEST_F(Drawing, ALongDrawingKeptBetweenFramesFollowsEveryChange)
{
    PropRef fenetre = place("Empty", 100, 300);
    fenetre->setClip(QRectF(0, -60, 600, 120));
    PropRef c = place("Empty", 0, 0, fenetre.get());
    const auto signal = [&](double decalage) {
        Graphics& g = c->graphics();
        g.clear();
        g.lineStyle(1.5, 0xff0000);
        g.moveTo(0, 0);
        for (int i = 1; i <= 1200; ++i) g.lineTo(i * 0.5, (i % 2 ? -40 : 40) + decalage);
    };
    signal(0);
    Renderer garde;
    const auto dessiner = [&](Renderer& r, QSize taille) {
        QImage img(taille, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        r.render(p, kit.stage(), taille);
        return img;
    };
    const QSize taille(1024, 640);
    QImage img = dessiner(garde, taille);
    EXPECT_EQ(inkedColumns(img, 101, 699, 290, 310), 599) << "no gap between the runs";
    EXPECT_TRUE(isWhite(pixel(img, 710, 300))) << "clipped to the window";
    struct Change {
        const char* what;
        std::function<void()> apply;
        QSize taille;
        int ecart;  // the most a channel may differ
    };
    // Translucent, a long line is drawn whole when it changes and in runs
    // once kept: their antialiasing differs where the runs meet.
    const Change changes[] = {
        {"the same", [] {}, taille, 0},
        {"redrawn lower", [&] { signal(10); }, taille, 0},
        {"moved half a pixel", [&] { c->setPosition(0.5, 0.25); }, taille, 0},
        {"stretched", [&] { c->setScaleX(0.5); }, taille, 0},
        {"resized", [] {}, QSize(1919, 1079), 0},
        {"half transparent", [&] { fenetre->setAlpha(0.5); }, QSize(1919, 1079), 40},
    };
    for (const Change& ch : changes) {
        ch.apply();
        // Drawn once as changed, then kept.
        dessiner(garde, ch.taille);
        Renderer neuf;
        const QImage a = dessiner(garde, ch.taille), b = dessiner(neuf, ch.taille);
        int ecart = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                ecart = std::max({ecart, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            }
        EXPECT_LE(ecart, ch.ecart) << ch.what;
    }
}

TEST_F(Drawing, PropTurnedInPerspectiveIsDrawnNarrower)
{
    PropRef stand = place("Empty", 512, 400);
    // Seen from straight in front of the turned flask.
    stand->setPerspective(55, QPointF(200, -65));
    // Both flasks share the stand's perspective, and only one is turned, so the flat one serves as
    // the measure.
    PropRef flat = place("Flask", -200, 0, stand.get());
    PropRef turned = place("Flask", 200, 0, stand.get());
    turned->setRotationY(45);
    EXPECT_EQ(turned->rotationY(), 45);

    const QRectF fb = flat->boundsIn(nullptr);
    const QRectF tb = turned->boundsIn(nullptr);
    EXPECT_NEAR(fb.width(), 90, 1e-9);
    // Turned by 45 degrees, the width is about 90 * cos 45 = 64. The limits 54 and 72 leave room
    // for the distortion that perspective adds.
    EXPECT_GT(tb.width(), 90 * 0.6);
    EXPECT_LT(tb.width(), 90 * 0.8);
    EXPECT_NEAR(tb.center().x(), 712, 5) << "turned about its own vertical axis";

    QImage img = kit.screenshot();
    // The two bands are 121 columns wide, centred on the flasks at x 512 - 200 = 312 and 512 + 200
    // = 712. Rows 260 to 410 hold the full height of 130 with a margin of 10.
    const int flatCols = inkedColumns(img, 252, 372, 260, 410);
    const int turnedCols = inkedColumns(img, 652, 772, 260, 410);
    EXPECT_GT(flatCols, 80);
    EXPECT_LE(flatCols, 92);
    EXPECT_LT(turnedCols, flatCols * 0.8);
    EXPECT_GT(turnedCols, flatCols * 0.6);

    // The ancestor's field of view: wide, the near edge grows; narrow, the box is nearly flat.
    stand->setPerspective(120, QPointF(200, -65));
    // Height is the measure here: a turn about the vertical axis alone would keep it at 130, so
    // growth beyond that comes from perspective.
    const double wideHeight = turned->boundsIn(nullptr).height();
    stand->setPerspective(5, QPointF(200, -65));
    const double narrowHeight = turned->boundsIn(nullptr).height();
    EXPECT_GT(wideHeight, 140);
    EXPECT_NEAR(narrowHeight, 130, 1.5);

    // Turned back, it is drawn as before.
    turned->setRotationY(0);
    EXPECT_NEAR(turned->boundsIn(nullptr).width(), 90, 1e-9);
    // A quarter turn leaves it edge-on.
    turned->setRotationY(90);
    // An upper limit and not zero, since the cosine of a right angle is not exactly zero in
    // floating point.
    EXPECT_LT(turned->boundsIn(nullptr).width(), 5);
}

// ---------------------------------------------------------------- the fixture's screens

class FixtureScreens : public labtest::FixtureCase {
protected:
    // Pixels of a rectangle where two shots differ clearly.
    static int changed(const QImage& a, const QImage& b, const QRect& r)
    {
        // The three channel differences are summed: 8 on each gives 24 and is ignored, 9 on each
        // gives 27 and counts. QRect's bottom() and right() belong to the rectangle, hence the
        // inclusive loops.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = pixel(a, x, y), q = pixel(b, x, y);
                if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24) ++n;
            }
        return n;
    }
    QImage shot(int screen)
    {
        QImage img = kit.screenshot();
        EXPECT_EQ(img.size(), QSize(1024, 640));
        // Keeps the picture for a look after a failure. The result of save() is not checked, so a
        // failed write does not fail the test.
        img.save(QStringLiteral("/tmp/fixture-screen%1.png").arg(screen));
        return img;
    }
};

TEST_F(FixtureScreens, ScreenshotsShowArtAndText)
{
    // The pointer is parked in the corner so that no button shows its hover look in the shot.
    kit.move(5, 5);
    QImage one = shot(1);
    // The bench top and its front.
    QColor bench = pixel(one, 200, 485);
    EXPECT_NEAR(bench.red(), 0xc9, 3);
    EXPECT_NEAR(bench.green(), 0xa4, 3);
    EXPECT_NEAR(bench.blue(), 0x6b, 3);
    QColor front = pixel(one, 200, 560);
    EXPECT_GT(front.red(), front.blue() + 60) << "brown wood";
    // The wall, and the whitish text panel with the line of text in it.
    EXPECT_GT(pixel(one, 800, 250).lightness(), 230);
    for (QPoint p : {QPoint(600, 150), QPoint(640, 100), QPoint(100, 190)}) {
        QColor c = pixel(one, p.x(), p.y());
        EXPECT_GE(std::min({c.red(), c.green(), c.blue()}), 245) << p.x() << "," << p.y();
    }
    EXPECT_GT(labtest::darkPixels(one, QRect(42, 72, 500, 20)), 150) << "the instruction";
    EXPECT_GT(labtest::darkPixels(one, QRect(42, 26, 300, 28)), 150) << "the title";
    EXPECT_EQ(labtest::darkPixels(one, QRect(42, 110, 600, 80)), 0) << "nothing below the one line";
    // The button and its label; the hidden button is not drawn.
    EXPECT_GT(labtest::darkPixels(one, QRect(452, 320, 120, 20)), 40) << "1) Commencer";
    EXPECT_GT(pixel(one, 445, 330).blue(), pixel(one, 445, 330).red()) << "the button's blue-grey";
    // The hidden button's label would appear here; on screen 2 the same area is checked for dark
    // text.
    EXPECT_EQ(labtest::darkPixels(one, QRect(840, 585, 120, 30)), 0);

    toScreen2();
    kit.move(5, 5);
    kit.ticks(1);
    QImage two = shot(2);
    QColor water = pixel(two, 300, 455);
    EXPECT_GT(water.blue(), water.red() + 40) << "the flask's water";
    EXPECT_GT(labtest::darkPixels(two, QRect(840, 590, 120, 20)), 40) << "Poursuivre";
    EXPECT_GT(labtest::darkPixels(two, QRect(42, 90, 500, 20)), 100) << "second line of the text";
    // The box has 60 * 88 = 5280 pixels, so 1000 is about a fifth of them. Screen 1 has no lamp
    // and serves as the reference for both other screens.
    const QRect lampBox(670, 380, 60, 88);
    EXPECT_GT(changed(one, two, lampBox), 1000) << "the lamp";

    clickOn("btSuite");
    // The click leaves the pointer on the button's place, so it is parked again before the shot.
    kit.move(5, 5);
    kit.ticks(1);
    QImage three = shot(3);
    QColor plug = pixel(three, 600, 440);
    EXPECT_GT(plug.red(), 180);
    EXPECT_LT(plug.green(), 80);
    EXPECT_LT(pixel(three, 771, 455).lightness(), 60) << "the socket's dark ring";
    EXPECT_EQ(changed(one, three, lampBox), 0) << "no lamp on screen 3";
}

}
