/*
 * Plays the conquest results through the request handlers: battles won, lost and refused, rewards
 * claimed once, and the zone ranking. The fixture registers the map, barrier, state and award
 * handlers on one table, since a battle must begin before it can end and its effect is read back
 * through the summary. Fight and PassCity go the full way through the requests, while Passed
 * writes pass rows directly to save battles. State and Awards ask anew at each call, so the checks
 * see what was stored and not an earlier reply.
 */
#include "devserver/city/inventory_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/nationwar/conquest_award_handlers.h"
#include "devserver/nationwar/conquest_barrier_handlers.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_state_handlers.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class ConquestAwardHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the registrations then add to the table the requests are
        // asked from.
        ModeHandlersFixture::SetUp();
        RegisterConquestMapHandlers(table);
        RegisterConquestBarrierHandlers(table, std::filesystem::path("res") / "levels");
        RegisterConquestStateHandlers(table);
        RegisterConquestAwardHandlers(table);
    }

    // The state comes from the city id: 11 / 10 gives state 1 and 21 / 10 gives state 2. The
    // default of 3 generals alive earns two stars on a win.
    static ZevReqConquerBattleEnd End(int32_t city, int32_t barrier, bool isWin, int32_t alive = 3)
    {
        ZevReqConquerBattleEnd req;
        req.stateId = city / 10;
        req.citySid = city;
        req.barrierSid = ConquestBarrierId(city, barrier);
        req.isWin = isWin;
        req.actionPlayerCount = alive;
        req.duration = 60;
        // The one kill line names the general that Fight sends into battle; the caller must own
        // him for the reply to list him.
        auto kill = MakeRef<KillWuJiangItem>();
        kill->wuJiang = Text("wujiang_guanyu");
        kill->killCount = 4;
        req.killWuJiangs = List<Ref<KillWuJiangItem>>::New();
        req.killWuJiangs.Add(kill);
        return req;
    }

    /// Begins the barrier's battle and reports its end.
    ZevRespConquerBattleEnd Fight(const ZevReqConquerBattleEnd& end)
    {
        // The begin carries the same three ids as the end, because an end without a battle begun
        // at that barrier is refused.
        ZevreqConquerBattleBegin begin;
        begin.stateId = end.stateId;
        begin.citySid = end.citySid;
        begin.barrierSid = end.barrierSid;
        begin.wuJiangs.Add(Text("wujiang_guanyu"));
        Ask<LevelInfo>("reqZlzyBattleBegin", begin);
        return Ask<ZevRespConquerBattleEnd>("reqZlzyBattleEnd", end);
    }

    /// Marks the city's four barriers passed without fighting them.
    void Passed(int32_t city)
    {
        // The rows need the caller's current zone, since passes are kept per account and zone.
        PlayerStore players(*database);
        const std::string zone = *players.CurrentZone(*session.accountId);
        for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
            ASSERT_TRUE(database->Execute("INSERT OR IGNORE INTO conquest_passes VALUES (?, ?, ?)",
                                          {*session.accountId, zone, int64_t{ConquestBarrierId(city, b)}}));
    }

    ZevStateDso State(int32_t state)
    {
        const auto summary = Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{});
        for (const auto& full : summary.states)
            if (full->stateDeo->stateSid == state)
                return *full->stateDeo;
        // A missing state fails the test but still returns an empty record, so callers must not
        // count on its lists being filled.
        ADD_FAILURE() << "no state " << state;
        return {};
    }

    ZevDifficultyStateAward Awards(int32_t state)
    {
        ZevReqStatePassAwardInfo req;
        req.stateSid = state;
        const auto info = Ask<ZevRespStatePassAwardInfo>("reqStatePassAwardInfo", req);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value;
        // the fallback below avoids indexing an empty list.
        EXPECT_EQ(info.difficultyStateAwards.Count(), 1u);
        return info.difficultyStateAwards.Count() > 0 ? *info.difficultyStateAwards[0] : ZevDifficultyStateAward{};
    }

    // City 0 claims the reward of the state itself.
    ZevRespGetStatePassAward Claim(int32_t state, int32_t city)
    {
        ZevReqGetStatePassAward req;
        req.stateSid = state;
        req.difficulty = ConquestAwardDifficulty;
        req.citySid = city;
        return Ask<ZevRespGetStatePassAward>("reqGetStatePassAward", req);
    }

    /// Wins the city's four barriers; the material's count after the last drop.
    int32_t PassCity(int32_t city)
    {
        // Overwritten after each win, because packageItems holds the stack's total; it stays 0 if
        // no battle paid a drop.
        int32_t count = 0;
        for (int32_t b = 1; b <= ConquestBarriersPerCity; ++b)
        {
            const auto won = Fight(End(city, b, true));
            if (won.battleEndResp && won.battleEndResp->packageItems.Count() > 0)
                count = won.battleEndResp->packageItems[0]->count;
        }
        return count;
    }

    // Copies the statuses into a vector so that a whole city row can be compared at once.
    static std::vector<int32_t> Statuses(const ZevDifficultyStateAward& awards)
    {
        return std::vector<int32_t>(awards.cityAwardsCanGet.begin(), awards.cityAwardsCanGet.end());
    }
};

TEST_F(ConquestAwardHandlersTest, AWinPassesTheBarrierWithItsStarAndGainsWhileALossPassesNothing)
{
    // Covers both sides of each limit: 4 against 3 generals alive, and 2 against 1.
    const struct
    {
        int32_t alive;
        int32_t star;
    } stars[] = {{5, 3}, {4, 3}, {3, 2}, {2, 2}, {1, 1}};
    // The loss has to come first, while barrier 1 of city 11 is still unpassed; the wins below
    // would hide a pass wrongly given.
    const auto lost = Fight(End(11, 1, false));
    ASSERT_TRUE(lost.battleEndResp && lost.battleEndResp->resp);
    EXPECT_FALSE(lost.battleEndResp->resp->isWin);
    EXPECT_EQ(lost.battleEndResp->resp->items.Count(), 0u);
    EXPECT_FALSE(State(1).cityInfos[0]->barrierDso[0]->isPass);
    EXPECT_EQ(State(1).difficultyStateAwards[0], 0) << "nothing passed yet: no award under way";
    for (const auto& c : stars)
    {
        SCOPED_TRACE(c.alive);
        // The same barrier is begun and won five times, which also shows that a repeated win still
        // pays silver, experience and the drop.
        const auto won = Fight(End(11, 1, true, c.alive));
        const ZevBattleEndResp& resp = *won.battleEndResp->resp;
        EXPECT_EQ(resp.star, c.star);
        EXPECT_EQ(resp.moneyAdd, ConquestWinSilver);
        EXPECT_EQ(resp.playerExpAdd, ConquestWinExp);
        ASSERT_EQ(resp.items.Count(), 1u);
        ASSERT_EQ(resp.wuJiangs.Count(), 1u);
        EXPECT_EQ(resp.wuJiangs[0]->killNum, 4);
        EXPECT_TRUE(won.stateStatus->cityInfos[0]->barrierDso[0]->isPass) << "the reply carries the state as passed";
    }
    EXPECT_EQ(State(1).difficultyStateAwards[0], 1) << "a barrier passed puts the state's award under way";
    // Sent without a begin. The last case names the barrier fought above, whose battle rows are
    // used up, and the third one that was not begun at all.
    const struct
    {
        const char* what;
        ZevReqConquerBattleEnd req;
    } refused[] = {{"a locked state", End(21, 1, true)},
                   {"a barrier that does not exist", End(11, 5, true)},
                   {"a battle never begun", End(12, 1, true)},
                   {"a battle already ended", End(11, 1, true)}};
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.what);
        EXPECT_NE(Refused("reqZlzyBattleEnd", r.req), 0);
    }
    // Index 1 is city 12, the target of the battle never begun.
    EXPECT_FALSE(State(1).cityInfos[1]->barrierDso[0]->isPass) << "nothing passed by a refused end";
}

TEST_F(ConquestAwardHandlersTest, EachRewardIsClaimedOnceAndOnlyOnceItsCityOrStateIsPassed)
{
    // Kept as the stack's total after the fourth drop, so the later check holds whatever the
    // player owned at the start.
    const int32_t dropped = PassCity(11);
    ASSERT_TRUE(State(1).cityInfos[0]->isPass) << "four barriers pass the city";
    // City 11 is claimable and cities 12 to 14 are not yet passed.
    EXPECT_EQ(Statuses(Awards(1)), (std::vector<int32_t>{2, 1, 1, 1}));
    EXPECT_EQ(Awards(1).stateAwardCanGet, 1);

    EXPECT_FALSE(Claim(1, 12).success) << "a city not passed";
    EXPECT_FALSE(Claim(1, 0).success) << "the state not passed";
    const auto city = Claim(1, 11);
    ASSERT_TRUE(city.success);
    ASSERT_EQ(city.itemsInfo.Count(), 2u);
    EXPECT_EQ(city.itemsInfo[0]->itemId.str(), "item_cailiao_1");
    // The city reward gives 5 of the same material, so it must land on the existing stack: a total
    // of 4 would become 9.
    EXPECT_EQ(city.itemsInfo[0]->count, dropped + 5) << "the reward on the stack the barriers dropped into";
    EXPECT_EQ(Statuses(*city.difficultyStateAwards[0]), (std::vector<int32_t>{3, 1, 1, 1}));
    EXPECT_FALSE(Claim(1, 11).success) << "claimed once";

    // Passing the other three cities completes the state; written directly, they add no drops.
    for (int32_t c = 12; c <= 14; ++c)
        Passed(c);
    EXPECT_EQ(Awards(1).stateAwardCanGet, 2);
    EXPECT_EQ(State(1).difficultyStateAwards[0], 2);
    const auto state = Claim(1, 0);
    ASSERT_TRUE(state.success);
    ASSERT_EQ(state.wujiangs.Count(), 1u);
    EXPECT_EQ(state.wujiangs[0]->name.str(), "wujiang_machao");
    EXPECT_EQ(state.difficultyStateAwards[0]->stateAwardCanGet, 3);
    // The state reward is refused the second time too, although the state is still passed.
    EXPECT_FALSE(Claim(1, 0).success);
    EXPECT_EQ(Awards(1).stateAwardCanGet, 3) << "kept across requests";
}

TEST_F(ConquestAwardHandlersTest, TheRankingOrdersTheZoneByTopFightAndTellsTheCallersPlaceBeyondTheList)
{
    // One more than the list holds, so the caller, weaker than all of them, falls to place 102 and
    // off the list.
    constexpr int32_t Others = 101;
    for (int32_t i = 0; i < Others; ++i)
    {
        Login(("rival" + std::to_string(i)).c_str());
        // Strengths run from 1000 to 1100, one step per rival, so there are no ties among them.
        Store([i](PlayerState& s) { s.generals = {{"wujiang_guanyu", 1, 1, 0, 1, 1000 + i}}; });
    }
    // Each Login moved the session to a rival; this goes back to the first account before its
    // generals are set and the ranking is asked.
    session.accountId = first;
    // Five strongest count: 10 + 20 + 30 + 40 + 50, the 5 left out.
    Store(
        [](PlayerState& s)
        {
            s.generals.clear();
            // Six generals in rising order, so a sum of the first five would give 105 instead of
            // 150.
            for (int32_t fight : {5, 10, 20, 30, 40, 50})
                s.generals.push_back({"wujiang_guanyu", 1, 1, 0, 1, fight});
        });
    const auto rank = Ask<ZevRespZlzyRankInfo>("reqZlzyRank", ServerAccept{});
    EXPECT_TRUE(rank.success);
    EXPECT_EQ(rank.rank, Others + 1);
    EXPECT_EQ(rank.capacity, 150);
    ASSERT_EQ(rank.playerRankInfos.Count(), 100u);
    // The strongest rival has 1000 + 101 - 1 = 1100.
    EXPECT_EQ(rank.playerRankInfos[0]->capacity, 1000 + Others - 1);
    EXPECT_EQ(rank.playerRankInfos[0]->rank, 1);
    EXPECT_EQ(rank.playerRankInfos[99]->rank, 100);

    // A single general of 5000 beats the 1100 of the best rival, so the caller now leads the list
    // and also appears in it.
    Store([](PlayerState& s) { s.generals = {{"wujiang_guanyu", 1, 1, 0, 1, 5000}}; });
    const auto top = Ask<ZevRespZlzyRankInfo>("reqZlzyRank", ServerAccept{});
    EXPECT_EQ(top.rank, 1);
    EXPECT_EQ(top.playerRankInfos[0]->capacity, 5000);
}
} // namespace
} // namespace zev::devserver
