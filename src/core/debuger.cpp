/*
 * Filters, labels and routes log messages. Log and LogFormat both test the message's level against
 * FilterLevel, put the level's name in front through Prefixed and hand the text to Route, which
 * picks the engine log; LogFormat first takes the level from its last argument. The filter level
 * is class-wide state that its first read sets up, so callers need no setup call.
 */
#include "core/debuger.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <utility>

namespace zev
{
bool Debuger::_initialized = false;
LogLevel Debuger::_filterLevel = LogLevel::None;

namespace
{
std::string Prefixed(LogLevel level, const std::string& message)
{
    // The message goes in as an argument value, so braces inside it are not read as placeholders
    // at this step.
    const FormatArg parts[] = {LogLevelName(level), message};
    return Format("{0}:{1}", parts);
}

void Route(LogLevel level, std::string_view text)
{
    switch (level)
    {
    case LogLevel::Warning:
        LogWarning(text);
        return;
    case LogLevel::Error:
        LogError(text);
        return;
    case LogLevel::Assert:
        return; // asserts are dropped
    default:
        LogInfo(text);
        return;
    }
}
} // namespace

LogLevel Debuger::FilterLevel()
{
    if (!_initialized)
    {
        _filterLevel = LogLevel::Verbose;
        _initialized = true;
        // ResetStatics clears the flag, so the first read after a reset registers again.
        Engine::RegisterStaticReset(&Debuger::ResetStatics);
    }
    return _filterLevel;
}

void Debuger::Log(const FormatArg& message, LogLevel filter)
{
    Log(message, nullptr, filter);
}

void Debuger::Log(const FormatArg& message, const GameObject* context, LogLevel filter)
{
    (void)context;
    if (filter < FilterLevel())
        return;
    Route(filter, Prefixed(filter, message.ToString()));
}

void Debuger::LogFormat(NullableView message, std::vector<FormatArg> args)
{
    LogLevel level = LogLevel::Verbose;
    args = ConvertContextLastToFilterLevel(level, std::move(args));
    if (level < FilterLevel() || level == LogLevel::Assert)
        return;
    // The level's name goes in first, then the whole text is filled: braces in the message stay placeholders.
    Route(level, Format(Prefixed(level, std::string(message.view())), args));
}

void Debuger::AssertFormat(bool condition, const FormatArg& message, std::vector<FormatArg> args)
{
    (void)args;
    if (!condition)
        LogFormat(message.ToString(), {LogLevel::Assert});
}

std::vector<FormatArg> Debuger::ConvertContextLastToFilterLevel(LogLevel& filter, std::vector<FormatArg> args)
{
    filter = LogLevel::Verbose;
    if (!args.empty() && args.back().GetKind() == FormatArg::Kind::Level)
    {
        filter = args.back().AsLevel();
        // Blanking the slot instead of removing it keeps its index valid: "a{1}b" with "x" and
        // Error gives "ab", not an item that fails for want of an argument.
        args.back() = FormatArg();
    }
    return args;
}

void Debuger::ResetStatics()
{
    _initialized = false;
    _filterLevel = LogLevel::None;
}
} // namespace zev
