#pragma once

#include <cstring>
#include <type_traits>

namespace zev
{
/// Whether two values hold the same bits: -0 differs from 0 and a NaN equals its own bits, so a value set again with
/// the bits it holds changes nothing that reads it.
template <class T> [[nodiscard]] bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace zev
