// A steady tick allocates nothing, on every screen of the activity: the heap
// allocations of 100 ticks, pointer still, after a few ticks to settle.
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class AllocationsMasse : public test::ActiviteEnTest<ac409::AC409_ConservMass> {
protected:
    AllocationsMasse() : ActiviteEnTest(u"AC409_ConservMass"_s) {}
};

}

TEST_F(AllocationsMasse, ASteadyTickAllocatesNothingOnAnyScreen)
{
    test::verifierTicksSansAllocation(*act, kit);
}
