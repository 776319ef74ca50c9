/*
 * Tests the list call and the claim call by planting a reward list in the pay cache and keeping a
 * second handle to part of it. The list test looks through that handle to see that sorting changed
 * the shared list and sent nothing. The claim test answers the request with a reply that has every
 * foldable part filled and then checks each cache in turn.
 */
#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/modes/fight_reward_api.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Builds one reward step. Its leaveCount agrees with the flag: 1 while the step is open, 0 once it
// is taken.
Ref<ZevFightRewardItem> Step(int32_t needFight, bool received)
{
    auto item = MakeRef<ZevFightRewardItem>();
    item->needFight = needFight;
    item->received = received;
    item->leaveCount = received ? 0 : 1;
    return item;
}

class FightRewardApiTest : public FacadeTest
{
};
} // namespace

TEST_F(FightRewardApiTest, TheCachedListIsSortedInPlaceUnclaimedFirstThenByRisingStepWithoutARequest)
{
    auto cached = MakeRef<ZevFightRewardResp>();
    // The order is mixed so that both sort keys are needed: by needFight alone 500 would come
    // first, and by the received flag alone 5000 would stay ahead of 3000.
    for (auto step : {Step(5000, false), Step(1000, true), Step(3000, false), Step(500, true)})
        cached->items.Add(step);
    FacadeState(*wrapper).payCache->fightRewardResp = cached;
    // A second handle to the same list, taken before the sort. Reading the order through it, and
    // not through the callback's argument, shows that the list was sorted in place and not
    // replaced by a sorted copy.
    const auto held = cached->items;
    Ref<ZevFightRewardResp> got;
    ZevInitFightReward(
        *wrapper, [&](const Ref<ZevFightRewardResp>& resp) { got = resp; }, nullptr);
    EXPECT_EQ(got, cached);
    std::vector<std::string> order;
    // An x marks a taken step, so one string comparison covers both the order and the flags.
    for (const auto& item : held)
        order.push_back(std::to_string(item->needFight) + (item->received ? "x" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"3000", "5000", "500x", "1000x"}));
    EXPECT_TRUE(server->sent.empty());

    FacadeState(*wrapper).payCache->fightRewardResp = nullptr;
    ZevInitFightReward(
        *wrapper, [&](const Ref<ZevFightRewardResp>& resp) { got = resp; }, nullptr);
    ASSERT_TRUE(got); // before the main data: an empty list, never none
    EXPECT_EQ(got->items.Count(), 0u);
}

TEST_F(FightRewardApiTest, AClaimFoldsTheStepPlayerGeneralsAndItemsThenPassesTheStatus)
{
    auto cached = MakeRef<ZevFightRewardResp>();
    // Kept as a handle so the test can later tell an update of this very object from its
    // replacement in the list.
    const auto step = Step(1000, false);
    cached->items.Add(step);
    FacadeState(*wrapper).payCache->fightRewardResp = cached;
    std::vector<int32_t> statuses;
    ZevGetFightReward(
        *wrapper, 1000, [&](int32_t status) { statuses.push_back(status); }, nullptr);
    auto sent = server->Open("GetFightReward");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ZevGetFightRewardReq*>(sent->message.get())->fight, 1000);
    EXPECT_TRUE(sent->showLoading);
    EXPECT_TRUE(sent->retry);

    auto reply = MakeRef<ZevGetFightRewardResp>();
    // A separate object with the same needFight of 1000, as a decoded reply would bring. The
    // reply's status is left at its default, which the test expects to hear as 0.
    reply->item = Step(1000, true);
    reply->allReceived = true;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->gold = 77;
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_gift");
    general->isWuJiang = true;
    reply->infos.Add(general);
    auto stack = MakeRef<ZevPackageItemInfo>();
    stack->itemId = Text("box_a");
    stack->count = 3;
    reply->packageItems.Add(stack);
    server->Reply<ZevGetFightRewardResp>("GetFightReward", reply);

    EXPECT_EQ(statuses, (std::vector<int32_t>{0}));
    EXPECT_TRUE(step->received); // the cached step itself took the reply's
    // Still one entry: the reply's step was merged into the held one and not appended beside it.
    EXPECT_EQ(cached->items.Count(), 1u);
    EXPECT_TRUE(cached->allReceived);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 77);
    EXPECT_TRUE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("wujiang_gift")));
    // Read through the inventory call, so the test covers what a screen would see and not just the
    // stored stack.
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("box_a")), 3);
}
} // namespace zev::testing
