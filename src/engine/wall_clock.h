#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
/// A reading of the wall clock broken down in some zone.
struct CivilTime
{
    int32_t year = 1970;
    int32_t month = 1; // 1..12
    int32_t day = 1;   // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    int32_t utcOffsetSeconds = 0; // local minus UTC
};

/// The wall clock of the current Engine. On the virtual clock it reads a set epoch plus the Engine's
/// real time, so tests set both and nothing reads the system clock; on the real clock it is the
/// system's. Local times use a configured POSIX TZ rule ("CST-8", "CET-1CEST,M3.5.0,M10.5.0/3"),
/// empty for the process's own zone. Epoch and zone return to their defaults (0, empty) when the
/// Engine that saw them set ends. Main thread only: the zone is applied through the process's TZ.
class WallClock final
{
public:
    /// Milliseconds since 1970-01-01 UTC.
    [[nodiscard]] static int64_t NowUnixMillis();
    [[nodiscard]] static CivilTime NowUtc();
    [[nodiscard]] static CivilTime NowLocal();
    /// A time in milliseconds since 1970-01-01 UTC broken down in the configured zone.
    [[nodiscard]] static CivilTime ToLocal(int64_t unixMillis);

    /// Virtual clock: the wall reading at real time 0.
    static void SetEpoch(int64_t unixMillis);
    static void SetZone(std::string_view posixTz);
    [[nodiscard]] static std::string zone();
};
} // namespace zev
