/*
 * These tests drive the state requests through the handler table, as a client would, and check
 * both the replies and what remains stored afterwards. The fixture passes the first state's
 * barriers, and a test that needs a certain level, boom or revenue writes that row straight into
 * conquest_states before it asks. Map and title handlers are registered too, because the effects
 * are read back through the conquest summary and the team list. Within a test the requests build
 * on each other, so their order matters.
 */
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_state_handlers.h"
#include "devserver/nationwar/conquest_title_handlers.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class ConquestStateHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the lines below already use its table, database and
        // session. The zone must be known before the barriers are passed, since progress is kept
        // per account and zone.
        ModeHandlersFixture::SetUp();
        RegisterConquestMapHandlers(table);
        RegisterConquestStateHandlers(table);
        RegisterConquestTitleHandlers(table); // "reqWujiangTeamInfo" and "oneKeyAppointOrRemove"
        PlayerStore players(*database);
        zone = *players.CurrentZone(*session.accountId);
        ASSERT_TRUE(PassConquestBarriers(*database, *session.accountId, zone, 1));
    }

    // Replaces the state's whole row, so values left by an earlier call or request do not survive.
    // The state number comes last in the parameters but third in the row.
    void SetState(int32_t level, int32_t boom, int32_t revenue, int32_t state = 1)
    {
        ASSERT_TRUE(database->Execute(
            "INSERT OR REPLACE INTO conquest_states VALUES (?, ?, ?, ?, ?, ?)",
            {*session.accountId, zone, int64_t{state}, int64_t{level}, int64_t{boom}, int64_t{revenue}}));
    }

    // Lists the governors' names in the order of the state's cities, with an empty string for a
    // city without one. City 12 is the second entry of state 1 and city 14 the fourth, so the
    // tests can compare positions.
    std::vector<std::string> Governors(const ZevRespAppointedManager& reply)
    {
        std::vector<std::string> out;
        for (const auto& city : reply.stateDso->cityInfos)
            out.push_back(city->wuJiangName.str());
        return out;
    }

    std::string zone;
};

// A conquered state's pass is announced until the player has seen it, and only then stays quiet.
TEST_F(ConquestStateHandlersTest, AConqueredStateIsAnnouncedUntilItsShowIsAcknowledged)
{
    // Asks for a fresh summary on each call, so it sees what was stored and not an earlier reply.
    // An empty state list also counts as not shown.
    const auto shown = [this]
    {
        const auto summary = Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{});
        return summary.states.Count() > 0 && summary.states[0]->stateDeo->show;
    };
    // `show` is false while the announcement is still due and turns true once it was acknowledged.
    EXPECT_FALSE(shown());
    ZevReqZlzyStateShow seen;
    seen.stateSid = 1;
    EXPECT_TRUE(Ask<ZevRespZlzyStateShow>("reqZlzyStateShow", seen).success);
    EXPECT_TRUE(shown());
    seen.stateSid = 5; // not open yet: nothing is kept
    EXPECT_FALSE(Ask<ZevRespZlzyStateShow>("reqZlzyStateShow", seen).success);
    // The refused request must leave the first state's flag as it was.
    EXPECT_TRUE(shown());
}

TEST_F(ConquestStateHandlersTest, TheLevelRisesOnlyWithTheBoomAtTheNeed)
{
    ZevReqStateUpLevel req;
    req.stateSid = 1;
    // Level 1 needs 100 boom, so 99 is the last value that must fail.
    SetState(1, 99, 0);
    EXPECT_FALSE(Ask<ZevRespStateUpLevel>("reqStateUpLevel", req).success);
    // 130 boom pays the need of 100 and the remaining 30 carries over to level 2, whose own need
    // is 200.
    SetState(1, 130, 0);
    const auto up = Ask<ZevRespStateUpLevel>("reqStateUpLevel", req);
    ASSERT_TRUE(up.success);
    EXPECT_EQ(up.stateFull->stateDeo->currentLevel, 2);
    EXPECT_EQ(up.stateFull->stateDeo->currentBoom, 30);
    EXPECT_EQ(up.stateFull->stateUp->needBoom, 200);
    // At the top level, which the main data names, no boom raises it further.
    SetState(ConquestStateMaxLevel, ConquestStateMaxLevel * ConquestBoomPerLevel, 0);
    // The boom set here is the top level times the boom per level, so a shortage cannot be the
    // cause of the refusal.
    EXPECT_FALSE(Ask<ZevRespStateUpLevel>("reqStateUpLevel", req).success);
}

TEST_F(ConquestStateHandlersTest, AClaimTakesTheStatesRevenueOrEveryStatesAndNothingIsAFailure)
{
    // The second state has to be conquered as well, or a claim with `isAll` would have just one
    // state to collect from.
    ASSERT_TRUE(PassConquestBarriers(*database, *session.accountId, zone, 2));
    SetState(1, 0, 40, 1);
    SetState(1, 0, 60, 2);
    ZevReqStateGetAward one;
    one.stateSid = 1;
    const auto first = Ask<ZevRespStateGetAward>("reqGetStateAward", one);
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.getAwardCount, 40);
    EXPECT_FALSE(Ask<ZevRespStateGetAward>("reqGetStateAward", one).success) << "nothing left in state 1";
    // The copy still names state 1, which is already empty. The 60 therefore comes from state 2
    // and shows that `isAll` reaches beyond `stateSid`.
    ZevReqStateGetAward all = one;
    all.isAll = true;
    EXPECT_EQ(Ask<ZevRespStateGetAward>("reqGetStateAward", all).getAwardCount, 60);
    // What was collected stays the player's, in every player record after it.
    PlayerStore players(*database);
    // Loaded through a new store, so the sum of both claims, 40 + 60 = 100, is read from the
    // database.
    const auto kept = players.Load(*session.accountId, zone);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->conquestMoney, 100);
    EXPECT_EQ(PlayerRecordOf(*kept, "p")->zl, 100);
}

TEST_F(ConquestStateHandlersTest, GovernorsAreAppointedMovedRemovedAndFilledAtOnce)
{
    ZevReqAppointedManager appoint;
    appoint.stateSid = 1;
    appoint.citySid = 12;
    appoint.wujiangName = Text("wujiang_guanyu");
    auto reply = Ask<ZevRespAppointedManager>("appointedManager", appoint);
    EXPECT_TRUE(reply.result);
    EXPECT_EQ(Governors(reply), (std::vector<std::string>{"", "wujiang_guanyu", "", ""}));
    EXPECT_FALSE(Ask<ZevRespAppointedManager>("appointedManager", appoint).result) << "nothing changes";

    appoint.citySid = 14; // moved
    // One general holds one city: the same request with another city empties the second place and
    // fills the fourth.
    EXPECT_EQ(Governors(Ask<ZevRespAppointedManager>("appointedManager", appoint)),
              (std::vector<std::string>{"", "", "", "wujiang_guanyu"}));
    const auto team = Ask<ZevWujiangTeamInfoResp>("reqWujiangTeamInfo", ServerAccept{});
    ASSERT_EQ(team.WujiangTeamInfos.Count(), 3u);
    // The team list follows the order of the player's generals, and the moved general is the first
    // of them. A general without a city reports 0.
    EXPECT_EQ(team.WujiangTeamInfos[0]->citySid, 14);
    EXPECT_EQ(team.WujiangTeamInfos[1]->citySid, 0);

    appoint.wujiangName = Text("wujiang_lvbu"); // not his
    EXPECT_FALSE(Ask<ZevRespAppointedManager>("appointedManager", appoint).result);

    ZevQuickAppointReq quick;
    quick.stateId = 1;
    quick.isAppoint = true;
    // The general in city 14 is busy and stays there. The two free ones fill the first two cities,
    // and the third stays empty because nobody is left.
    EXPECT_EQ(Governors(Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick)),
              (std::vector<std::string>{"wujiang_zhangfei", "wujiang_zhaoyun", "", "wujiang_guanyu"}))
        << "three generals for four cities";
    quick.isAppoint = false;
    reply = Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick);
    EXPECT_TRUE(reply.result);
    EXPECT_EQ(Governors(reply), (std::vector<std::string>{"", "", "", ""}));
    // The cities are already empty, so a second removal changes nothing and reports false.
    EXPECT_FALSE(Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick).result);
}
} // namespace
} // namespace zev::devserver
