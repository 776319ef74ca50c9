/*
 * Checks that a null makes the function return the given value, or nothing from a void function,
 * and that the error is logged once for each source line within one Engine.
 */
#include "core/fail.h"

#include "engine/base/log.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
int Doubled(const int* value)
{
    ZEV_FAIL_NULL(value, -1);
    return *value * 2;
}

void Bump(int* counter)
{
    ZEV_FAIL_NULL(counter);
    ++*counter;
}
} // namespace

TEST(FailNullTest, ReturnsTheGivenValueAndLogsTheLineOnceAnEngine)
{
    const int two = 2;
    int bumps = 0;
    {
        // This scope ends the first Engine, so the one below starts without the lines logged here.
        Engine engine;
        const LogCapture log;
        EXPECT_EQ(Doubled(&two), 4);
        EXPECT_EQ(Doubled(nullptr), -1);
        EXPECT_EQ(Doubled(nullptr), -1);
        Bump(&bumps);
        Bump(nullptr);
        EXPECT_EQ(bumps, 1);
        // Three null calls hit two lines: two in Doubled, one in Bump.
        EXPECT_EQ(log.Count(LogType::Error), 2); // once for each line, however often it is met
        EXPECT_TRUE(log.Contains(LogType::Error, "src/core/fail_test.cpp:"));
        EXPECT_TRUE(log.Contains(LogType::Error, ": value is missing: ignored"));
    }
    Engine next;
    const LogCapture log;
    EXPECT_EQ(Doubled(nullptr), -1);
    EXPECT_EQ(log.Count(LogType::Error), 1); // a new Engine hears of it again
}
} // namespace zev
