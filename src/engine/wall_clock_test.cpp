/*
 * Checks the wall clock under a virtual Engine: epoch plus elapsed real time, conversion by zone
 * rules on both sides of 1970, and the return of TZ, epoch and zone to what they were. Each test
 * builds its own Engine, so settings do not leak into the next.
 */
#include "engine/engine.h"
#include "engine/wall_clock.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// 2026-12-28 10:59:59.500 UTC.
constexpr int64_t Epoch = 1798455599500;
} // namespace

TEST(WallClockTest, ReadsTheEpochPlusRealTimeOnTheVirtualClock)
{
    Engine engine;
    WallClock::SetEpoch(Epoch);
    EXPECT_EQ(WallClock::NowUnixMillis(), Epoch);
    // Half a second carries 10:59:59.500 over to 11:00:00.000, so second, minute and hour all
    // change at once.
    engine.RunFrames(15); // 0.5 s
    EXPECT_EQ(WallClock::NowUnixMillis(), Epoch + 500);
    const CivilTime utc = WallClock::NowUtc();
    EXPECT_EQ(utc.year, 2026);
    EXPECT_EQ(utc.month, 12);
    EXPECT_EQ(utc.day, 28);
    EXPECT_EQ(utc.hour, 11);
    EXPECT_EQ(utc.minute, 0);
    EXPECT_EQ(utc.second, 0);
    EXPECT_EQ(utc.millisecond, 0);
    // Real time alone moves the wall clock too (app pauses).
    engine.clock().AdvanceRealOnly(3600);
    EXPECT_EQ(WallClock::NowUtc().hour, 12);
}

TEST(WallClockTest, BreaksLocalTimeDownInTheConfiguredZone)
{
    struct Case
    {
        const char* zone;
        int64_t millis;
        int32_t day;
        int32_t hour;
        // POSIX rules count the other way round: "CST-8" means local time minus 8 hours is not UTC
        // plus 8 but the reverse sign of this field, which is +28800.
        int32_t offset;
    };
    const Case cases[] = {
        {"UTC0", Epoch, 28, 10, 0},
        {"CST-8", Epoch, 28, 18, 8 * 3600},
        {"EST5", Epoch, 28, 5, -5 * 3600},
        // Summer time by the rule's own dates: 2026-07-01 10:00 UTC is 12:00 in Berlin.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1782900000000, 1, 12, 2 * 3600},
        {"CST-8", -1, 1, 7, 8 * 3600}, // a millisecond before 1970 is 07:59:59.999 on Jan 1st
    };
    Engine engine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone);
        WallClock::SetZone(c.zone);
        const CivilTime t = WallClock::ToLocal(c.millis);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.utcOffsetSeconds, c.offset);
    }
    const CivilTime before = WallClock::ToLocal(-1);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.millisecond, 999);
}

TEST(WallClockTest, LeavesTheProcessZoneAsItWasAndForgetsItsSettingsWithTheEngine)
{
    const char* tz = std::getenv("TZ");
    // An unset TZ gets a text of its own so that it can be compared like a set one.
    const std::string before = tz ? tz : "<unset>";
    {
        Engine engine;
        WallClock::SetZone("CST-8");
        WallClock::SetEpoch(Epoch);
        EXPECT_EQ(WallClock::NowLocal().hour, 18);
        const char* during = std::getenv("TZ");
        EXPECT_EQ(during ? during : "<unset>", before);
    }
    // The first Engine has ended and the real time of this one is 0, so a reading of 0 shows that
    // the epoch was cleared.
    Engine next;
    EXPECT_EQ(WallClock::zone(), "");
    EXPECT_EQ(WallClock::NowUnixMillis(), 0);
}
} // namespace zev
