/*
 * Turns a log level into its name through a switch with one case per enumerator.
 */
#include "core/log_level.h"

namespace zev
{
std::string LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::None:
        return "None";
    case LogLevel::Verbose:
        return "Verbose";
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Assert:
        return "Assert";
    case LogLevel::Forever:
        return "Forever";
    }
    // Reached by values with no enumerator, which a cast can produce: 7 gives "7".
    return std::to_string(static_cast<int32_t>(level));
}
} // namespace zev
