// The template activity's own tests, on the shared fixture: what a pupil sees
// on its drag-and-drop screen, and its drop zone against the drawings.
#include "tests/fixture/ActiviteEssai/ActiviteEssai.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;

namespace {

struct Modele : test::ActiviteEnTest<essai::ActiviteEssai> {
    Modele() : ActiviteEnTest(QStringLiteral("ActiviteEssai")) {}
};

TEST_F(Modele, TheFlaskDroppedBesideTheLampGoesHomeAndOverItSnaps)
{
    clic(QStringLiteral("btOption1"));
    kit.ticks(2);
    EXPECT_TRUE(at(QStringLiteral("fiole"))->handCursor());
    kit.drag(QStringLiteral("fiole"), 450, 470);
    EXPECT_EQ(at(QStringLiteral("fiole"))->x(), 300);
    kit.drag(QStringLiteral("fiole"), 590, 470);
    EXPECT_EQ(at(QStringLiteral("fiole"))->x(), 600);
    kit.ticks(1);
    EXPECT_FALSE(at(QStringLiteral("fiole"))->handCursor()) << "inert once its step is past";
}

}
