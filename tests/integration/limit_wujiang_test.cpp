// The limited-general event and the tavern against the development server over loopback: a ten-draw pays
// its gold, brings the featured general into the facade's cache and reaches the first box, which opens
// once; a tavern talk uses a chat.
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/city/limit_wujiang_handlers.h"
#include "devserver/city/tavern_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "gamedata/state/event_caches.h"
#include "loopback_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
namespace Limits = devserver::LimitRules;

// Fixture for requests that need no window: the tests call the API functions and read the
// wrapper's cache. SetUp already logs in, so each test starts with granted goods and loaded main
// data.
class LimitWuJiangLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("limit-device", {},
                      [](devserver::DevServer& s)
                      {
                          // The one granted general matters to both tests: the tavern talk needs
                          // an owned visitor, and the draw needs the featured general to be still
                          // missing.
                          RegisterGrant(s, {{"wujiang_zhaoyun", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.gold = 3000; });
                      });
        ASSERT_TRUE(ConnectAndLogin("lv-bu"));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
    }
    // Asks for the event's state and waits for it. ASSERT macros cannot be used in a function that
    // returns a value, so a missing answer is noted with EXPECT and returned as null for the
    // caller to check.
    Ref<ZevLimitWuJiangResp> Init()
    {
        Ref<ZevLimitWuJiangResp> state;
        ZevInitLimitWuJiang(
            *wrapper, [&](const Ref<ZevLimitWuJiangResp>& s) { state = s; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return state != nullptr; }));
        return state;
    }
};

TEST_F(LimitWuJiangLoopbackTest, ATenDrawBringsTheFeaturedGeneralAndReachesTheFirstBoxWhichOpensOnce)
{
    EXPECT_TRUE(wrapper->ZevShowLimitWuJiangActivity()) << "the main data reports the weekly event open";
    const Ref<ZevLimitWuJiangResp> state = Init();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->limitWuJiangCount, 0);
    ASSERT_EQ(state->rewards.Count(), 6u);
    // Not owned beforehand, so finding the general after the draw proves that the draw brought
    // him.
    EXPECT_FALSE(ZevIsWuJiang(*wrapper, Text(Limits::Featured)));

    Ref<ZevStartLimitWuJiangResp> drawn;
    // Passing false asks for the ten-draw, as the ten reward items and the price checked below
    // show.
    ZevStartLimitWuJiang(
        *wrapper, false, [&](const Ref<ZevStartLimitWuJiangResp>& r) { drawn = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return drawn != nullptr; }));
    ASSERT_TRUE(drawn->success);
    EXPECT_EQ(drawn->rewardItems.Count(), 10u);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 3000 - Limits::TenGold);
    EXPECT_TRUE(ZevIsWuJiang(*wrapper, Text(Limits::Featured)));
    // The reference is held through the claim, whose result is then looked for in this very
    // object.
    const Ref<ZevLimitWuJiangResp> cached = wrapper->State().limitWuJiangCache->resp;
    EXPECT_EQ(cached->limitWuJiangCount, 10 * Limits::PointsPerDraw);
    EXPECT_EQ(cached->myRank, 1);
    ASSERT_EQ(cached->rewards.Count(), 6u);
    // A box's status goes from 0, not reached, to 1, ready to open, and to 2 once claimed. The ten
    // draws reach the first box but not the second.
    EXPECT_EQ(cached->rewards[0]->status, 1);
    EXPECT_EQ(cached->rewards[1]->status, 0);

    // Read after the draw, so that silver the draw may have brought is not counted as the box's
    // reward.
    const int64_t silver = wrapper->ZevPlayerInfo()->silver;
    Ref<ZevRewardLimitWuJiangResp> claimed;
    ZevRewardLimitWuJiang(
        *wrapper, Limits::Boxes[0], [&](const Ref<ZevRewardLimitWuJiangResp>& r) { claimed = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return claimed != nullptr; }));
    ASSERT_TRUE(claimed->success);
    EXPECT_EQ(cached->rewards[0]->status, 2) << "the cached box is the claimed one";
    // The box's points are widened to 64 bits before multiplying, to match the type of the silver
    // count.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silver + int64_t{Limits::Boxes[0]} * Limits::SilverPerBoxPoint);

    // The second claim is answered but refused, and the silver must stand exactly where the first
    // claim left it.
    Ref<ZevRewardLimitWuJiangResp> again;
    ZevRewardLimitWuJiang(
        *wrapper, Limits::Boxes[0], [&](const Ref<ZevRewardLimitWuJiangResp>& r) { again = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return again != nullptr; }));
    EXPECT_FALSE(again->success);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silver + int64_t{Limits::Boxes[0]} * Limits::SilverPerBoxPoint);
}

TEST_F(LimitWuJiangLoopbackTest, ATavernTalkWithAnOwnedGeneralUsesAChat)
{
    Ref<ZevTavernInviteResp> tavern;
    ZevInitTavernInvite(
        *wrapper, [&](const Ref<ZevTavernInviteResp>& s) { tavern = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return tavern != nullptr; }));
    ASSERT_EQ(tavern->items.Count(), 4u);
    // The first visitor is chosen because his detail is filled in, which the next check ties to
    // the player owning him.
    const Ref<TavernItem> visitor = tavern->items[0];
    ASSERT_TRUE(visitor->detail) << "the player has this general";

    Ref<ZevRewardTavernResp> talked;
    ZevTavernTalk(
        *wrapper, visitor, [&](const Ref<ZevRewardTavernResp>& r) { talked = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return talked != nullptr; }));
    ASSERT_TRUE(talked->success);
    ASSERT_TRUE(talked->tarvernResp);
    // The answer carries the whole tavern state, so the used chat shows in the remaining count and
    // the visitor's own mark at the same index 0.
    EXPECT_EQ(talked->tarvernResp->talkLeaveCount, devserver::TavernRules::TalkTotal - 1);
    EXPECT_TRUE(talked->tarvernResp->items[0]->status);
}
} // namespace
} // namespace zev
