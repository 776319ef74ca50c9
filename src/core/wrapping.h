#pragma once

#include <cstdint>
#include <limits>

namespace zev
{
// 32-bit integer arithmetic that wraps modulo 2^32 where the game's own arithmetic overflows, without the
// undefined behaviour of signed overflow in C++. Going through uint32_t is exact; the conversion back is
// modular since C++20.

[[nodiscard]] constexpr int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

[[nodiscard]] constexpr int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

[[nodiscard]] constexpr int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

/// -INT32_MIN is INT32_MIN again.
[[nodiscard]] constexpr int32_t WrapNeg(int32_t a)
{
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

/// The shift count is taken modulo 32, as the game's shifts do.
[[nodiscard]] constexpr int32_t WrapShl(int32_t a, int32_t count)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) << (static_cast<uint32_t>(count) & 31u));
}

/// The low 32 bits of a 64-bit value.
[[nodiscard]] constexpr int32_t WrapToInt32(int64_t v)
{
    return static_cast<int32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu);
}

/// Truncation toward zero; NaN and values outside the int32 range give INT32_MIN, the value the game's
/// 32-bit conversion produces there (a plain cast would be undefined).
[[nodiscard]] constexpr int32_t TruncToInt32(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

/// The same for 64 bits: NaN and values outside the int64 range give INT64_MIN.
[[nodiscard]] constexpr int64_t TruncToInt64(double v)
{
    // -2^63 is exact in double; 2^63 is the first value above the range.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}
} // namespace zev
