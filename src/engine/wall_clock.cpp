/*
 * Turns a count of milliseconds into wall clock readings, in UTC or in a configured zone. The
 * count comes from the system clock or, in virtual mode, from a stored epoch plus the Engine's
 * real time. Epoch and zone sit in one static WallState, filled by the setters and put back by a
 * reset hook of the Engine. A local conversion changes the TZ variable of the process for the
 * length of one call.
 */
#include "engine/wall_clock.h"

#include "engine/engine.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace zev
{
namespace
{
struct WallState
{
    int64_t epochMillis = 0;
    std::string zone;
    bool resetRegistered = false;
};

WallState& TheWallClockState()
{
    static WallState state;
    return state;
}

void RegisterReset()
{
    WallState& s = TheWallClockState();
    // The flag belongs to the state that the hook resets, so the reset clears it and the next
    // Engine gets a hook again. Without an Engine the flag stays false, and a later setter call
    // can still register.
    if (s.resetRegistered || !Engine::Current())
        return;
    s.resetRegistered = true;
    Engine::RegisterStaticReset([] { TheWallClockState() = WallState{}; });
}

// Floor division, so that times before 1970 break down to the right second.
int64_t FloorDiv(int64_t a, int64_t b)
{
    // For -1 / 1000 the quotient is 0 with remainder -1; the signs differ, so the result becomes
    // -1. An exact -2000 / 1000 stays -2.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

CivilTime FromTm(const std::tm& tm, int32_t millis)
{
    CivilTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = millis;
    t.utcOffsetSeconds = static_cast<int32_t>(tm.tm_gmtoff);
    return t;
}

// Applies the rule to the process for one conversion and puts the former TZ back.
class ScopedZone final
{
public:
    explicit ScopedZone(const std::string& rule)
    {
        if (rule.empty())
            return;
        active = true;
        // The text is copied because setenv may overwrite what getenv returned. An unset TZ leaves
        // saved without a value, which the destructor tells apart from an empty TZ.
        if (const char* old = std::getenv("TZ"))
            saved = std::string(old);
        ::setenv("TZ", rule.c_str(), 1);
        ::tzset();
    }
    ~ScopedZone()
    {
        if (!active)
            return;
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    bool active = false;
    std::optional<std::string> saved;
};
} // namespace

int64_t WallClock::NowUnixMillis()
{
    Engine* engine = Engine::Current();
    if (engine && engine->clock().mode() == ClockMode::Virtual)
        return TheWallClockState().epochMillis + static_cast<int64_t>(std::floor(engine->clock().realTime() * 1000.0));
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

CivilTime WallClock::NowUtc()
{
    const int64_t millis = NowUnixMillis();
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(millis, 1000));
    std::tm tm{};
    ::gmtime_r(&seconds, &tm);
    return FromTm(tm, static_cast<int32_t>(millis - FloorDiv(millis, 1000) * 1000));
}

CivilTime WallClock::NowLocal()
{
    return ToLocal(NowUnixMillis());
}

CivilTime WallClock::ToLocal(int64_t unixMillis)
{
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMillis, 1000));
    std::tm tm{};
    {
        // localtime_r is not bound to read TZ itself, so tzset runs even when no rule is
        // configured.
        ScopedZone zoneRule(TheWallClockState().zone);
        ::tzset();
        ::localtime_r(&seconds, &tm);
    }
    return FromTm(tm, static_cast<int32_t>(unixMillis - FloorDiv(unixMillis, 1000) * 1000));
}

void WallClock::SetEpoch(int64_t unixMillis)
{
    RegisterReset();
    TheWallClockState().epochMillis = unixMillis;
}

void WallClock::SetZone(std::string_view posixTz)
{
    RegisterReset();
    TheWallClockState().zone = std::string(posixTz);
}

std::string WallClock::zone()
{
    return TheWallClockState().zone;
}
} // namespace zev
