// The reward centre's fight-power rewards claimed through the facade from the development server.
#include "api/modes/fight_reward_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/city/fight_reward_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "gamedata/state/zev_pay_cache.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace zev
{
namespace
{
// Starts a player with three generals and claims fight rewards from the loopback server. Claim
// sends one request and runs the loop until the status arrives. The test then checks the statuses,
// the cached step and the gold, and repeats the check on the step after a clear and a fresh load.
class FightRewardLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("fight-reward-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000},
                              {"wujiang_zhangfei", 8, 2, 0, 1, 2500},
                              {"wujiang_zhaoyun", 9, 3, 0, 1, 2800}};
                      });
        ASSERT_TRUE(ConnectAndLogin("sun-quan"));
        ASSERT_TRUE(LoadMain());
    }
    std::optional<int32_t> Claim(int32_t fight)
    {
        // Empty means no reply yet, which keeps it apart from status 0, a granted claim. After a
        // timeout the empty value equals no status, so the caller's comparison fails too.
        std::optional<int32_t> status;
        ZevGetFightReward(
            *wrapper, fight, [&](int32_t s) { status = s; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return status.has_value(); }));
        return status;
    }
};
} // namespace

TEST_F(FightRewardLoopbackTest, TheMainDatasStepIsClaimedOnceItsGoldArrivesAndAStepTooHighIsRefused)
{
    Ref<ZevFightRewardResp> list;
    ZevInitFightReward(
        *wrapper, [&](const Ref<ZevFightRewardResp>& r) { list = r; }, nullptr);
    // The loop is not run before this check, so the callback has to fire inside
    // ZevInitFightReward, from data LoadMain already brought.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.Count(), 3u); // every step the server offers
    // A shared reference, not a copy: Claim changes this same object, which is how the later check
    // sees received flip.
    const Ref<ZevFightRewardItem> step = list->items[0];
    EXPECT_EQ(step->needFight, 1000);
    EXPECT_FALSE(step->received);
    const int32_t goldBefore = wrapper->ZevPlayerInfo()->gold;

    EXPECT_EQ(Claim(1000), 0);
    EXPECT_TRUE(step->received); // the cached step took the reply's
    ASSERT_EQ(step->rewardItemList.Count(), 1u);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 50);

    EXPECT_EQ(Claim(1000), devserver::FightRewardClaimed);
    EXPECT_EQ(Claim(20000), devserver::FightRewardTooWeak);
    // The same sum as after the first claim: neither refusal paid again or took gold away.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, goldBefore + 50);

    // A later start reads the claim from the main data: the step stays received.
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    Ref<ZevFightRewardResp> reloaded;
    ZevInitFightReward(
        *wrapper, [&](const Ref<ZevFightRewardResp>& r) { reloaded = r; }, nullptr);
    // The null test comes first, so Count is not called when no list came.
    ASSERT_TRUE(reloaded && reloaded->items.Count() == 3u);
    for (const auto& item : reloaded->items)
        EXPECT_EQ(item->received, item->needFight == 1000) << item->needFight;
}
} // namespace zev
