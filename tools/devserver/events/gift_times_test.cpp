/*
 * Checks that the time record's seven windows are stamped as already started and as ending at the
 * next Monday 00:00 UTC.
 */
#include "devserver/events/gift_times.h"
#include "protocol/messages/startup.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
TEST(GiftTimesTest, TheTimeRecordOpensTheSixGiftWindowsAndTheSecretStoreForTheRestOfTheWeek)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    constexpr int64_t Monday = 19996 * DayMs; // 2024-09-30
    const struct
    {
        // The clock time of the request, in ms since the epoch.
        int64_t at;
        // The ms expected to remain until the next Monday.
        int64_t left;
    } cases[] = {{Monday + 2 * DayMs + 1000, 5 * DayMs - 1000}, {Monday + 7 * DayMs - 1, 1}, {Monday, 7 * DayMs}};
    // The cases are a Wednesday at 00:00:01, the week's last millisecond and its first, so an
    // error of one at either boundary shows up.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.at);
        ZevLoadTimeResp t;
        StampGiftWeek(t, c.at);
        for (auto [start, end] :
             {std::pair{t.payGiftStartTime, t.payGiftEndTime}, std::pair{t.lookForGiftStartTime, t.lookForGiftEndTime},
              std::pair{t.huntSoulGiftStartTime, t.huntSoulGiftEndTime},
              std::pair{t.payDayGiftStartTime, t.payDayGiftEndTime},
              std::pair{t.dailyPayGiftStartTime, t.dailyPayGiftEndTime},
              std::pair{t.spendGoldGiftStartTime, t.spendGoldGiftEndTime},
              std::pair{t.secretStoreStartTime, t.secretStoreEndTime}})
        {
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, c.left);
        }
    }
}
} // namespace
} // namespace zev::devserver
