/*
 * Checks the hunts through the request table with a settable clock and purse. Because the pools
 * are drawn in a fixed order, the tests can name the exact finds and work out gold, countdowns and
 * totals from the rule constants. They cover the free hunt, refusals for gold and for room, and
 * the main data built from the same stored records.
 */
#include "devserver/generals/hunt_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
namespace Hunt = HuntRules;

class HuntHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        // A fixed clock lets the countdowns be compared exactly; tests move it forward by hand.
        now = 1'000'000'000;
        RegisterHuntHandlers(table);
        SetGold(1000);
    }
    // Changes the purse directly in the store. The saved state is loaded first so that its other
    // fields survive the save; without one, a blank state is used.
    void SetGold(int32_t gold)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        PlayerState state;
        if (auto loaded = players.Load(*session.accountId, *zone))
            state = *loaded;
        state.nickName = "liubei";
        state.gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, *zone, state));
    }
    ZevHuntHorseResp Horse(int32_t count)
    {
        ZevHuntHorseReq req;
        req.count = count;
        return Ask<ZevHuntHorseResp>("DoHuntHorse", req);
    }
    ZevHuntSoulResp Soul(int32_t count)
    {
        ZevHuntSoulReq req;
        req.count = count;
        return Ask<ZevHuntSoulResp>("DoHuntSoul", req);
    }
    // Works for both hunt replies and keeps the order in which the items were drawn.
    template <class Reply> static std::vector<std::string> Names(const Reply& reply)
    {
        std::vector<std::string> names;
        for (const auto& item : reply.items)
            names.push_back(item->name.str());
        return names;
    }
};

TEST_F(HuntHandlersTest, TheFirstOneHuntIsFreeThenHuntsCostGoldAndTheFreeOneComesBackADayLater)
{
    // The first draw takes pool index 0. It costs nothing, starts the day's wait and leaves nine
    // hunts to the next best one.
    const auto free = Horse(1);
    ASSERT_EQ(free.type, Hunt::Success);
    EXPECT_EQ(free.playerInfo->gold, 1000);
    EXPECT_EQ(free.resp->nextFreeTime, Hunt::FreeEveryMs);
    EXPECT_EQ(free.resp->nextBest, Hunt::BestEvery - 1);
    EXPECT_EQ(Names(free), std::vector<std::string>{"forage_1"});

    const auto paid = Horse(1);
    ASSERT_EQ(paid.type, Hunt::Success);
    EXPECT_EQ(paid.playerInfo->gold, 1000 - Hunt::HorseMoney);
    EXPECT_EQ(Names(paid), std::vector<std::string>{"horse_green"});

    // Lands exactly on the stored free time, where the hunt must already count as free.
    now += Hunt::FreeEveryMs;
    const auto ten = Horse(10);
    ASSERT_EQ(ten.type, Hunt::Success);
    EXPECT_EQ(ten.playerInfo->gold, 1000 - Hunt::HorseMoney - Hunt::HorseTenMoney); // the ten-hunt is never free
    ASSERT_EQ(ten.items.Count(), 10u);
    // Two draws came before, so the hunt of ten starts at pool index 2.
    EXPECT_EQ(ten.items[0]->name.str(), "horsesoul_red");
    // The hunt of ten left the waiting free hunt unused, so its countdown is still 0.
    EXPECT_EQ(ten.resp->nextFreeTime, 0);
    // 1 + 1 + 10 draws; the day that passed between them did not reset the count.
    EXPECT_EQ(ten.todayHuntHorseCount, 12);
    EXPECT_EQ(Horse(1).playerInfo->gold, 1000 - Hunt::HorseMoney - Hunt::HorseTenMoney); // and the one is free again
}

TEST_F(HuntHandlersTest, AHuntShortOfGoldChangesNothing)
{
    ASSERT_EQ(Horse(1).type, Hunt::Success); // the free one
    // One gold short of the price, 269 against 270, with the free hunt already used.
    SetGold(Hunt::HorseTenMoney - 1);
    const auto refused = Horse(10);
    EXPECT_EQ(refused.type, Hunt::NoMoney);
    EXPECT_EQ(refused.items.Count(), 0u);
    EXPECT_EQ(refused.playerInfo->gold, Hunt::HorseTenMoney - 1);
    // Still nine to go: the refused ten did not add to the count.
    EXPECT_EQ(refused.resp->nextBest, Hunt::BestEvery - 1);
    SetGold(0);
    // A refusal for gold must not use up the free soul hunt, which the next line takes with an
    // empty purse.
    EXPECT_EQ(Soul(10).type, Hunt::NoMoney);
    EXPECT_EQ(Soul(1).type, Hunt::Success); // its own free hunt
}

TEST_F(HuntHandlersTest, SoulHuntsAddSoulsOfEachNamingFormUntilTheBagIsFull)
{
    // Plenty of gold, so that the room in the bag is what ends the hunting.
    SetGold(100000);
    const auto first = Soul(10);
    ASSERT_EQ(first.type, Hunt::Success);
    ASSERT_EQ(first.addFightSouls.Count(), 10u);
    EXPECT_EQ(first.items[1]->name.str(), "fightsoul_3_5_2");
    // The second draw has three numbers in its name, which must arrive as type 3, star 5 and
    // sub-type 2.
    const FightSoulItem& claw = *first.addFightSouls[1];
    EXPECT_EQ(claw.type, 3);
    EXPECT_EQ(claw.star, 5);
    EXPECT_EQ(claw.subType, 2);
    EXPECT_EQ(first.addFightSouls[3]->subType, 0); // "fightsoul_2_3"
    EXPECT_GT(first.addFightSouls[0]->id, 0);
    EXPECT_NE(first.addFightSouls[0]->id, first.addFightSouls[1]->id);
    EXPECT_EQ(first.todayHuntSoulCount, 10);
    // The hunted souls join the fight-soul bag; two experience souls in every ten do not count.
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    auto counted = CountFightSouls(*database, *session.accountId, *zone);
    ASSERT_TRUE(counted);
    int32_t held = *counted;
    // The condition mirrors the handler's own check. Ten draws pass through the pool of five twice
    // and meet its experience soul twice, so each round adds 8 to the count.
    while (held + 10 <= Hunt::SoulCapacity)
    {
        ASSERT_EQ(Soul(10).type, Hunt::Success);
        held += 8;
    }
    const auto full = Soul(10);
    EXPECT_EQ(full.type, Hunt::Full);
    EXPECT_EQ(full.addFightSouls.Count(), 0u);
    // A single soul still fits. The last round started with at least ten places free and filled
    // eight, which leaves two or more.
    EXPECT_EQ(Soul(1).type, Hunt::Success);
}

TEST_F(HuntHandlersTest, TheMainDataCarriesTheStoredHuntsAndTheirSoulsJoinTheFightSoulBag)
{
    ASSERT_EQ(Soul(1).type, Hunt::Success);
    ASSERT_EQ(Horse(1).type, Hunt::Success);
    PlayerStore players(*database);
    auto zone = players.CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    ZevMainPBRespExt ext;
    ext.resp = MakeRef<ZevMainPBResponse>();
    ext.resp->playerInfo = MakeRef<ZevPlayerInfo>();
    ext.resp->playerInfo->VipLevel = 2;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    constexpr int64_t HourMs = 3600 * 1000;
    // Asks an hour after the hunts, so the countdown must read 23 hours.
    ASSERT_TRUE(AddHuntMainData(*database, *session.accountId, *zone, PlayerState{}, ext, now + HourMs));
    ASSERT_NE(ext.huntSoulInitResp, nullptr);
    EXPECT_EQ(ext.huntSoulInitResp->nextFreeTime, Hunt::FreeEveryMs - HourMs); // counted down on the request's clock
    EXPECT_EQ(ext.huntSoulInitResp->money, Hunt::SoulMoney);
    EXPECT_EQ(ext.huntSoulInitResp->nextBest, Hunt::BestEvery - 1);
    ASSERT_NE(ext.huntHorseInitResp, nullptr);
    EXPECT_EQ(ext.huntHorseInitResp->tenMoney, Hunt::HorseTenMoney);
    ASSERT_TRUE(AddFightSoulMainData(*database, *session.accountId, *zone, PlayerState{}, ext));
    // The soul hunt above was the player's first, so it brought the first name in the pool, type 1
    // and star 2 with no sub-type.
    const bool hunted = std::any_of(ext.fightSouls.begin(), ext.fightSouls.end(),
                                    [](const Ref<FightSoulItem>& soul)
                                    { return soul->type == 1 && soul->star == 2 && soul->subType == 0; });
    EXPECT_TRUE(hunted); // "fightsoul_1_2", the free hunt's soul
    ASSERT_GE(ext.sysInfo->vipLevelInfos.Count(), 1u);
    EXPECT_EQ(ext.sysInfo->vipLevelInfos[0]->vipFightSoulNum, Hunt::SoulCapacity);
}
} // namespace
} // namespace zev::devserver
