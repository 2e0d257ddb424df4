// Drawing the stage: the letterbox, redrawing only on change, one raster per
// picture and scale, colour transforms, and crisp pictures at any scale.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include "platform/ArtCache.h"
#include "platform/Files.h"
#include "platform/Presenter.h"
#include "platform/Renderer.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::pixel;

namespace {

// Expected scale and bar sizes for one target; a bar is zero on the axis the stage fills.
struct Letterbox {
    QSize target;
    double scale, dx, dy;
};

TEST(StageToDevice, KeepsTheAspectRatioAndCentres)
{
    // The scale is the smaller of width / 1024 and height / 640, and the rest of the other axis is
    // split into two equal bars. For 1920x1080 that is min(1.875, 1.6875) = 1.6875: the stage
    // takes 1728 pixels across and leaves 96 on each side.
    const Letterbox cases[] = {
        {{1024, 640}, 1, 0, 0},
        {{2048, 1280}, 2, 0, 0},
        {{1920, 1080}, 1.6875, (1920 - 1024 * 1.6875) / 2, 0},
        {{1024, 1280}, 1, 0, 320},
        {{800, 800}, 0.78125, 0, 150},
    };
    for (const Letterbox& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.width() << "x" << c.target.height());
        const QTransform t = Renderer::stageToDevice(c.target);
        EXPECT_DOUBLE_EQ(t.m11(), c.scale);
        EXPECT_DOUBLE_EQ(t.m22(), c.scale);
        EXPECT_EQ(t.m12(), 0);
        EXPECT_EQ(t.m21(), 0);
        EXPECT_DOUBLE_EQ(t.dx(), c.dx);
        EXPECT_DOUBLE_EQ(t.dy(), c.dy);
        // The stage's far corner lands on the target's edge.
        const QPointF far = t.map(QPointF(Stage::kWidth, Stage::kHeight));
        // The bar after the stage must be as wide as the one before it: for full HD the far x is
        // 1920 - 96 = 1824.
        EXPECT_DOUBLE_EQ(far.x(), c.target.width() - c.dx);
        EXPECT_DOUBLE_EQ(far.y(), c.target.height() - c.dy);
    }
}

class Drawing : public labtest::FixtureCase {
protected:
    // The bench picture, first item of the root's timeline.
    const Item& bench() const
    {
        const Item& it = module->root->symbol()->items.at(0);
        EXPECT_EQ(it.kind, ItemKind::Art);
        EXPECT_TRUE(it.art && it.art->path.endsWith(QStringLiteral("/bench.svg")));
        return it;
    }
    const Item& firstArtOf(const char* symbol)
    {
        const Symbol* s = kit.scope()->library().find(QString::fromUtf8(symbol));
        EXPECT_NE(s, nullptr) << symbol;
        return s->items.at(0);
    }
    // Pixels of a stage rectangle drawn into `frame` that differ from the
    // bench's raster put on whole pixels over the white stage.
    int offRaster(Renderer& r, const QImage& frame, QRectF stageRect)
    {
        const QTransform dev = Renderer::stageToDevice(frame.size());
        const double s = dev.m11();
        const ArtCache::Raster& raster = r.cache().get(bench(), s, s);
        // The raster has a margin of kPad around the picture, so its corner goes that far up and
        // left of the stage's origin, where the bench is taken to sit. The factor s / raster.sx is
        // 1 when the raster was made at the scale asked for.
        const QPoint at(static_cast<int>(std::lround(dev.dx() - ArtCache::kPad * s / raster.sx)),
                        static_cast<int>(std::lround(dev.dy() - ArtCache::kPad * s / raster.sy)));
        QImage blit(frame.size(), QImage::Format_ARGB32_Premultiplied);
        blit.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting is over before the
        // pixels are read.
        QPainter(&blit).drawImage(at, raster.image);
        // Rounds outwards, and bottom() and right() are the last pixels inside, hence the <= in
        // the loops. At 1.6875 bareBench starts at x = 96 + 700 * 1.6875 = 1277.25, so column 1277
        // is the first compared.
        const QRect area = dev.mapRect(stageRect).toAlignedRect();
        int off = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (frame.pixel(x, y) != blit.pixel(x, y)) ++off;
        return off;
    }
    // On screen 1, nothing but the bench is drawn here.
    const QRectF bareBench{700, 210, 320, 420};
};

TEST_F(Drawing, PresenterDrawsOnlyWhenTheStageOrTheSizeChanged)
{
    Presenter pr(stage());
    // An empty size draws nothing, even on the first call, and must not count as the first
    // drawing: the next call still has to draw.
    EXPECT_FALSE(pr.refresh(QSize()));
    EXPECT_TRUE(pr.refresh(QSize(1024, 640)));
    EXPECT_FALSE(pr.refresh(QSize(1024, 640)));
    kit.ticks(24);
    EXPECT_FALSE(pr.refresh(QSize(1024, 640))) << "screen 1 is still";

    root().child("titre")->setText(QStringLiteral("Autre titre"));
    EXPECT_TRUE(pr.refresh(QSize(1024, 640)));
    EXPECT_FALSE(pr.refresh(QSize(1024, 640)));
    // A new renderer has no rasters or frame from before the change, so a stale part of the kept
    // frame would show as a difference.
    Renderer fresh;
    EXPECT_EQ(pr.frame(), fresh.snapshot(stage())) << "the kept frame is the stage as it is now";

    EXPECT_TRUE(pr.refresh(QSize(1920, 1080)));
    EXPECT_EQ(pr.frame().size(), QSize(1920, 1080));
    EXPECT_FALSE(pr.refresh(QSize(1920, 1080)));
    const QColor bar(0x20, 0x24, 0x28);
    // The stage covers columns 96 to 1823 here, so 10 and 1909 fall in the bars and 960 on the
    // stage.
    EXPECT_EQ(pixel(pr.frame(), 10, 540), bar);
    EXPECT_EQ(pixel(pr.frame(), 1909, 540), bar);
    EXPECT_NE(pixel(pr.frame(), 960, 540), bar);

    EXPECT_TRUE(pr.refresh(QSize(1024, 1280)));
    // At scale 1 the stage covers rows 320 to 959: 300 and 1000 are in the bars, 400 is not.
    EXPECT_EQ(pixel(pr.frame(), 512, 300), bar);
    EXPECT_EQ(pixel(pr.frame(), 512, 1000), bar);
    EXPECT_NE(pixel(pr.frame(), 512, 400), bar);
}

TEST_F(Drawing, ArtCacheHoldsOneRasterPerPictureAndScale)
{
    toScreen2();
    Renderer r;
    r.snapshot(stage());
    const int n = r.cache().count();
    const auto bytes = r.cache().bytes();
    EXPECT_GT(n, 0);
    r.snapshot(stage());
    EXPECT_EQ(r.cache().count(), n) << "a still screen drawn again reuses its rasters";
    EXPECT_EQ(r.cache().bytes(), bytes);

    PropRef flask = root().child("flacon");
    flask->setScale(2);
    r.snapshot(stage());
    EXPECT_EQ(r.cache().count(), n + 1) << "the flask at twice the size has its own raster";
    // 180 by 260 pixels at 4 bytes each make 187200; the margin comes on top, hence a lower bound.
    EXPECT_GE(r.cache().bytes() - bytes, 180 * 260 * 4);
    flask->setScale(1);
    r.snapshot(stage());
    // The raster at scale 1 is found again and the doubled one stays, so the count neither grows
    // nor falls.
    EXPECT_EQ(r.cache().count(), n + 1);

    r.cache().clear();
    EXPECT_EQ(r.cache().count(), 0);
    EXPECT_EQ(r.cache().bytes(), 0);
}

TEST_F(Drawing, ArtCacheDropsTheLeastRecentlyUsedOverItsBudget)
{
    const Item& flask = firstArtOf("Flask");
    const Item& lamp = firstArtOf("Lamp");
    const Item& socket = firstArtOf("Socket");
    // Sizes are measured in a separate cache, so that measuring does not disturb the order of use
    // in the one under test.
    ArtCache sizes;
    const auto sf = sizes.get(flask, 1, 1).image.sizeInBytes();
    const auto sl = sizes.get(lamp, 1, 1).image.sizeInBytes();
    const auto ss = sizes.get(socket, 1, 1).image.sizeInBytes();
    // With equal sizes, the byte total below could not tell a dropped lamp from a dropped flask.
    ASSERT_NE(sf, sl);

    // One byte short of holding all three, so the third picture forces a drop and a single drop is
    // enough.
    ArtCache cache(sf + sl + ss - 1);
    cache.get(flask, 1, 1);
    cache.get(lamp, 1, 1);
    cache.get(flask, 1, 1);  // the lamp is now the least recently used
    cache.get(socket, 1, 1);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_EQ(cache.bytes(), sf + ss);

    // Never the raster just made, even alone over the budget.
    ArtCache tiny(1);
    const ArtCache::Raster& b = tiny.get(bench(), 1, 1);
    // The picture alone takes 1024 * 640 * 4 = 2621440 bytes against a budget of 1. It has to
    // stay, since the caller still reads it through the returned reference.
    EXPECT_EQ(tiny.count(), 1);
    EXPECT_EQ(b.image.size(), QSize(1024 + 2 * ArtCache::kPad, 640 + 2 * ArtCache::kPad));
}

TEST_F(Drawing, ArtCacheNeverServesTheRasterOfAPictureThatWent)
{
    // A picture made and dropped, then another one, likely at the same address.
    auto picture = [](const char* file) {
        auto art = std::make_shared<SvgArt>();
        art->path = files::assetsDir() + QStringLiteral("/Fixture/") + QString::fromUtf8(file);
        art->renderer = std::make_unique<QSvgRenderer>(art->path);
        EXPECT_TRUE(art->renderer->isValid()) << file;
        return art;
    };
    ArtCache cache;
    Item it;
    it.art = picture("flask.svg");
    // The item is built by hand, so its box must be set again each time its picture changes.
    it.artBox = it.art->renderer->viewBoxF();
    EXPECT_EQ(cache.get(it, 1, 1).image.size(), QSize(92, 132));
    // Released before the next picture is loaded, because an address cannot be reused while its
    // object lives. A lookup by address alone could then return the 92x132 flask where 30x30 is
    // expected.
    it.art.reset();
    it.art = picture("socket.svg");
    it.artBox = it.art->renderer->viewBoxF();
    EXPECT_EQ(cache.get(it, 1, 1).image.size(), QSize(30, 30));
    EXPECT_EQ(cache.count(), 1) << "the gone picture's raster is dropped";
    // The flask's 92 * 132 * 4 = 48576 bytes must leave the total along with its raster.
    EXPECT_EQ(cache.bytes(), 30 * 30 * 4);
}

TEST_F(Drawing, ColourTransformPaintsThePropInOneColourKeepingItsOpacity)
{
    toScreen2();
    Renderer r;
    const QImage plain = r.snapshot(stage());
    PropRef flask = root().child("flacon");
    ASSERT_EQ(flask->x(), 300);
    flask->setColor(0xff0000);
    const QImage red = r.snapshot(stage());

    // This snapshot has one pixel per stage unit, so the bounds serve directly as pixel
    // coordinates. The 2 pixels added on each side leave room for soft edges.
    const QRect box = flask->boundsIn(nullptr).toAlignedRect().adjusted(-2, -2, 2, 2);
    int changedOutside = 0;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            if (!box.contains(x, y) && red.pixel(x, y) != plain.pixel(x, y)) ++changedOutside;
    EXPECT_EQ(changedOutside, 0);

    // The water, nearly opaque, turns red; it was blue.
    for (QPoint p : {QPoint(295, 440), QPoint(300, 450), QPoint(320, 462)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        const QColor was = pixel(plain, p.x(), p.y()), now = pixel(red, p.x(), p.y());
        // Checks the sample points themselves: one that missed the water would fail here.
        EXPECT_GT(was.blue(), was.red() + 40);
        EXPECT_GT(now.red(), 200);
        EXPECT_LT(now.green(), 80);
        EXPECT_LT(now.blue(), 80);
    }
    // The neck's thin glass tints the wall behind it red without hiding it.
    for (QPoint p : {QPoint(302, 360), QPoint(304, 375)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        const QColor now = pixel(red, p.x(), p.y());
        // The lead of red over green proves the tint; green above 120 proves the wall still shows,
        // as opaque 0xff0000 has no green at all.
        EXPECT_GT(now.red(), now.green() + 40);
        EXPECT_GT(now.green(), 120);
    }

    flask->clearColor();
    EXPECT_EQ(r.snapshot(stage()), plain);
}

TEST_F(Drawing, PicturesStayCrispAtAnyScale)
{
    Renderer r;
    const QImage shot = r.snapshot(stage(), 2);
    EXPECT_EQ(shot.size(), QSize(2048, 1280));
    EXPECT_EQ(offRaster(r, shot, bareBench), 0) << "the bench rasterised at 2x, not a 1x image stretched";

    // At full HD the scale (1.6875) is not a round figure.
    Presenter pr(stage());
    ASSERT_TRUE(pr.refresh(QSize(1920, 1080)));
    // Uses the presenter's own renderer, so the raster comes from the cache that served this
    // frame.
    EXPECT_EQ(offRaster(pr.renderer(), pr.frame(), bareBench), 0) << "the bench blitted on whole pixels";
}

}

TEST_F(Drawing, PartialRedrawsMatchAWholeDrawing)
{
    const QSize size(1920, 1080);
    Presenter pr(stage());
    ASSERT_TRUE(pr.refresh(size));
    auto whole = [&] {
        // The image starts uninitialised, so render has to paint every pixel, bars included, for
        // the comparison to hold.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        Renderer r;
        r.render(p, stage(), size);
        return img;
    };
    kit.clickOn(QStringLiteral("btOption"));  // screen 2: the lamp plays
    // Steps 0 to 4 only let time pass, step 5 presses on the flask, and steps 6 to 13 move the
    // pointer from x = 325 to 500.
    for (int step = 0; step < 14; ++step) {
        kit.ticks(1);
        if (step == 5) kit.move(300, 440), kit.press();
        if (step > 5) kit.move(300 + 25 * (step - 5), 440);  // the flask follows along the rail
        pr.refresh(size);
        // The first two steps may redraw the full width, as the click has just changed screens.
        if (step > 1) {
            EXPECT_LT(pr.lastDamage().boundingRect().width(), size.width()) << "step " << step << " redrew it all";
        }
        // Stops at the first mismatch: partial redraws build on the kept frame, so a wrong pixel
        // could carry over into later steps.
        ASSERT_EQ(pr.frame(), whole()) << "step " << step;
    }
    kit.release();
}

// A child that moves far out of its parent's box, its parent's opacity, the
// child going: each partial redraw still matches a whole drawing, and the
// root's box growing with a child off the stage does not redraw everything.
TEST_F(Drawing, PartialRedrawsFollowChildrenAndTheirParents)
{
    const QSize size(1920, 1080);
    Presenter pr(stage());
    auto whole = [&] {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        Renderer r;
        r.render(p, stage(), size);
        return img;
    };
    PropRef parent = kit.scope()->create(QStringLiteral("Flask"));
    PropRef enfant = kit.scope()->create(QStringLiteral("Flask"));
    module->root->addChild(parent);
    parent->addChild(enfant);
    parent->setPosition(300, 300);
    ASSERT_TRUE(pr.refresh(size));
    ASSERT_EQ(pr.frame(), whole());
    // Added to the parent's (300, 300), these put the child at (360, 260), (600, 100), (1200,
    // -300), (-100, 400) and (320, 320). Each jump must repair the place left as well as draw the
    // new one.
    const QPointF pas[] = {{60, -40}, {300, -200}, {900, -600}, {-400, 100}, {20, 20}};
    for (const QPointF& p : pas) {
        enfant->setPosition(p.x(), p.y());
        kit.ticks(1);
        pr.refresh(size);
        EXPECT_LT(pr.lastDamage().boundingRect().width(), size.width()) << p.x() << "," << p.y() << " redrew it all";
        ASSERT_EQ(pr.frame(), whole()) << p.x() << "," << p.y();
    }
    // The child fades with its parent, so its area must be redrawn too although nothing was set on
    // it.
    parent->setAlpha(0.4);
    kit.ticks(1);
    pr.refresh(size);
    ASSERT_EQ(pr.frame(), whole()) << "the parent faded";
    parent->setVisible(false);
    kit.ticks(1);
    pr.refresh(size);
    ASSERT_EQ(pr.frame(), whole()) << "the parent hidden";
    parent->setVisible(true);
    // The parent's return and the child's removal fall in the same refresh, which must show the
    // one without the other.
    parent->removeChild(enfant);
    kit.ticks(1);
    pr.refresh(size);
    ASSERT_EQ(pr.frame(), whole()) << "the child gone";
}

namespace {

// The prop being dragged is drawn above a prop stacked over it (a second
// flask on the first, in another colour), and back below once dropped.
TEST_F(Drawing, TheDraggedPropIsDrawnAboveWhatItCrosses)
{
    toScreen2();
    Renderer r;
    PropRef flask = root().child("flacon");
    PropRef autre = kit.scope()->create(QStringLiteral("Flask"));
    ASSERT_TRUE(autre);
    root().addChild(autre);
    // The same frame and position make the two flasks coincide, so a single pixel tells which one
    // is on top.
    autre->gotoAndStop(flask->currentFrame());
    autre->setPosition(flask->x(), flask->y());
    flask->setColor(0xff0000);
    autre->setColor(0x0000ff);
    // The water, nearly opaque.
    auto eau = [&] { return pixel(r.snapshot(stage()), 300, 450); };
    ASSERT_GT(eau().blue(), 200) << "the second flask lies over the first";
    flask->startDrag();
    EXPECT_GT(eau().red(), 200) << "the dragged flask is drawn above the other";
    EXPECT_LT(eau().blue(), 80);
    // The drop alone must restore the stacking; the children are not added again.
    stage().stopDrag();
    EXPECT_GT(eau().blue(), 200);
}

}
