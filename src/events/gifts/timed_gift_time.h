#pragma once

#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
namespace timedgift
{
/// The countdown's days and "hh:mm:ss" of a remaining time in milliseconds.
[[nodiscard]] int64_t Days(int64_t ms);

[[nodiscard]] std::string Clock(int64_t ms);
} // namespace timedgift
} // namespace zev
