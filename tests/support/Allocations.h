#pragma once
// Counts a test program's heap allocations: it replaces the global allocation
// functions, so only one file of a program includes it.
#include <gtest/gtest.h>
#include <atomic>
#include <cstdlib>
#include <new>
#include <QString>
#include "framework/shell/CoquilleActivite.h"
#include "platform/TestKit.h"

namespace lab::test {
inline std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n)
{
    ++lab::test::gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++lab::test::gAllocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace lab::test {

// Every screen of the activity in turn, entered from the index: 100 steady
// ticks allocate nothing, the pointer still, then resting on "Recommencer tout".
inline void verifierTicksSansAllocation(fw::CoquilleActivite& act, TestKit& kit)
{
    using namespace Qt::StringLiterals;
    for (int k = 1; k <= act.ecranQuestions() + 1; ++k) {
        SCOPED_TRACE(k);
        if (act.estEcranActivite(act.ecranCourant())) ASSERT_TRUE(kit.clickOn(u"btIndex"_s));
        kit.move(1000, 1);
        act.allerEcran(k);
        kit.ticks(6);
        const long avant = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - avant, 0) << "allocations over 100 ticks on screen " << k;
        kit.move(120, 605);
        kit.ticks(5);
        const long survol = gAllocations.load();
        kit.ticks(100);
        EXPECT_EQ(gAllocations.load() - survol, 0) << "pointer over btIndex, screen " << k;
        kit.move(1000, 1);
    }
}

}
