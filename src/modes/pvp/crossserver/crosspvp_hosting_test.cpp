// The cross-server automatic fight series with stand-ins for its script windows: the setup's parameters, a step
// from the main window to the battle start through the opponents and matching windows, purchases without dialog,
// the strength judgement with its refresh budget, the stops in both windows and the summary on return.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/crossserver/crosspvp_testing.h"
#include "modes/pvp/series_stand_ins_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using CrossPvpMain = CrossPvpZevUIManager;
using Opp = CrossPvpOppZevUIManager;

// Runs the series on the cross-server fixture: SeriesTestOf wraps CrossPvpTest, so the tests use
// its reply builders and OpenMain beside the series helpers. SetUp names the replaced windows
// first and sets the rules last; a test may change a rule again before it opens the main window.
class CrossSeriesTest : public SeriesTestOf<CrossPvpTest>
{
protected:
    void SetUp() override
    {
        // Assigned before the base SetUp runs, because standIns refers to the list inside pvp and
        // the fixture starts pvp during its own SetUp.
        standIns = {"ui_win_CrossPvpHostingFight", "ui_win_MatchingOpp", "ui_win_HostingFightSummary"};
        SeriesTestOf::SetUp();
        Rules().hostingFightLimitLevel = 20;
        // With an own strength of 100 this factor accepts opponents up to 120 and refuses 121; the
        // fights of 100, 121 and 130 used below rest on it.
        Rules().searchFightLimit = 1.2f;
        Rules().searchOppWaitTime = 2.0f;
        FollowCountdown();
    }

    /// An opponent whose three teams hold one general of `fight` each.
    static Ref<ZevSelectCrossPvpOppResp> OpponentOf(const std::string& id, int32_t fight)
    {
        // Each team has a single general, so giving them all the same fight makes the best team's
        // strength equal to that fight, whichever team is the best.
        auto opp = Opponent(id, 0);
        for (const auto& g : opp->wuJiangs)
            g->fight = fight;
        return opp;
    }

    bool Requested(const char* name) const
    {
        // A name stays in the list until a test clears it, so a check for a new request needs
        // requested.clear() first.
        return std::find(requested.begin(), requested.end(), name) != requested.end();
    }
};
} // namespace

TEST(CrossSeriesPower, TheBestTeamCountsItsGeneralsStoredFightsAndAnEmptyListNothing)
{
    auto general = [](const char* name, int32_t fight)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(name);
        g->fight = fight;
        return g;
    };
    auto team = [](std::initializer_list<const char*> names)
    {
        auto f = MakeRef<ZevFormation>();
        for (const char* n : names)
            f->wuJiangs.Add(Text(n));
        return f;
    };
    // c holds the largest int32_t; a team naming it twice adds up to 4294967294, beyond 32 bits.
    // The check on it uses a lower bound because the float on the way rounds that sum.
    List<Ref<WuJiangBase>> generals{general("a", 70), general("b", 90), general("c", 2147483647)};
    // The teams give 70 and 70 + 90 = 160; the larger is the result, not their sum of 230.
    EXPECT_EQ(Opp::CalculateFight(List<Ref<ZevFormation>>{team({"a"}), team({"a", "b"})}, generals, true), 160);
    EXPECT_EQ(Opp::CalculateFight(List<Ref<ZevFormation>>{team({"missing"})}, generals, true), 0);
    EXPECT_EQ(Opp::CalculateFight(List<Ref<ZevFormation>>::New(), generals, true), 0);
    // Summed in 64 bits, then through the float: no wrap at 2^31.
    EXPECT_GT(Opp::CalculateFight(List<Ref<ZevFormation>>{team({"c", "c"})}, generals, true), 4000000000LL);

    // The comparison is strict: 100 x 1.2 = 120 still passes, 121 is the first value refused.
    EXPECT_FALSE(Opp::TooStrong(120, 100, 1.2f));
    EXPECT_TRUE(Opp::TooStrong(121, 100, 1.2f));
}

TEST_F(CrossSeriesTest, TheSeriesButtonShowsFromTheServersLevel)
{
    const std::pair<int32_t, bool> cases[] = {{29, true}, {30, true}, {31, false}}; // the player is at 30
    for (const auto& [limit, shown] : cases)
    {
        Rules().hostingFightLimitLevel = limit;
        CrossPvpMain* main = OpenMain(InitReply(1, 5, 0, 3000));
        ASSERT_TRUE(main && main->hostingFightBtn) << limit;
        EXPECT_EQ(main->hostingFightBtn->activeSelf(), shown) << limit;
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(CrossSeriesTest, TheSetupGetsTheCountsAndTheStartRunsOneStepToTheBattle)
{
    auto reply = InitReply(1, 5, 0, 0);
    reply->crossPvpInfo->resetCount = 2;
    reply->crossPvpInfo->goldCostList = List<int32_t>{10, 20};
    CrossPvpMain* main = OpenMain(reply);
    ASSERT_TRUE(main);
    // The condition never holds, so this just lets time pass before the click; the result is not
    // checked.
    Advance([] { return false; }, 0.5f);
    main->OnHostingFightBtnZevClick(Variant());
    Settle();
    auto* setup = Window<SeriesCrossSetupStandIn>("ui_win_CrossPvpHostingFight");
    ASSERT_TRUE(setup);
    const auto& pars = setup->received;
    // The counts of the reply arrive by position: 1 of 5 challenges at indexes 1 and 2, the reset
    // count 2 at index 3 and the price list at index 4, whose second price is 20.
    ASSERT_EQ(pars.Count(), 5u);
    EXPECT_EQ(pars[1].AsInt(), 1);
    EXPECT_EQ(pars[2].AsInt(), 5);
    EXPECT_EQ(pars[3].AsInt(), 2);
    ASSERT_TRUE(pars[4].AsShared<List<int32_t>>());
    EXPECT_EQ((*pars[4].AsShared<List<int32_t>>())[1], 20);
    // An ASSERT inside a helper leaves only that helper; the wrapper makes this test stop too
    // instead of going on with a series that did not start.
    ASSERT_NO_FATAL_FAILURE(PlaySetupScript(pars, 2, 1, true));
    ASSERT_TRUE(Advance([this] { return server->Open("selectCrossPvpOpp") != nullptr; }));
    // 100 lies within 100 x 1.2, so this opponent is kept and the request count stays at 1 to the
    // end.
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", OpponentOf("o1", 100));
    Settle();
    Opp* opp = Window<Opp>("ui_win_CrossPvpOpp");
    ASSERT_TRUE(opp);
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
    ASSERT_TRUE(Advance([this] { return CurrentName() == "ui_win_MatchingOpp"; }));
    Settle();
    EXPECT_FALSE(opp->stopHostingFightObj->activeSelf());
    auto* matching = Window<SeriesMatchingStandIn>("ui_win_MatchingOpp");
    ASSERT_TRUE(matching);
    EXPECT_TRUE(matching->received[0].AsShared<Opp::TipAction>());

    ASSERT_TRUE(Advance([this] { return server->Open("startCrossPvpBattle") != nullptr; }));
    const float started = elapsed;
    ASSERT_NO_FATAL_FAILURE(ExpectCountdownBefore(started));
    EXPECT_EQ(CurrentName(), "ui_win_CrossPvpOpp"); // the matching window went first
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 1);
    EXPECT_EQ(opp->oppMaxFight, 100);
}

TEST_F(CrossSeriesTest, WithoutChallengesAStepBuysOnlyWhenAllowedAndAffordableElseTheTipStops)
{
    struct Case
    {
        const char* name;
        bool canBuy;
        int32_t gold;
        const char* tip; // "" for a purchase followed by a challenge
    };
    // InitReply sets the price at 10: gold of 10 is just enough, 9 is one short, and 500 does not
    // help where buying is not allowed.
    const Case cases[] = {{"bought", true, 10, ""},
                          {"gold short", true, 9, "tip/hostingFight_stopTips3"},
                          {"none left", false, 500, "tip/countnotenough"}};
    for (const Case& c : cases)
    {
        warnings.clear();
        Player().gold = c.gold;
        auto reply = InitReply(0, 5, 0, 3000); // no challenge recovers during the step
        reply->crossPvpInfo->canBuy = c.canBuy;
        Run(2, 0, false);
        // The server's count runs on over the cases, so each case compares with the value from
        // before its own window opened.
        const int buys = server->Count("CrossPvpBuyCount");
        CrossPvpMain* main = OpenMain(reply);
        ASSERT_TRUE(main) << c.name;
        if (*c.tip)
        {
            ASSERT_TRUE(Advance([this] { return !warnings.empty(); })) << c.name;
            EXPECT_EQ(warnings.back(), c.tip) << c.name;
            EXPECT_EQ(server->Count("CrossPvpBuyCount"), buys) << c.name;
            lastWarningButton();
            Settle();
            EXPECT_FALSE(facade->PlayerFields().InHostingFight) << c.name; // nothing fought: ended without a summary
            EXPECT_FALSE(Requested("ui_win_HostingFightSummary")) << c.name;
        }
        else
        {
            ASSERT_TRUE(Advance([this] { return server->Open("CrossPvpBuyCount") != nullptr; })) << c.name;
            auto bought = MakeRef<ZevCrossPvpBuyResp>();
            bought->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
            // One challenge left after the purchase lets the same step go on to the search for an
            // opponent.
            bought->crossPvpInfo->leaveCount = 1;
            bought->crossPvpInfo->totalCount = 5;
            server->Reply<ZevCrossPvpBuyResp>("CrossPvpBuyCount", bought);
            Settle();
            EXPECT_EQ(server->Count("CrossPvpBuyCount"), buys + 1) << c.name; // one purchase in the step
            EXPECT_NE(server->Open("selectCrossPvpOpp"), nullptr) << c.name;
            // The search stays unanswered here; dropped, it cannot be mistaken for an open request
            // later.
            server->Drop("selectCrossPvpOpp");
        }
        // The purchase case leaves the series running, so the flag is cleared by hand before the
        // next case.
        testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, false);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(CrossSeriesTest, AStrongOpponentIsChangedWithinTheBudgetThenTheTipStopsWithTheSummary)
{
    // Starts with a budget of one change of opponent, which the second reply uses up.
    Run(2, 1, true, 1);
    CrossPvpMain* main = OpenMain(InitReply(3, 5, 0, 0));
    ASSERT_TRUE(main);
    ASSERT_TRUE(Advance([this] { return server->Open("selectCrossPvpOpp") != nullptr; }));
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", OpponentOf("o1", 121));
    Settle();
    Opp* opp = Window<Opp>("ui_win_CrossPvpOpp");
    ASSERT_TRUE(opp);
    // 121 > 100 x 1.2: another opponent from the window, the budget goes down with its reply.
    ASSERT_TRUE(Advance([this] { return server->Open("selectCrossPvpOpp") != nullptr; }));
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 2);
    server->Reply<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", OpponentOf("o2", 130));
    Settle();
    // 130 is again above 120, but with the budget at 0 the series gives the tip instead of a third
    // search, which the count of 2 below confirms.
    EXPECT_EQ(facade->PlayerFields().HostingRefreshCount, 0);
    EXPECT_EQ(opp->oppPlayerId.str(), "o2");
    ASSERT_TRUE(Advance([this] { return !warnings.empty(); }));
    EXPECT_EQ(warnings.back(), "tip/hostingFight_noOppTips");
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 2);
    EXPECT_EQ(server->Count("startCrossPvpBattle"), 0);
    // Cleared so that the summary found below was requested after the button press.
    requested.clear();
    lastWarningButton();
    Settle();
    EXPECT_TRUE(Requested("ui_win_HostingFightSummary"));
    EXPECT_TRUE(facade->PlayerFields().InHostingFight); // the summary window ends it
    EXPECT_TRUE(facade->PlayerFields().StopHostingFight);
    EXPECT_FALSE(opp->inRefresh);
}

TEST_F(CrossSeriesTest, AStopInARevengeEndsTheSeriesAndTheLastFightShowsTheSummaryOnReturn)
{
    Run(1, 0, false, 1);
    UIManager::Pars pars = UIManager::Pars::New();
    // The window reads its parameters by position: eleven empty values put true at index 11 and 5
    // at index 12.
    for (int i = 0; i < 11; ++i)
        pars.Add(Variant());
    pars.Add(Variant(true));
    pars.Add(Variant(int64_t{5}));
    Opp* revenge = Open<Opp>("ui_win_CrossPvpOpp", pars);
    ASSERT_TRUE(revenge);
    revenge->OnCancelHostingFightZevClick(Variant());
    Settle();
    EXPECT_FALSE(facade->PlayerFields().InHostingFight);
    EXPECT_EQ(facade->PlayerFields().HostingHadFightCount, 0);
    controller->ReturnHome(Current(), nullptr);
    Settle();

    // No fight remains in this series, so opening the main window leads to the summary although 3
    // challenges are left.
    Run(0, 0, false, 2);
    requested.clear();
    CrossPvpMain* main = OpenMain(InitReply(3, 5, 0, 0));
    ASSERT_TRUE(main);
    ASSERT_TRUE(Advance([this] { return Requested("ui_win_HostingFightSummary"); }, 3));
    Settle();
    auto* summary = Window<SeriesSummaryStandIn>("ui_win_HostingFightSummary");
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->received.Count(), 2u);
    EXPECT_EQ(summary->received[0].AsString(), main->curRank->text());
    // The score that InitReply puts into pvpInfo.
    EXPECT_EQ(summary->received[1].AsInt(), 1200);
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
    // Counts the whole test: neither the stopped revenge nor the finished series searched for an
    // opponent.
    EXPECT_EQ(server->Count("selectCrossPvpOpp"), 0);
}
} // namespace zev::testing
