/*
 * Claims three times against a clock the test moves by hand and checks the success flag and the
 * soul total after each claim. The fixture's now stands for the request time, so no real time has
 * to pass.
 */
#include "devserver/city/reward_wujiang_handlers.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
constexpr int64_t DayMs = 24LL * 3600 * 1000;

class RewardWuJiangHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        // Starting an hour into day 20000 leaves room for a second claim on the same day: 01:00
        // plus 22 hours is 23:00, and two more hours cross midnight.
        now = 20000 * DayMs + 3600 * 1000; // 01:00 of a server day
        RegisterRewardWuJiangHandlers(table);
    }
    ZevRewardWuJiangResp Claim() { return Ask<ZevRewardWuJiangResp>("RewardWuJiang", ServerAccept{}); }
};
} // namespace

TEST_F(RewardWuJiangHandlersTest, SoulsComeOncePerServerDay)
{
    const ZevRewardWuJiangResp first = Claim();
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.rewardWuJiangStatus, 1);
    ASSERT_TRUE(first.info);
    EXPECT_EQ(first.info->name, Text(RewardWuJiangRules::General));
    EXPECT_EQ(first.info->soulCount, RewardWuJiangRules::DailySouls);

    now += 22 * 3600 * 1000; // 23:00, the same day
    const ZevRewardWuJiangResp again = Claim();
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.rewardWuJiangStatus, 1);
    ASSERT_TRUE(again.info);
    // The refused claim still reports the stored total, unchanged.
    EXPECT_EQ(again.info->soulCount, RewardWuJiangRules::DailySouls);

    now += 2 * 3600 * 1000; // 01:00 the next day
    const ZevRewardWuJiangResp next = Claim();
    EXPECT_TRUE(next.success);
    ASSERT_TRUE(next.info);
    // Twice the daily amount shows that the souls add up across days and that the refused claim
    // added none.
    EXPECT_EQ(next.info->soulCount, 2 * RewardWuJiangRules::DailySouls);
}
} // namespace zev::devserver
