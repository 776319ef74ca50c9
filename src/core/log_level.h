#pragma once

#include <cstdint>
#include <string>

namespace zev
{
/// The level of a message of the levelled log (`Debuger`); messages below the filter level are dropped.
enum class LogLevel : int32_t
{
    None = 0,
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warning = 4,
    Error = 5,
    Assert = 6,
    Forever = 1000,
};

/// The level's name ("Warning"); a value outside the enumeration gives its number in decimal.
[[nodiscard]] std::string LogLevelName(LogLevel level);
} // namespace zev
