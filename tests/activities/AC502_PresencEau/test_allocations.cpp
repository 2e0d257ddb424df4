// A steady tick allocates nothing, on every screen of the activity: the heap
// allocations of 100 ticks, pointer still, after a few ticks to settle.
#include "activities/AC502_PresencEau/EcranLiquides.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class AllocationsPresenceEau : public test::ActiviteEnTest<ac502::AC502_PresencEau> {
protected:
    AllocationsPresenceEau() : ActiviteEnTest(u"AC502_PresencEau"_s) {}
};

}

// Screen 4 while heaps turn blue and the drops fall: nothing allocated either.
TEST_F(AllocationsPresenceEau, TurningHeapsAllocateNothing)
{
    aller(4);
    double y = 210;  // the hand keeps its height from one tube to the next
    for (int n : {1, 2, 3}) {
        const double x = 130 + 42 * (n - 1);
        kit.click(x, 350);
        kit.ticks(17);
        kit.move(x - 9, y + 12);
        kit.press();
        kit.move(132 + 78 * (n - 1) + 37 - 9, y + 12);
        kit.release();
        y = 195;
    }
    ASSERT_EQ(at(u"cac3"_s)->currentFrame(), 2);
    kit.move(1000, 1);
    kit.ticks(3);
    ASSERT_TRUE(at(u"coupelle1.sulfate"_s)->isPlaying());
    const long avant = test::gAllocations.load();
    kit.ticks(60);
    EXPECT_EQ(test::gAllocations.load() - avant, 0);
}
