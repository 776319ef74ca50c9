/*
 * Runs the fight purchase and the barrier battle start through the handler table and checks both
 * the replies and what was stored. Allowances are read back through the city barriers request and
 * gold through a new player store, so a change that lived only in a reply would be noticed.
 */
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/nationwar/conquest_barrier_handlers.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class ConquestBarrierHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        // The map handlers are needed too, because the tests ask for the city barriers and the
        // summary, which the barrier registration does not provide.
        RegisterConquestMapHandlers(table);
        // The path is relative, so the tests must run from a directory that holds res/levels.
        RegisterConquestBarrierHandlers(table, std::filesystem::path("res") / "levels");
    }

    // Builds ids with the same helpers as the server, so a test can put a single number out of
    // range and keep the rest consistent.
    static ZevreqConquerBattleBegin Begin(int32_t state, int32_t place, int32_t barrier)
    {
        ZevreqConquerBattleBegin req;
        req.stateId = state;
        req.citySid = ConquestCityId(state, place);
        req.barrierSid = ConquestBarrierId(req.citySid, barrier);
        req.wuJiangs.Add(Text("wujiang_guanyu"));
        return req;
    }

    ZevZlzyFightLimit BarrierLimit()
    {
        ZevBarrierInfoReq req;
        req.StateID = 1;
        req.cityID = 11;
        req.difficulty = 1;
        return *Ask<ZevBarrierInfoResp>("reqZlzyCityBarriers", req).fightLimit;
    }

    // Needs a logged-in session with a current zone, as both are dereferenced unchecked.
    int32_t Gold()
    {
        PlayerStore players(*database);
        return players.Load(*session.accountId, *players.CurrentZone(*session.accountId))->gold;
    }
};

TEST_F(ConquestBarrierHandlersTest, ABattleSpendsAFightAndAnswersTheSharedLevelUntilNoneIsLeft)
{
    for (int32_t i = 0; i < ConquestFightsPerDay; ++i)
    {
        const auto level = Ask<LevelInfo>("reqZlzyBattleBegin", Begin(1, 1, 1));
        EXPECT_GT(level.enemyWarrior.Count(), 0u) << "the first campaign stage's level";
    }
    EXPECT_EQ(BarrierLimit().leaveFightCount, 0) << "the barriers and the summary tell the spent fights";
    EXPECT_EQ(Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{}).fightLimit->leaveFightCount, 0);
    EXPECT_EQ(Refused("reqZlzyBattleBegin", Begin(1, 1, 1)), 930);
}

TEST_F(ConquestBarrierHandlersTest, ABarrierOutsideTheOpenStatesOrTheCityIsRefusedWithoutSpendingAFight)
{
    // Each case breaks one rule only. State 14 gives city 141, whose place decodes to a valid 1,
    // so the state check alone must refuse it.
    const struct
    {
        const char* what;
        ZevreqConquerBattleBegin req;
    } cases[] = {
        {"a locked state", Begin(2, 1, 1)},
        {"no such state", Begin(14, 1, 1)},
        {"a fifth barrier", Begin(1, 1, 5)},
        {"a fifth city", Begin(1, 5, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Refused("reqZlzyBattleBegin", c.req), 0);
    }
    // The full allowance after four refusals shows that the checks come before the spending.
    EXPECT_EQ(BarrierLimit().leaveFightCount, ConquestFightsPerDay);
}

TEST_F(ConquestBarrierHandlersTest, TwoPurchasesOfFiveFightsForTheirGoldThenNoMore)
{
    // 120 gold pays for two batches and leaves 20: 120 - 50 = 70, then 70 - 50 = 20.
    Store([](PlayerState& s) { s.gold = 120; });
    const auto first = Ask<ZevZlzyFightLimit>("buyFightTimes", ServerAccept{});
    EXPECT_EQ(first.totalFightCount, 15);
    EXPECT_EQ(first.leaveFightCount, 15);
    EXPECT_TRUE(first.isCanBuy);
    EXPECT_EQ(first.costGold, 50);
    EXPECT_EQ(Gold(), 70);
    const auto second = Ask<ZevZlzyFightLimit>("buyFightTimes", ServerAccept{});
    EXPECT_EQ(second.totalFightCount, 20);
    EXPECT_FALSE(second.isCanBuy);
    EXPECT_EQ(Gold(), 20);
    // The 20 gold left would not pay for a third batch either; 930 instead of 928 pins the cap
    // being checked first.
    EXPECT_EQ(Refused("buyFightTimes", ServerAccept{}), 930);
    EXPECT_EQ(BarrierLimit().totalFightCount, 20);
}

TEST_F(ConquestBarrierHandlersTest, APurchaseWithoutTheGoldIsRefusedAndBuysNothing)
{
    // One below the price of 50, the highest amount that must still be refused.
    Store([](PlayerState& s) { s.gold = 49; });
    EXPECT_EQ(Refused("buyFightTimes", ServerAccept{}), 928);
    EXPECT_EQ(Gold(), 49);
    EXPECT_EQ(BarrierLimit().totalFightCount, ConquestFightsPerDay);
}
} // namespace
} // namespace zev::devserver
