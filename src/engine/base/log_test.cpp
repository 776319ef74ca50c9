/*
 * Checks that a capture records all three channels and that a later one starts empty.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(LogTest, CaptureSeesEveryChannelUntilItEnds)
{
    {
        LogCapture capture;
        LogInfo("plain line");
        LogWarning("careful");
        LogError("broken");
        EXPECT_TRUE(capture.Contains(LogType::Warning, "careful"));
        EXPECT_EQ(capture.Count(LogType::Error), 1);
        EXPECT_EQ(capture.entries.size(), 3u);
    }
    // Each capture has its own list, so earlier lines don't appear.
    LogCapture later;
    EXPECT_TRUE(later.entries.empty());
}
} // namespace zev
