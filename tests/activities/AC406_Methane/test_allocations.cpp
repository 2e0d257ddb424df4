// A steady tick allocates nothing, on every screen of the activity: the heap
// allocations of 100 ticks, pointer still, after a few ticks to settle.
#include "activities/AC406_Methane/AC406_Methane.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class AllocationsMethane : public test::ActiviteEnTest<ac406::AC406_Methane> {
protected:
    AllocationsMethane() : ActiviteEnTest(u"AC406_Methane"_s) {}
};

}

TEST_F(AllocationsMethane, ASteadyTickAllocatesNothingOnAnyScreen)
{
    test::verifierTicksSansAllocation(*act, kit);
}
