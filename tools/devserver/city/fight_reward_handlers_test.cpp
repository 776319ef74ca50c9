/*
 * Exercises the strength rewards through the handler table against a stored player: granting once,
 * refusing with a status, listing in the main data and finishing the last step. Each test first
 * stores generals with chosen fights, then claims steps by their threshold and reads the reply.
 */
#include "devserver/city/fight_reward_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"

#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
class FightRewardHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterFightRewardHandlers(table);
    }
    // Replaces the stored generals instead of adding to them, so the team fight depends only on
    // the numbers given. The running index gives each general a distinct name.
    void Fights(std::vector<int32_t> fights)
    {
        Store(
            [&](PlayerState& s)
            {
                s.generals.clear();
                int n = 0;
                for (int32_t fight : fights)
                    s.generals.push_back({"wj_" + std::to_string(n++), 1, 1, 0, 1, fight});
            });
    }
    ZevGetFightRewardResp Claim(int32_t fight)
    {
        ZevGetFightRewardReq req;
        req.fight = fight;
        return Ask<ZevGetFightRewardResp>("GetFightReward", req);
    }
};
} // namespace

TEST_F(FightRewardHandlersTest, AStepIsGrantedOnceWhenTheFiveStrongestReachItAndItsGoldIsKept)
{
    // 300 + 250 + 200 + 150 + 100; the sixth (90) does not count.
    Fights({100, 300, 90, 200, 250, 150});
    // The five strongest sum to exactly 1000, which also shows that reaching the threshold is
    // enough.
    const auto granted = Claim(1000);
    EXPECT_EQ(granted.status, 0);
    ASSERT_TRUE(granted.item);
    EXPECT_TRUE(granted.item->received);
    EXPECT_EQ(granted.item->leaveCount, 0);
    ASSERT_EQ(granted.item->rewardItemList.Count(), 1u);
    EXPECT_EQ(granted.item->rewardItemList[0]->itemName.str(), "gold");
    EXPECT_EQ(granted.playerInfo->gold, 50);
    EXPECT_FALSE(granted.allReceived);

    const auto again = Claim(1000);
    EXPECT_EQ(again.status, FightRewardClaimed);
    // Still 50: the refused second claim paid nothing.
    EXPECT_EQ(again.playerInfo->gold, 50);
    EXPECT_TRUE(again.item->received);
}

TEST_F(FightRewardHandlersTest, AnUnknownStepOrATeamBelowItIsRefusedWithItsStatus)
{
    Fights({100, 200});
    // 100 + 200 = 300, below the lowest step.
    const auto weak = Claim(1000);
    EXPECT_EQ(weak.status, FightRewardTooWeak);
    ASSERT_TRUE(weak.item);
    EXPECT_FALSE(weak.item->received);
    EXPECT_EQ(weak.playerInfo->gold, 0);
    const auto unknown = Claim(1234);
    EXPECT_EQ(unknown.status, FightRewardNoSuchStep);
    EXPECT_FALSE(unknown.item);
}

TEST_F(FightRewardHandlersTest, TheMainDataListsEveryStepWithItsStoredClaim)
{
    // The fixture registers only the reward handlers, and "syncMainInfo" needs these as well.
    RegisterMainDataHandlers(table);
    Fights({6000});
    ASSERT_EQ(Claim(1000).status, 0);
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.fightRewardResp);
    std::vector<std::pair<int32_t, bool>> steps;
    for (const auto& item : main.fightRewardResp->items)
        steps.emplace_back(item->needFight, item->received);
    // A fight of 6000 would also meet the 5000 step, yet it stays unreceived because only 1000 was
    // claimed.
    EXPECT_EQ(steps, (std::vector<std::pair<int32_t, bool>>{{1000, true}, {5000, false}, {20000, false}}));
    EXPECT_FALSE(main.fightRewardResp->allReceived);
}

TEST_F(FightRewardHandlersTest, TheLastStepTakenMarksAllReceived)
{
    // One general is enough here: 20000 meets all three thresholds.
    Fights({20000});
    EXPECT_FALSE(Claim(1000).allReceived);
    EXPECT_FALSE(Claim(5000).allReceived);
    const auto last = Claim(20000);
    EXPECT_EQ(last.status, 0);
    EXPECT_TRUE(last.allReceived);
    // Gold is 50 + 0 + 200 and silver 0 + 20000 + 50000, so the claims add up across requests.
    EXPECT_EQ(last.playerInfo->gold, 250);
    EXPECT_EQ(last.playerInfo->silver, 70000);
}
} // namespace zev::devserver
