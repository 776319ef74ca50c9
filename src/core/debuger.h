#pragma once

#include "core/format.h"
#include "core/log_level.h"

#include <string_view>
#include <vector>

namespace zev
{
class GameObject; // a message's context; used by pointer only

/// The levelled logging front: prefixes each message with its level's name, drops messages below the
/// filter level and routes the rest to the engine's plain, warning or error log. Main thread only.
class Debuger final
{
public:
    Debuger() = delete;

    /// Verbose, set on the first read; nothing else sets it, so only messages of level None are dropped.
    [[nodiscard]] static LogLevel FilterLevel();

    /// Logs "<Level>:<message's text>"; Warning to the warning log, Error to the error log, Assert nowhere,
    /// every other level to the plain log.
    static void Log(const FormatArg& message, LogLevel filter);
    /// The engine's log has nowhere to show a context object, so `context` changes nothing.
    static void Log(const FormatArg& message, const GameObject* context, LogLevel filter);

    /// `message` is a composite format filled with `args` after the level's name is put in front. A trailing
    /// LogLevel argument sets the level and reads as null from then on (the list keeps its length);
    /// otherwise the level is Verbose.
    static void LogFormat(NullableView message, std::vector<FormatArg> args = {});

    /// When `condition` is false, logs `message` at level Assert, which prints nothing; `args` are unused.
    static void AssertFormat(bool condition, const FormatArg& message, std::vector<FormatArg> args = {});

    /// Takes a trailing LogLevel out of `args` (it becomes null) into `filter`; Verbose when there is none.
    [[nodiscard]] static std::vector<FormatArg> ConvertContextLastToFilterLevel(LogLevel& filter,
                                                                                std::vector<FormatArg> args);

    /// Back to the state at process start (filter not read yet), for a reset of the class-wide state.
    static void ResetStatics();

private:
    static bool _initialized;
    static LogLevel _filterLevel;
};
} // namespace zev
