/*
 * Checks the conquest map requests by asking the registered handlers and reading their replies.
 * Progress is set up with PassConquestBarriers, so the tests cover both the writing of passes and
 * the rules that open states from them. Expected ids are spelled out as arithmetic instead of
 * calling the id helpers, so a change to the id scheme shows up here.
 */
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Logs in one role and registers just the map handlers; each test starts from a role without
// passes and adds what it needs.
class ConquestMapHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}};
        starters[0].name = "liubei";
        Open();
        account = LogIn("liubei");
        RegisterConquestMapHandlers(table);
    }

    // A failed ASSERT leaves only this helper, not the calling test, so the test would go on to
    // its own checks.
    void PassThrough(int32_t state)
    {
        PlayerStore players(*database);
        ASSERT_TRUE(PassConquestBarriers(*database, account, *players.CurrentZone(account), state));
    }

    ZevConquerSummaryInfo Summary() { return Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{}); }

    int64_t account = 0;
};

TEST_F(ConquestMapHandlersTest, TheConfigurationHasThirteenStatesOfFourCitiesAndTheFirstStatesVipLevel)
{
    const auto config = Ask<ZevConquerConfigInfo>("reqZlzyConfig", ServerAccept{});
    ASSERT_EQ(config.states.Count(), 13u);
    ASSERT_EQ(config.cities.Count(), 52u);
    EXPECT_EQ(config.states[0]->vipLevel, 3);
    EXPECT_EQ(config.states[1]->vipLevel, 0);
    for (std::size_t i = 0; i < config.cities.Count(); ++i)
    {
        SCOPED_TRACE(i);
        // Cities come grouped by state, four at a time: index 5 is state 2, place 2, id 22.
        const int32_t state = static_cast<int32_t>(i / 4) + 1;
        EXPECT_EQ(config.cities[i]->stateSid, state);
        EXPECT_EQ(config.cities[i]->id, state * 10 + static_cast<int32_t>(i % 4) + 1);
    }
}

TEST_F(ConquestMapHandlersTest, TheNextStateOpensOnceEveryBarrierBeforeItIsPassed)
{
    struct Case
    {
        int32_t passedThrough;
        std::size_t open;
    };
    // The cases share one account and passes only accumulate, so they must stay in ascending
    // order. The last one shows that conquering state 13 opens nothing further.
    const Case cases[] = {{0, 1}, {1, 2}, {3, 4}, {13, 13}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.passedThrough);
        PassThrough(c.passedThrough);
        const auto summary = Summary();
        ASSERT_EQ(summary.states.Count(), c.open);
        for (std::size_t i = 0; i < summary.states.Count(); ++i)
        {
            const ZevStateDso& state = *summary.states[i]->stateDeo;
            EXPECT_EQ(state.stateSid, static_cast<int32_t>(i) + 1) << "listed as states 1 to N";
            // The newest open state is the only one listed as not passed, except in the last case,
            // where every state is.
            EXPECT_EQ(state.isPass, state.stateSid <= c.passedThrough);
            ASSERT_EQ(state.cityInfos.Count(), 4u);
            for (const auto& city : state.cityInfos)
            {
                ASSERT_EQ(city->barrierDso.Count(), 4u);
                EXPECT_EQ(city->isPass, state.isPass);
                for (const auto& barrier : city->barrierDso)
                    EXPECT_EQ(barrier->isPass, state.isPass);
            }
            EXPECT_EQ(state.difficulty, 1);
        }
        // Checked before it is dereferenced, so a missing limit fails the test instead of crashing
        // it.
        ASSERT_TRUE(summary.fightLimit);
        EXPECT_EQ(summary.fightLimit->totalFightCount, 10);
        EXPECT_EQ(summary.fightLimit->leaveFightCount, 10);
    }
}

TEST_F(ConquestMapHandlersTest, ACityOfAnOpenStateAnswersItsFourBarriersAndAnyOtherIsRefused)
{
    // With state 1 conquered, state 2 is open but has no passes, so its barriers are expected as
    // not passed.
    PassThrough(1);
    ZevBarrierInfoReq req;
    req.StateID = 2;
    req.cityID = 23;
    req.difficulty = 1;
    const auto reply = Ask<ZevBarrierInfoResp>("reqZlzyCityBarriers", req);
    ASSERT_EQ(reply.barriers.Count(), 4u);
    ASSERT_EQ(reply.barriersStatus.Count(), 4u);
    ASSERT_EQ(reply.barrierItems.Count(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // City 23 gives barriers 231 to 234.
        EXPECT_EQ(reply.barriers[i]->id, 230 + static_cast<int32_t>(i) + 1);
        EXPECT_EQ(reply.barriersStatus[i]->barrierSid, reply.barriers[i]->id);
        EXPECT_FALSE(reply.barriersStatus[i]->isPass);
    }
    EXPECT_EQ(reply.fightLimit->leaveFightCount, 10);

    struct Refusal
    {
        const char* what;
        int32_t state;
        int32_t city;
    };
    // Each row trips a different check. City 31 does belong to state 3, but only two states are
    // open; under state 2 it works out as place 11; with state 0, city 1 gives a valid place 1, so
    // only the lower bound on the state refuses it.
    const Refusal refusals[] = {{"a locked state", 3, 31}, {"a city of another state", 2, 31}, {"no state", 0, 1}};
    for (const Refusal& r : refusals)
    {
        SCOPED_TRACE(r.what);
        req.StateID = r.state;
        req.cityID = r.city;
        EXPECT_NE(Refused("reqZlzyCityBarriers", req), 0);
    }
}
} // namespace
} // namespace zev::devserver
