#pragma once

#include <cstdint>

namespace zev
{
// Rounding as the game's runtime does it: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Built on std::nearbyint, so it relies on the default round-to-nearest mode, which nothing here changes.

[[nodiscard]] double RoundHalfEven(double value);
[[nodiscard]] float RoundHalfEven(float value);

/// Rounds to `digits` decimals (clamped to 0 to 15) by scaling with 10^digits; values of 1e16 or more in magnitude
/// have no fraction left and come back unchanged, as do NaN and infinities.
[[nodiscard]] double RoundHalfEven(double value, int32_t digits);

/// Half-to-even, then to int32; NaN and results outside the int32 range give INT32_MIN, the value the
/// game's 32-bit conversion produces there.
[[nodiscard]] int32_t RoundToInt32(double value);
[[nodiscard]] int32_t RoundToInt32(float value);
} // namespace zev
