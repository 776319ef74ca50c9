/*
 * Checks the time record against fixed moments around midnight, with no server or database, and
 * checks that NextReplies hands out a stored override once.
 */
#include "devserver/api/facade_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
TEST(FacadeHandlersTest, TheTimeRecordCountsDownToTheNextMidnight)
{
    PlayerState state;
    state.nickName = "Liu Bei";
    state.level = 12;
    const int64_t day = 24LL * 3600 * 1000;
    // One second into a day, exactly at midnight, and the last millisecond of a day. At midnight
    // the countdown must restart at a full day, not stand at 0; one millisecond earlier it must be
    // 1.
    const struct
    {
        int64_t now;
        int64_t refresh;
        int32_t dayTime;
    } cases[] = {
        {20000 * day + 1000, day - 1000, 1000},
        {20000 * day, day, 0},
        {20001 * day - 1, 1, static_cast<int32_t>(day - 1)},
    };
    for (const auto& c : cases)
    {
        const Ref<ZevLoadTimeResp> t = BuildTimeRecord(state, "100007", c.now);
        EXPECT_EQ(t->refreshTime, c.refresh);
        EXPECT_EQ(t->dayTime, c.dayTime);
        EXPECT_EQ(t->serverTime, c.now);
        ASSERT_TRUE(t->playerInfo);
        EXPECT_EQ(t->playerInfo->playerId, Text("100007"));
        EXPECT_EQ(t->playerInfo->Level, 12);
    }
}

TEST(FacadeHandlersTest, AnOverrideIsTakenOnceAndALaterOneReplacesIt)
{
    NextReplies next;
    ReplyOverride first;
    first.code = 930;
    next.Set("useItem", first);
    ReplyOverride second;
    second.code = 942;
    // Set for a name that already holds an override: code 930 is replaced and not queued, so the
    // Take below must give 942.
    next.Set("useItem", second);
    // A Take for another request name finds nothing and must leave the "useItem" override in
    // place.
    EXPECT_FALSE(next.Take("sellItem"));
    const auto taken = next.Take("useItem");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->code, 942);
    EXPECT_FALSE(next.Take("useItem"));
}
} // namespace
} // namespace zev::devserver
