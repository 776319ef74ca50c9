/*
 * Fills a PlayerState's records by hand and checks the answers about purchase steps, stage rewards
 * and VIP rows. The fixture seeds a player at VIP 2 and level 20 with steps of two kinds and
 * records toasts as strings, while the plain tests build their own state. Steps come from one
 * builder, so the expected counts and gold sums can be traced from its literals. The toast hook is
 * global, which is why the fixture removes it after a test.
 */
#include "gamedata/state/player_state.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The five integers share one type, so a swapped pair still compiles. Step(1, 2, 20, 0, 30) is
// kind 1, count 2, 20 gold, VIP level 0, player level 30.
Ref<BuyCountLimit> Step(int32_t type, int32_t buyCount, int32_t needGold, int32_t needVipLevel, int32_t needLevel)
{
    auto s = MakeRef<BuyCountLimit>();
    s->type = type;
    s->buyCount = buyCount;
    s->needGold = needGold;
    s->needVipLevel = needVipLevel;
    s->needLevel = needLevel;
    return s;
}

class SysInfoRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // VIP 2 lies between the steps' VIP levels 0 and 5, and level 20 lies below the 30 asked
        // by the second step, so both limits have a passing and a failing row.
        state.playerInfo->VipLevel = 2;
        state.playerInfo->Level = 20;
        // Kind 1: counts 1, 2 and 3 at VIP 0, 0 and 5; kind 2 elsewhere.
        state.sysInfo->buyCountLimit = List<Ref<BuyCountLimit>>{Step(1, 1, 10, 0, 0), Step(1, 2, 20, 0, 30),
                                                                Step(1, 3, 40, 5, 0), Step(2, 9, 99, 0, 0)};
        // std::to_string prints a float with six decimals, which is why the expected toast ends in
        // "2.000000/0.500000".
        StateHooks::showFloat = [this](const Text& hint, float moveTime, float waitTime)
        { toasts.push_back(hint.str() + "/" + std::to_string(moveTime) + "/" + std::to_string(waitTime)); };
    }
    // The hook's lambda holds this; left installed it would write to the toasts of a fixture that
    // is gone.
    void TearDown() override { StateHooks::Clear(); }

    PlayerState state;
    std::vector<std::string> toasts;
};

TEST_F(SysInfoRulesTest, PurchaseStepsCountOnlyTheRowsThatAllowTheCountAtThePlayerVip)
{
    EXPECT_EQ(GetTodayCanBuyCount(state, 1, 2), 1); // count 1 is below 2, count 3 needs VIP 5
    EXPECT_EQ(GetTodayBuyCountMaxNeedGold(state, 1, 2), 20);
    // Steps 1 and 2 both reach count 1 at VIP 2, so their gold adds up to 10 + 20 = 30.
    EXPECT_EQ(GetTodayCanBuyCount(state, 1, 1), 2);
    EXPECT_EQ(GetTodayBuyCountMaxNeedGold(state, 1, 1), 30);
    // Kind 1 ends at count 3. The count 9 of kind 2 must not be mixed in, or this would be false.
    EXPECT_TRUE(IsTodayBuyAllCount(state, 1, 4));
    EXPECT_FALSE(IsTodayBuyAllCount(state, 1, 3)); // VIP plays no part
    EXPECT_EQ(GetTodayBuyCountOnceGold(state, 1, 2), 20);
    EXPECT_EQ(GetTodayBuyCountOnceGold(state, 1, 3), 0); // VIP 5 not reached
    EXPECT_EQ(GetTodayBuyCountOnceGold(state, 3, 1), 0);
}

TEST(BuyCountLimitRows, TheThreeRowTestsAtTheirBoundaries)
{
    const BuyCountLimit row = *Step(1, 2, 20, 3, 10);
    const struct
    {
        int32_t n;
        int32_t vip;
        // For this row `forCount` holds up to count 2 and `once` at exactly 2, both from VIP 3 on.
        // `level` holds at 2 whatever the VIP level, and needLevel 10 plays no part in it.
        bool forCount, once, level;
    } cases[] = {
        {1, 3, true, false, false}, {2, 3, true, true, true},   {3, 3, false, false, false},
        {2, 2, false, false, true}, {2, 9, true, true, true},   {1, 2, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.n) + " at VIP " + std::to_string(c.vip));
        EXPECT_EQ(row.IsAdatpeForBuyCount(c.n, c.vip), c.forCount);
        EXPECT_EQ(row.IsAdatpeOnceBuyCount(c.n, c.vip), c.once);
        EXPECT_EQ(row.CheckLevelEnough(c.n), c.level);
    }
}

TEST(BuyCountLimitRows, RowsZeroToTwoLeaveTwoPurchasesAfterTheFirst)
{
    PlayerState state;
    state.playerInfo->VipLevel = 4;
    state.sysInfo->buyCountLimit =
        List<Ref<BuyCountLimit>>{Step(7, 0, 10, 0, 0), Step(7, 1, 20, 1, 0), Step(7, 2, 40, 4, 0)};
    // Asking with 1 leaves out the step of count 0, so two steps remain and cost 20 + 40 = 60.
    EXPECT_EQ(GetTodayCanBuyCount(state, 7, 1), 2);
    EXPECT_EQ(GetTodayBuyCountMaxNeedGold(state, 7, 1), 60);
    EXPECT_EQ(GetTodayBuyCountOnceGold(state, 7, 1), 20);
    EXPECT_FALSE(IsTodayBuyAllCount(state, 7, 1));
    // 3 lies above the highest count, 2, so no step is left to count or to price.
    EXPECT_EQ(GetTodayCanBuyCount(state, 7, 3), 0);
    EXPECT_EQ(GetTodayBuyCountMaxNeedGold(state, 7, 3), 0);
    EXPECT_TRUE(IsTodayBuyAllCount(state, 7, 3));
    // Below the last row's VIP level that row neither counts nor prices, though the day is not used up.
    state.playerInfo->VipLevel = 3;
    EXPECT_EQ(GetTodayCanBuyCount(state, 7, 1), 1);
    EXPECT_EQ(GetTodayBuyCountMaxNeedGold(state, 7, 1), 20);
    EXPECT_EQ(GetTodayBuyCountOnceGold(state, 7, 2), 0);
    EXPECT_FALSE(IsTodayBuyAllCount(state, 7, 2));
}

TEST_F(SysInfoRulesTest, TheLevelLimitToastsOnlyForAStepThePlayerLevelMisses)
{
    EXPECT_TRUE(CheckBuyCountLevelLimit(state, 1, 1));
    EXPECT_FALSE(CheckBuyCountLevelLimit(state, 1, 7)); // no such step: no toast
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(CheckBuyCountLevelLimit(state, 1, 2)); // needs level 30
    // No language is loaded here, so the toast shows the localization key itself.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Descendant_levelNotEnough/2.000000/0.500000"}));
}

TEST_F(SysInfoRulesTest, TheNextPassRewardIsTheListedOneOfTheNextStage)
{
    const auto reward = [](int32_t levelId)
    {
        auto r = MakeRef<ZevPassReward>();
        r->levelId = levelId;
        return r;
    };
    const auto five = reward(5);
    // Two rewards name stage 5 as separate objects; the comparison with `five` pins that the first
    // in the list is returned.
    state.sysInfo->passRewards = List<Ref<ZevPassReward>>{reward(3), five, reward(5)};
    state.ZevNextPassRewardLevelId = 5;
    // No reward for stage 8 is listed, and having none for the next stage is what counts as all
    // received.
    state.ZevNextHardPassRewardLevelId = 8;
    EXPECT_EQ(NextPassReward(state), five);
    EXPECT_FALSE(PassRewardAllReceived(state));
    EXPECT_EQ(NextHardPassReward(state), nullptr);
    EXPECT_TRUE(PassHardRewardAllReceived(state));
}

TEST_F(SysInfoRulesTest, VipRowsFollowThePlayerVipLevel)
{
    auto row = MakeRef<ZevVIPLevelInfo>();
    row->vip = 2;
    auto other = MakeRef<ZevVIPLevelInfo>();
    other->vip = 1;
    // The matching row stands second and its index differs from its VIP level, so a lookup by
    // position would fail here.
    state.sysInfo->vipLevelInfos = List<Ref<ZevVIPLevelInfo>>{other, row};
    auto counts = MakeRef<ZevBuyCount>();
    counts->vip = 2;
    state.sysInfo->buyCountList = List<Ref<ZevBuyCount>>{counts};
    EXPECT_EQ(CurrentVIPLevelInfo(state), row);
    EXPECT_EQ(CurrentVIPBuyCount(state), counts);
    // The match is exact: VIP 3 does not fall back to the row of VIP 2.
    state.playerInfo->VipLevel = 3;
    EXPECT_EQ(CurrentVIPLevelInfo(state), nullptr);
    EXPECT_EQ(CurrentVIPBuyCount(state), nullptr);
}

TEST(SysInfoDefaultsTest, BeforeTheFirstMainDataEveryStageMemberIsMinusOneAndAnswersAreEmpty)
{
    const PlayerState state;
    const ZevSysInfo& info = *state.sysInfo;
    const int32_t stages[] = {info.pveLevelId,
                              info.equipupLevelId,
                              info.weaponupLevelId,
                              info.unlockLiezhuanLevelId,
                              info.starupLevelId,
                              info.unlockPvpLadderLevelId,
                              info.unlockLilianLevelId,
                              info.skillupLevelId,
                              info.levelupLevelId,
                              info.cashcowLevelId,
                              info.lookForLevelId,
                              info.wujiangDetailLevelId,
                              info.huodongLevelId,
                              info.zhaoxiangLevelId,
                              info.dailyTaskLevelId,
                              info.otherLevelId,
                              info.unlockFightSoulLevelId,
                              info.unLockQunXiongLevelId,
                              info.unlockMoWangLevelId,
                              info.unlockXianRenLevelId,
                              info.unlockRankLevelId,
                              info.unLockHuBaoLevelId,
                              info.unlockTongTianLevelId,
                              info.unlockWangZheLevelId,
                              info.unlockJiangliLevelId,
                              info.unlockKillLevelId,
                              info.unlockExploreLevelId,
                              info.unlockJTLevelId,
                              info.unlockSwornLevelId};
    for (const int32_t s : stages)
        EXPECT_EQ(s, -1);
    // The horse stage is the exception and starts at 0 instead of -1.
    EXPECT_EQ(info.unlockHorseLevelId, 0);
    EXPECT_EQ(info.passRewards.Count(), 0u);
    EXPECT_EQ(NextPassReward(state), nullptr);
    EXPECT_EQ(CurrentVIPBuyCount(state), nullptr);
    EXPECT_EQ(GetTodayCanBuyCount(state, 1, 1), 0);
    EXPECT_FALSE(CheckBuyCountLevelLimit(state, 1, 1));
}
} // namespace
} // namespace zev
