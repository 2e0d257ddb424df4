// The frequency of sound activity on a headless stage, where a scenario
// script cannot reach: the pointer leaving a label, labels dropped on one
// another and on a smiley, the slots' zones against the drawings, the
// geometry the collision rule relies on, what
// lies in the corner of "Sommaire", and the sounds as the recording sink sees
// them when the module goes.
#include <QRectF>
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "platform/Stage.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class FrequenSon : public test::ActiviteEnTest<ap311::AP311_FrequenSon> {
protected:
    FrequenSon() : ActiviteEnTest(u"AP311_FrequenSon"_s) {}

    // Presses a label by its middle and releases it with its origin at (x, y).
    void deposer(const QString& etiquette, double x, double y)
    {
        PropRef s = at(etiquette);
        const QPointF c = kit.centreOf(etiquette);
        const QPointF decalage = c - QPointF(s->x(), s->y());
        kit.move(c.x(), c.y());
        kit.press();
        for (int i = 1; i <= 8; ++i)
            kit.move(c.x() + (x + decalage.x() - c.x()) * i / 8, c.y() + (y + decalage.y() - c.y()) * i / 8);
        kit.release();
        kit.ticks(1);
    }
    QPointF position(const QString& chemin) const
    {
        PropRef p = at(chemin);
        return {p->x(), p->y()};
    }
};

}

TEST_F(FrequenSon, ThePointerLeavingAPressedLabelCutsItsSound)
{
    aller(7);
    const QPointF c = kit.centreOf(u"Son3"_s);
    kit.move(c.x(), c.y());
    kit.press();
    EXPECT_EQ(at(u"gravesAigus"_s)->currentFrame(), 150);
    ASSERT_EQ(kit.sounds().soundingOn(at(u"gravesAigus"_s).get()).size(), 1);
    EXPECT_TRUE(at(u"graphic7"_s)->visible());
    // Held still while the label is taken from under it (the drag ends without a release).
    kit.stage().stopDrag();
    kit.move(800, 500);
    EXPECT_EQ(at(u"gravesAigus"_s)->currentFrame(), 1);
    EXPECT_TRUE(kit.sounds().voices().empty());
    EXPECT_FALSE(at(u"graphic7"_s)->visible());
    kit.release();
}

TEST_F(FrequenSon, ALabelDroppedOnAnotherLabelOrASmileyGetsItsOwnRelease)
{
    aller(7);
    deposer(u"Son2"_s, 150, 271);
    ASSERT_EQ(position(u"Son2"_s), QPointF(150, 271));
    kit.ticks(1);
    ASSERT_TRUE(at(u"smiley2"_s)->visible());
    // Son1 dropped right over Son2 and its smiley: it is the one released,
    // it goes home, and nothing stays dragged.
    deposer(u"Son1"_s, 152, 262);
    EXPECT_TRUE(kit.stage().dragged().empty());
    EXPECT_EQ(position(u"Son1"_s), QPointF(550, 65));
    EXPECT_EQ(position(u"Son2"_s), QPointF(150, 271));
    EXPECT_EQ(at(u"Son2.etiquette"_s)->text(), u"Son2"_s);
    // The same with Son3 dropped on Son1 at its home.
    deposer(u"Son3"_s, 552, 66);
    EXPECT_TRUE(kit.stage().dragged().empty());
    EXPECT_EQ(position(u"Son3"_s), QPointF(550, 125));
    EXPECT_EQ(position(u"Son1"_s), QPointF(550, 65));
    // Smileys and the signal take no pointer.
    for (const char* p : {"smiley1", "smiley2", "smiley3", "graphic7"}) {
        PropRef q = at(QString::fromLatin1(p));
        EXPECT_TRUE(q->hitBox().isEmpty()) << p;
    }
}

// The labels are three drags: each slot's zone against the stretch of the
// scale it stands for.

TEST_F(FrequenSon, EachLabelHoldsItsOwnCollisionPointAndNoNeighbours)
{
    aller(7);
    const QString noms[3] = {u"Son1"_s, u"Son2"_s, u"Son3"_s};
    const QPointF places[3] = {{150, 271}, {220, 271}, {340, 271}};
    const auto contient = [&](const QString& a, const QString& b) {
        PropRef pb = at(b);
        return at(a)->hitTestPoint(pb->x() + 20, pb->y());
    };
    // At home.
    for (const QString& a : noms)
        for (const QString& b : noms) EXPECT_EQ(contient(a, b), a == b) << a.toStdString() << " " << b.toStdString();
    // On the slots, each label on a slot of its own.
    for (int i = 0; i < 3; ++i) at(noms[i])->setPosition(places[i].x(), places[i].y());
    for (const QString& a : noms)
        for (const QString& b : noms) EXPECT_EQ(contient(a, b), a == b) << a.toStdString() << " " << b.toStdString();
    // A label is narrower than two slots apart and lower than two homes apart.
    const QRectF boite = at(u"Son1"_s)->boundsIn(nullptr);
    EXPECT_LT(boite.width(), 70);
    EXPECT_LT(boite.height(), 30);
}

TEST_F(FrequenSon, LeavingOrUnloadingMidSoundSilencesEverything)
{
    aller(2);
    clic(u"ordi"_s);
    kit.ticks(24);
    clic(u"perceuse"_s);
    kit.ticks(30);
    ASSERT_FALSE(kit.sounds().voices().empty());
    clic(u"btIndex"_s);
    kit.ticks(1);
    EXPECT_TRUE(kit.sounds().voices().empty());
    aller(7);
    const QPointF c = kit.centreOf(u"Son1"_s);
    kit.move(c.x(), c.y());
    kit.press();
    ASSERT_FALSE(kit.sounds().voices().empty());
    kit.close();
    EXPECT_TRUE(kit.sounds().voices().empty());
}

