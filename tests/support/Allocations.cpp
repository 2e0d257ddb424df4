// Counts the test program's heap allocations: the global allocation functions,
// replaced once for the program.
#include <cstdlib>
#include <new>
#include "tests/support/Allocations.h"

// Counts each request in gAllocations before calling malloc, so a failed one counts too; the array
// forms forward here and count once. Every delete form frees what malloc gave.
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
    // Zero bytes become one, since malloc(0) may return null, which callers would read as failure.
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
