/*
 * Checks the gift claims and cache reads through a fake server and the facade's own state. Each
 * test puts hand-built replies into the pay cache, calls one function on the wrapper, then
 * compares the cached objects with the expected result. Claims need a further step: the request
 * stays open until the test answers it by name, and only then are the cache changes visible. The
 * expectations rely on shared references, so an item built in the test shows what the code did to
 * it.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/reward_order.h"
#include "api/shop/pay_gifts_api.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"

#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
Ref<ZevVIPLevelGiftItem> VipGift(int32_t status, int32_t level)
{
    auto item = MakeRef<ZevVIPLevelGiftItem>();
    item->status = status;
    item->vipLevel = level;
    return item;
}

std::vector<std::pair<int32_t, int32_t>> Order(const List<Ref<ZevVIPLevelGiftItem>>& items)
{
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& i : items)
        got.emplace_back(i->status, i->vipLevel);
    return got;
}

class PayGiftsTest : public FacadeTest
{
};

TEST_F(PayGiftsTest, RewardListsComeClaimableThenUnreachedThenReceivedThenTheRestEachByKey)
{
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // In the second case statuses 5 and 3 form one last group in which only the level counts, so
    // (5, 1) comes before (3, 2) although 3 is the smaller status.
    const struct
    {
        Pairs in;
        Pairs out;
    } cases[] = {
        {{{2, 4}, {0, 3}, {1, 2}, {1, 1}}, {{1, 1}, {1, 2}, {0, 3}, {2, 4}}},
        // Statuses beyond 0 to 2 go after the received ones; an order that ranks them by key alone has cycles.
        {{{5, 1}, {2, 3}, {0, 9}, {5, 0}, {1, 7}, {3, 2}}, {{1, 7}, {0, 9}, {2, 3}, {5, 0}, {5, 1}, {3, 2}}},
    };
    for (const auto& c : cases)
    {
        auto gifts = MakeRef<ZevVIPLevelGiftResp>();
        for (const auto& [status, level] : c.in)
            gifts->items.Add(VipGift(status, level));
        FacadeState(*wrapper).payCache->vipLevelGiftResp = gifts;
        const auto sorted = ZevGetVIPLevelGiftItems(*wrapper);
        EXPECT_TRUE(sorted.SameAs(gifts->items)); // in place
        EXPECT_EQ(Order(sorted), c.out);
    }
}

TEST_F(PayGiftsTest, SpentGoldIsEveryGiftsProgressAndMakesAReachedGiftClaimable)
{
    FacadeState(*wrapper).playerInfo = MakeRef<ZevPlayerInfo>();
    FacadeState(*wrapper).playerInfo->todaySpendGold = 300;
    auto state = MakeRef<ZevSpendGoldGiftResp>();
    // The three gifts cover the three outcomes for 300 gold spent: a target of 300 is met exactly
    // and turns claimable, 500 is not met and stays 0, and the received gift stays 2 although its
    // target of 100 is met.
    const int32_t statuses[] = {0, 0, 2};
    const int32_t needs[] = {300, 500, 100};
    for (int i = 0; i < 3; ++i)
    {
        auto gift = MakeRef<ZevHuoDongGift>();
        gift->ReceivedStatus = statuses[i];
        gift->needCount = needs[i];
        state->huoDongGifts.Add(gift);
    }
    FacadeState(*wrapper).payCache->spendgoldGiftResp = state;
    Ref<ZevSpendGoldGiftResp> got;
    ZevSpendGoldGift(*wrapper, [&](const Ref<ZevSpendGoldGiftResp>& s) { got = s; });
    ASSERT_EQ(got, state);
    // The read is answered from the cache, so no request may reach the server.
    EXPECT_EQ(server->sent.size(), 0u);
    std::vector<std::pair<int32_t, int32_t>> progress;
    for (const auto& g : state->huoDongGifts)
        progress.emplace_back(g->count, g->ReceivedStatus);
    EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{300, 1}, {300, 0}, {300, 2}}));
}

TEST_F(PayGiftsTest, ActivityClaimsSendTheCachedActivityAndThePayDayTotalTouchesOnlyTheTotal)
{
    auto payDay = MakeRef<ZevPayDayGiftResp>();
    payDay->activityID = 77;
    auto entry = MakeRef<ZevHuoDongGift>();
    // The list entry has the same id as the claimed gift. A merge into the list would therefore
    // hit it, and its status staying 0 shows that only the total was touched.
    entry->id = 5;
    payDay->huoDongGifts.Add(entry);
    payDay->totalGift = MakeRef<ZevHuoDongGift>();
    FacadeState(*wrapper).payCache->payDayGiftResp = payDay;
    bool claimed = false;
    ZevGetPayDayGift(
        *wrapper, 5, true, [&](bool ok) { claimed = ok; }, nullptr);
    auto sent = server->Open("GetPayDayGift");
    ASSERT_TRUE(sent);
    // The cast is unchecked, so the type named here must be the request type the claim really
    // sends.
    const auto& req = *std::static_pointer_cast<const ZevGetHuoDongGiftReq>(sent->message);
    EXPECT_EQ(req.activityID, 77);
    EXPECT_EQ(req.giftID, 5);
    auto reply = MakeRef<ZevGetHuoDongGiftResp>();
    reply->success = true;
    reply->gift = MakeRef<ZevHuoDongGift>();
    reply->gift->id = 5;
    reply->gift->ReceivedStatus = 2;
    server->Reply<ZevGetHuoDongGiftResp>("GetPayDayGift", reply);
    EXPECT_TRUE(claimed);
    EXPECT_EQ(payDay->totalGift->ReceivedStatus, 2);
    EXPECT_EQ(entry->ReceivedStatus, 0);
}

TEST_F(PayGiftsTest, TheGrowthFundHandedInBecomesTheCurrentFundAndItsLevelsAreSorted)
{
    // Both funds have the id "fund_a", so keeping the cached fund whenever the ids match would
    // leave one row instead of three.
    auto first = MakeRef<ZevGrowthFundResp>();
    first->id = Text("fund_a");
    first->levelItems.Add(MakeRef<ZevGrowthFundLevelItem>());
    auto current = MakeRef<ZevGrowthFundResp>();
    current->id = Text("fund_a");
    // The levels are chosen so that status decides: claimable 30 comes first, unreached 20 next
    // and received 10 last, the reverse of an order by level alone.
    for (const auto& [status, level] : std::vector<std::pair<int32_t, int32_t>>{{2, 10}, {1, 30}, {0, 20}})
    {
        auto item = MakeRef<ZevGrowthFundLevelItem>();
        item->status = status;
        item->level = level;
        current->levelItems.Add(item);
    }
    // A later panel's copy replaces the earlier one's: its rows are the ones shown.
    EXPECT_EQ(ZevGetGrowthFundItems(*wrapper, first).Count(), 1u);
    const auto levels = ZevGetGrowthFundItems(*wrapper, current);
    EXPECT_EQ(FacadeState(*wrapper).payCache->growthFundResp, current);
    std::vector<int32_t> got;
    for (const auto& l : levels)
        got.push_back(l->level);
    EXPECT_EQ(got, (std::vector<int32_t>{30, 20, 10}));
    // Without a fund the current one answers.
    EXPECT_EQ(ZevGetGrowthFundItems(*wrapper, nullptr).Count(), 3u);
}

TEST_F(PayGiftsTest, ASmallDailyPayClaimMarksItsItemOnlyOnSuccess)
{
    auto state = MakeRef<ZevDayPayLittleResp>();
    auto item = MakeRef<ZevDayPayLittleItem>();
    item->id = 4;
    item->status = 1;
    state->items.Add(item);
    FacadeState(*wrapper).payCache->dayPayLittleResp = state;
    // The failing reply comes first, while the item is still 1. After a success it would already
    // be 2, and a wrong change on failure would not show.
    for (const bool success : {false, true})
    {
        // Both callbacks are null, so this also covers a claim without a listener: the item must
        // still be marked.
        ZevGetDayPayLittleReward(*wrapper, 4, nullptr, nullptr);
        auto reply = MakeRef<DayPayLittleRewardResp>();
        reply->success = success;
        server->Reply<DayPayLittleRewardResp>("chaoZhiGiftReward", reply);
        EXPECT_EQ(item->status, success ? 2 : 1);
    }
}
} // namespace
} // namespace zev::testing
