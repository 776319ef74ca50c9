#pragma once

// Replaces the global allocation functions of a benchmark program with ones that count every allocation, so a
// benchmark can report allocations per operation. Include it from the program's one source file only: the
// replacements must be defined once per program, and they cannot be inline.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<int64_t> allocations{0};
}

void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
