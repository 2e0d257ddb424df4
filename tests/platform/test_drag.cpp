// Drag: bounds rectangles (edges included, rails), centre lock, the coordinate
// space of the dragged prop's parent, and the release that does not end it.
#include <gtest/gtest.h>
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

class Drag : public labtest::FixtureCase {
protected:
    // A flask of the fixture's library, placed by code on screen 1 away from the art.
    PropRef newFlask(double x, double y, Prop* parent = nullptr)
    {
        PropRef f = kit.scope()->create("Flask");
        EXPECT_TRUE(f);
        f->setPosition(x, y);
        (parent ? *parent : root()).addChild(f);
        return f;
    }
};

TEST_F(Drag, RectangleHoldsThePropEdgesIncluded)
{
    PropRef f = newFlask(150, 120);
    kit.move(150, 120);  // on the flask's own point: no offset
    f->startDrag(false, QRectF(100, 100, 200, 50));
    struct Step {
        double px, py, x, y;
    };
    const Step steps[] = {
        {160, 130, 160, 130},   // inside
        {300, 150, 300, 150},   // on the far corner
        {301, 151, 300, 150},   // just past it
        {100, 100, 100, 100},   // on the near corner
        {99.5, 99.5, 100, 100},
        {-500, 1000, 100, 150},
        {2000, 125, 300, 125},
    };
    for (const Step& s : steps) {
        kit.move(s.px, s.py);
        EXPECT_EQ(f->x(), s.x) << "pointer at " << s.px << "," << s.py;
        EXPECT_EQ(f->y(), s.y) << "pointer at " << s.px << "," << s.py;
    }
    EXPECT_EQ(stage().dragged().get(), f.get());
    f->stopDrag();
    kit.move(200, 120);
    EXPECT_EQ(f->x(), 300) << "no longer follows";
    EXPECT_FALSE(stage().dragged());
}

TEST_F(Drag, FreeDragKeepsTheGrabOffset)
{
    PropRef f = newFlask(800, 300);
    kit.move(810, 250);
    f->startDrag();
    kit.move(700, 200);
    EXPECT_EQ(f->x(), 690);
    EXPECT_EQ(f->y(), 250);
}

TEST_F(Drag, LockCentreFollowsThePointerInTheParentsSpace)
{
    PropRef holder = newFlask(100, 50);
    holder->setScale(2);
    PropRef f = newFlask(0, 0, holder.get());
    kit.move(300, 250);
    f->startDrag(true);
    // At once, and in the holder's space: ((300 - 100) / 2, (250 - 50) / 2).
    EXPECT_EQ(f->x(), 100);
    EXPECT_EQ(f->y(), 100);
    kit.move(310, 270);
    EXPECT_EQ(f->x(), 105);
    EXPECT_EQ(f->y(), 110);

    // The holder moving under a still pointer: the next tick puts the prop back under it.
    holder->setX(200);
    kit.ticks(1);
    EXPECT_EQ(f->x(), 55);
    EXPECT_EQ(f->localToGlobal(QPointF(0, 0)), QPointF(310, 270));
}

TEST_F(Drag, OnlyOnePropIsDraggedAndOnlyItCanStopIt)
{
    PropRef a = newFlask(800, 300);
    PropRef b = newFlask(900, 300);
    kit.move(800, 300);
    a->startDrag();
    b->stopDrag();
    EXPECT_EQ(stage().dragged().get(), a.get()) << "another prop's stopDrag does nothing";
    b->startDrag();
    kit.move(820, 310);
    EXPECT_EQ(a->x(), 800) << "a new drag replaces the old one";
    EXPECT_EQ(b->x(), 920);
    EXPECT_EQ(b->y(), 310);

    // A drag ends with its prop leaving the display.
    b->removeFromParent();
    kit.move(830, 320);
    EXPECT_FALSE(stage().dragged());
}

// ---------------------------------------------------------------- the fixture's flask on its rail

class FlaskRail : public Drag {
protected:
    void SetUp() override
    {
        Drag::SetUp();
        toScreen2();
        flask = kit.find("flacon");
        ASSERT_TRUE(flask);
        grab = kit.centreOf("flacon");
        dy = flask->y() - grab.y();
        kit.move(grab.x(), grab.y());
        kit.press();
        ASSERT_EQ(stage().dragged().get(), flask.get());
    }
    PropRef flask;
    QPointF grab;
    double dy = 0;
};

TEST_F(FlaskRail, FollowsTheBenchOnlyBetweenItsEnds)
{
    EXPECT_EQ(flask->x(), 300);
    EXPECT_EQ(flask->y(), 470);
    struct Step {
        double px, py, x;
    };
    const Step steps[] = {{500, 405, 500}, {500, 100, 500}, {50, 600, 100}, {100, 405, 100}, {900, 405, 900}, {2000, 405, 900}};
    for (const Step& s : steps) {
        kit.move(s.px, s.py);
        EXPECT_EQ(flask->x(), s.x) << "pointer at " << s.px << "," << s.py;
        EXPECT_EQ(flask->y(), 470) << "a rail has no height";
    }
}

TEST_F(FlaskRail, ReleaseAwayFromTheFlaskKeepsItDragging)
{
    kit.move(500, 100);
    kit.release();
    EXPECT_EQ(stage().dragged().get(), flask.get());
    EXPECT_FALSE(module->flaskSnapped);
    kit.move(650, 120);
    EXPECT_EQ(flask->x(), 650) << "still follows the pointer";

    // Released over the flask, in the zone beside the lamp: the module's handler stops and snaps.
    kit.move(580, 470 - dy);
    kit.release();
    EXPECT_FALSE(stage().dragged());
    EXPECT_TRUE(module->flaskSnapped);
    EXPECT_EQ(flask->x(), 600);
    kit.move(400, 470 - dy);
    EXPECT_EQ(flask->x(), 600);

    kit.ticks(1);
    EXPECT_EQ(kit.find("affichage")->text(), "Écran 2\nBravo : la fiole est à sa place.");
}

TEST_F(FlaskRail, ReleaseOverTheFlaskOutsideTheZoneSendsItBack)
{
    kit.move(450, 470 - dy);
    kit.release();
    EXPECT_FALSE(stage().dragged());
    EXPECT_FALSE(module->flaskSnapped);
    EXPECT_EQ(flask->x(), 300);
    EXPECT_EQ(flask->y(), 470);
}

}
