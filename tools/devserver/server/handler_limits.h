#pragma once

#include <cstdint>

namespace zev::devserver
{
/// An hour of the server's clock in milliseconds.
inline constexpr int64_t HourMs = 3600LL * 1000;
/// A day of the server's clock in milliseconds: daily counts turn over at this period.
inline constexpr int64_t DayMs = 24LL * 3600 * 1000;
/// The largest level source a handler reads: level sources are small, a bigger file is not one.
inline constexpr std::uintmax_t MaxLevelBytes = 4u << 20;
} // namespace zev::devserver
