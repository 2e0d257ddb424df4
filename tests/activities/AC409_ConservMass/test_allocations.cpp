// A steady tick allocates nothing, on every screen of the activity: the heap
// allocations of 100 ticks, pointer still, after a few ticks to settle.
#include <atomic>
#include <cstdlib>
#include <new>
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/ActiviteEnTest.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting replacements of the global allocation functions (this test program
// is the activity's own).
void* operator new(std::size_t n)
{
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class AllocationsMasse : public test::ActiviteEnTest<ac409::AC409_ConservMass> {
protected:
    AllocationsMasse() : ActiviteEnTest(u"AC409_ConservMass"_s) {}
};

}

const int kOrdre[] = {1, 2, 3, 4, 5, 6, 7};

TEST_F(AllocationsMasse, ASteadyTickAllocatesNothingOnAnyScreen)
{
    for (int k : kOrdre) {
        SCOPED_TRACE(k);
        if (act->estEcranActivite(act->ecranCourant())) clic(u"btIndex"_s);
        kit.move(1000, 1);
        aller(k);
        kit.ticks(5);
        const long avant = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - avant, 0) << "allocations over 100 ticks on screen " << k;
        // The same with the pointer resting on the navigation button.
        kit.move(120, 605);
        kit.ticks(5);
        const long survol = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - survol, 0) << "pointer over btIndex, screen " << k;
        kit.move(1000, 1);
    }
}
