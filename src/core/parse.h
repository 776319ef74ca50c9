#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
// Number and bool parsing as the game reads table cells and settings: culture-invariant whatever the process
// locale, blanks (space, tab, line breaks) allowed before and after, null and empty text are failures.
// Integers: optional '+' or '-', decimal digits, nothing else; out of range fails.
// Floating: optional sign, digits with ',' thousands separators after the first digit, '.', an exponent;
// "Infinity", "-Infinity" and "NaN" as written; overflow fails, underflow gives zero.
// Bools: "true" or "false" in any case.
// TryParse leaves 0 (false) in `out` when it fails; ParseOr returns `fallback`.

[[nodiscard]] bool TryParseInt32(NullableView text, int32_t& out);
[[nodiscard]] bool TryParseInt64(NullableView text, int64_t& out);
[[nodiscard]] bool TryParseFloat(NullableView text, float& out);
[[nodiscard]] bool TryParseDouble(NullableView text, double& out);
[[nodiscard]] bool TryParseBool(NullableView text, bool& out);

[[nodiscard]] int32_t ParseInt32Or(NullableView text, int32_t fallback);
[[nodiscard]] int64_t ParseInt64Or(NullableView text, int64_t fallback);
[[nodiscard]] float ParseFloatOr(NullableView text, float fallback);
[[nodiscard]] double ParseDoubleOr(NullableView text, double fallback);
[[nodiscard]] bool ParseBoolOr(NullableView text, bool fallback);
} // namespace zev
