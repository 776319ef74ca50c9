// The melee automatic fight series on the main window, with stand-ins for its script windows: the setup's
// parameters, the opponent judgement and refresh, the countdown on the virtual clock, the battle start with the
// melee formation, the stops with and without a summary, and the tips that stop a series.

#include "api/facade_warning_hooks.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_testing.h"
#include "modes/pvp/series_stand_ins_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>

namespace zev
{
ZEV_REGISTER_TYPE_AS(testing::SeriesSetupStandIn, "MeleePvpHostingFightZevUIManager").Base<UIManager>();
ZEV_REGISTER_TYPE_AS(testing::SeriesMatchingStandIn, "MatchingOppZevUIManager").Base<UIManager>();
ZEV_REGISTER_TYPE_AS(testing::SeriesSummaryStandIn, "HostingFightSummaryZevUIManager").Base<UIManager>();
ZEV_REGISTER_TYPE_AS(testing::SeriesCrossSetupStandIn, "CrossPvpHostingFightZevUIManager").Base<UIManager>();
} // namespace zev

namespace zev::testing
{
namespace
{
using Melee = MeleePvpZevUIManager;

// Opens the main window against a scripted server and drives the series on the virtual clock. The
// limit of 1.5 and the own power of 100 put the border between fighting and refreshing at 150 in
// these tests.
class MeleeSeriesTest : public SeriesTestOf<PvpTest>
{
protected:
    void SetUp() override
    {
        // Both lists are filled before the base SetUp runs, since that call prepares the test's
        // windows.
        extraTemplates = {"ui_win_meleepvp", "ui_item_MeleeLimitformation"};
        standIns = {"ui_win_MeleePvpHostingFight", "ui_win_MatchingOpp", "ui_win_HostingFightSummary"};
        SeriesTestOf::SetUp();
        Rules().hostingFightLimitLevel = 20;
        Rules().searchFightLimit = 1.5f;
        Rules().searchOppWaitTime = 2.0f;
        Player().silver = 5000;
        // A series tip arrives through this hook. Its text is recorded and its button's callback
        // is kept, so that a test can press the button by calling warningSure.
        AlertHooks::showWarning =
            [this](const Text&, const Text& content, const Text&, std::function<void()> onSure, bool)
        {
            warnings.push_back(content.str());
            warningSure = std::move(onSure);
        };
        FollowCountdown();
    }

    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the fixture goes away.
        AlertHooks::showWarning = {};
        SeriesTestOf::TearDown();
    }

    /// An opponent whose generals sum to `fight`.
    static Ref<ZevMeleePVPPlayerInfo> Opponent(int32_t fight)
    {
        auto opp = MakeRef<ZevMeleePVPPlayerInfo>();
        opp->playerBaseInfo->playerID = Text("p9");
        opp->playerBaseInfo->playerName = Text("Lu");
        auto card = MakeRef<ZevPlayerWuJiangInfo>();
        card->wuJiangName = Text("wj_a");
        card->fight = fight;
        opp->playerBaseInfo->wuJiangs.Add(card);
        opp->zone = Text("2");
        return opp;
    }

    /// Matched, own best power 100, one refresh of three used.
    static Ref<ZevMeleePvpInfo> Matched(int32_t opponentFight)
    {
        auto s = MakeRef<ZevMeleePvpInfo>();
        s->leaveCount = 4;
        // An opening time of 0 means the mode is already open, and the end lies one day ahead in
        // milliseconds.
        s->totalCount = 5;
        s->startTime = 0;
        s->endTime = 86400000;
        s->grade = 1;
        s->rank = 12;
        s->score = 340;
        s->refreshMoney = 500;
        s->refreshCount = 1;
        s->CanRefreshCount = 3;
        s->myFight = 100;
        s->status = 2;
        s->leaveFightTime = 600000;
        s->formation = MakeRef<ZevFormation>();
        s->formation->wuJiangs.Add(Text("wj_a"));
        s->formation->wiseSkillIds.Add(Text("ws1"));
        s->oppPlayerInfo = Opponent(opponentFight);
        return s;
    }

    // Answers the window's init request with the given state. The two different costs let the
    // setup test check that the list arrives in order.
    Melee* OpenMain(const Ref<ZevMeleePvpInfo>& state)
    {
        auto reply = MakeRef<ZevInitMeleePvpInfo>();
        reply->meleePvpInfo = state;
        reply->meleePvpMode = MakeRef<ZevMeleePvpMode>();
        reply->sliverCostList.Add(100);
        reply->sliverCostList.Add(200);
        return OpenAnswering<Melee>("ui_win_meleepvp", "InitMeleePvp", reply);
    }

    template <class T> std::shared_ptr<const T> Sent(const std::string& url) const
    {
        // Searches from the newest request back, so a repeated request yields its latest message.
        // The cast is unchecked: T must be the message type that belongs to the url. Null means
        // nothing was sent to it.
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    bool SummaryRequested() const
    {
        // Looks at the windows asked for, not at the current one. The list keeps growing, so a
        // test clears it before the action whose effect it checks.
        return std::find(requested.begin(), requested.end(), "ui_win_HostingFightSummary") != requested.end();
    }

    std::vector<std::string> warnings;
    std::function<void()> warningSure;
};
} // namespace

TEST(MeleeSeriesJudgement, AnOpponentIsTooStrongOnlyAboveOwnPowerTimesTheLimit)
{
    struct Case
    {
        int64_t opponent, own;
        float limit;
        bool tooStrong;
    };
    // Equality with the limit is accepted. With own power 0 the product is 0, so an opponent of 1
    // is too strong and one of 0 is not. A limit below 1 rejects even a weaker opponent: 99 is
    // above 100 x 0.98 = 98.
    const Case cases[] = {{150, 100, 1.5f, false},
                          {151, 100, 1.5f, true},
                          {100, 100, 1.0f, false},
                          {0, 0, 1.2f, false},
                          {1, 0, 1.2f, true},
                          {99, 100, 0.98f, true},
                          // beyond 2^24 the float loses the last unit on both sides alike
                          {16777217, 16777216, 1.0f, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(melee::TooStrong(c.opponent, c.own, c.limit), c.tooStrong)
            << c.opponent << " vs " << c.own << " x " << c.limit;
    }
}

TEST_F(MeleeSeriesTest, TheSetupStartsASeriesThatRefreshesAStrongOpponentCountsDownAndFightsTheNext)
{
    // 151 lies just above the border of 150, so the first judgement has to refresh.
    Melee* main = OpenMain(Matched(151));
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->hostingFightBtn);
    EXPECT_TRUE(main->hostingFightBtn->activeSelf());
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());

    main->OnHostingFightBtnZevClick(Variant());
    Settle();
    auto* setup = Window<SeriesSetupStandIn>("ui_win_MeleePvpHostingFight");
    ASSERT_TRUE(setup);
    const auto& pars = setup->received;
    ASSERT_EQ(pars.Count(), 5u);
    EXPECT_EQ(pars[1].AsInt(), 5); // joins left + 1
    EXPECT_EQ(pars[2].AsInt(), 1);
    EXPECT_EQ(pars[3].AsInt(), 3);
    const auto costs = pars[4].AsShared<List<int32_t>>();
    ASSERT_TRUE(costs);
    ASSERT_EQ(costs->Count(), 2u);
    EXPECT_EQ((*costs)[1], 200);
    // The setup's answer allows one opponent refresh and selects the opponent condition; the later
    // checks rely on both.
    ASSERT_NO_FATAL_FAILURE(PlaySetupScript(pars, 2, 1, true));
    // The first pass finds a matched state but no matching window, so it opens that window and
    // ends; the window's callback starts the next pass.
    ASSERT_TRUE(Advance([this] { return CurrentName() == "ui_win_MatchingOpp"; }));
    Settle();
    auto* matching = Window<SeriesMatchingStandIn>("ui_win_MatchingOpp");
    ASSERT_TRUE(matching);
    // The series was started through OnHostingFight, which goes straight to WaitForFight. The stop
    // button is shown by HostingRefreshOpp, which has not run with a series yet.
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
    ASSERT_EQ(matching->received.Count(), 1u);
    EXPECT_TRUE(matching->received[0].AsShared<Melee::TipAction>());

    // 151 > 100 x 1.5: refreshed without a dialog, after the wait for a judged-again opponent.
    ASSERT_TRUE(Advance([this] { return server->Open("RefreshMeleePVPOPP ") != nullptr; }));
    EXPECT_TRUE(alerts.empty());
    // The opponent is judged before the countdown, so a refreshed opponent has shown no numbers.
    EXPECT_TRUE(countdown.empty());
    auto refreshed = MakeRef<ZevMeleePVPRefreshOPPResp>();
    refreshed->refreshCount = 2;
    refreshed->oppPlayerInfo = Opponent(150);
    // The blank at the end belongs to the request's name. Without it the lookup would not find
    // this request, and "RefreshMeleePVP" is a different one that asks for the whole state.
    server->Reply<ZevMeleePVPRefreshOPPResp>("RefreshMeleePVPOPP ", refreshed);
    Settle();
    // The one refresh in the budget is used up by the successful reply.
    EXPECT_EQ(facade->PlayerFields().HostingRefreshCount, 0);
    // The state that follows replaces the window's state, so it has to repeat the new opponent and
    // the raised refresh count.
    auto state = Matched(150);
    state->refreshCount = 2;
    ASSERT_TRUE(Advance([this] { return server->Open("RefreshMeleePVP") != nullptr; }));
    server->Reply<ZevMeleePvpInfo>("RefreshMeleePVP", state);
    // Taken when the new state arrives, as the base for measuring the wait before the first
    // number.
    const float redrawn = elapsed;

    // 150 = 100 x 1.5 is fought: 3, 2, 1, 0 a second apart, the start a second after 0.
    ASSERT_TRUE(Advance([this] { return server->Open("MeleeStartBattle") != nullptr; }));
    const float started = elapsed;
    ASSERT_NO_FATAL_FAILURE(ExpectCountdownBefore(started));
    // The first number may come no earlier than 1.85 seconds after the redraw, that is
    // searchOppWaitTime of 2 less a small tolerance.
    EXPECT_GE(countdown[0].second - redrawn, 2.0f - 0.15f); // the wait after a refresh
    // Still one refresh: the second judgement compares 150 with 150 and accepts.
    EXPECT_EQ(server->Count("RefreshMeleePVPOPP "), 1);
    const auto req = Sent<ZevMeleeStartBattleReq>("MeleeStartBattle");
    ASSERT_TRUE(req);
    ASSERT_EQ(req->wuJiangs.Count(), 1u);
    EXPECT_EQ(req->wuJiangs[0].str(), "wj_a");
    ASSERT_EQ(req->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(req->wiseSkillIds[0].str(), "ws1");
    // The flag is cleared once the opponent is accepted, before the countdown, so the next series
    // step begins without the extra wait.
    EXPECT_FALSE(main->inRefresh);
}

TEST_F(MeleeSeriesTest, AStrongOpponentIsRefreshedOnlyWithTheConditionAndABudgetElseTheTipStops)
{
    struct Case
    {
        const char* name;
        bool oppCondition;
        int32_t refreshBudget;
        int32_t refreshesUsed; // of 3
        int32_t opponentFight;
        const char* expect; // "fight", "refresh" or a tip
    };
    // With the condition off even 1000 is fought. With it on, 1000 exceeds 150 and needs a
    // refresh, which fails when the series budget is 0 or when 3 of the state's 3 are used. The
    // last two rows sit on either side of the border.
    const Case cases[] = {
        {"condition off", false, 5, 0, 1000, "fight"},
        {"budget 0", true, 0, 0, 1000, "hostingFight_noOppTips"},
        {"server refreshes used up", true, 5, 3, 1000, "hostingFight_noOppTips"},
        {"at the limit", true, 5, 0, 150, "fight"},
        {"above the limit", true, 5, 0, 151, "refresh"},
    };
    for (const Case& c : cases)
    {
        warnings.clear();
        countdown.clear();
        auto state = Matched(c.opponentFight);
        state->refreshCount = c.refreshesUsed;
        Run(3, c.refreshBudget, c.oppCondition, 1); // back from a first battle: the window takes the step itself
        // The server's counts run on across the cases, so each case compares with the values from
        // before its window opened.
        const int refreshesBefore = server->Count("RefreshMeleePVPOPP ");
        const int startsBefore = server->Count("MeleeStartBattle");
        Melee* main = OpenMain(state);
        ASSERT_TRUE(main) << c.name;
        const std::string expect = c.expect;
        // Waits for whichever of the three outcomes comes first. A wrong outcome therefore ends
        // the wait and fails a named check below instead of running into the time limit.
        auto settled = [&]
        {
            return !warnings.empty() || server->Count("MeleeStartBattle") > startsBefore ||
                   server->Count("RefreshMeleePVPOPP ") > refreshesBefore;
        };
        ASSERT_TRUE(Advance(settled)) << c.name;
        EXPECT_EQ(server->Count("MeleeStartBattle") > startsBefore, expect == "fight") << c.name;
        EXPECT_EQ(server->Count("RefreshMeleePVPOPP ") > refreshesBefore, expect == "refresh") << c.name;
        if (expect != "fight" && expect != "refresh")
        {
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_EQ(warnings[0], expect) << c.name;
            // Cleared so that the summary check sees just the windows requested by the stop.
            requested.clear();
            // Pressing the tip's button is what stops the series.
            warningSure();
            Settle();
            // One battle was fought: the stop shows the summary and leaves the state to it.
            EXPECT_TRUE(facade->PlayerFields().StopHostingFight) << c.name;
            EXPECT_TRUE(facade->PlayerFields().InHostingFight) << c.name;
            EXPECT_TRUE(SummaryRequested()) << c.name;
            EXPECT_EQ(CurrentName(), "ui_win_HostingFightSummary") << c.name;
        }
        // Requests this case left unanswered are dropped; otherwise Open would find them in the
        // next case.
        for (const char* url : {"RefreshMeleePVPOPP ", "RefreshMeleePVP", "MeleeStartBattle"})
            if (server->Open(url))
                server->Drop(url);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(MeleeSeriesTest, AStopEndsTheSeriesWithoutASummaryBeforeTheFirstBattleAndWithOneAfter)
{
    struct Case
    {
        int32_t started;
        int32_t remaining;
        bool summary;
    };
    // Both rows describe a series of three: stopped before the first battle, and stopped with one
    // fought and two remaining.
    const Case cases[] = {{0, 3, false}, {1, 2, true}};
    for (const Case& c : cases)
    {
        Run(c.remaining, 0, false, c.started);
        // A win count equal to the battles fought lets the check below show that the stop leaves
        // the count alone.
        testing::SetPlayerField(*facade, &FacadePlayerFields::HostingWinCount, c.started);
        Melee* main = OpenMain(Matched(100));
        ASSERT_TRUE(main) << c.started;
        // The stop is pressed in the middle of a step, while the matching window is up and
        // inRefresh is still set.
        ASSERT_TRUE(Advance([this] { return CurrentName() == "ui_win_MatchingOpp"; })) << c.started;
        Settle();
        requested.clear();
        main->OnCancelHostingFightZevClick(Variant());
        Settle();
        // The condition is never true, so the clock runs to the given bound. The opponent of 100
        // would pass the judgement, so a step left running could go on to a battle.
        Advance([] { return false; }, 6); // a stopped series starts no battle
        EXPECT_EQ(server->Count("MeleeStartBattle"), 0) << c.started;
        EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
        EXPECT_FALSE(main->inRefresh);
        EXPECT_EQ(SummaryRequested(), c.summary) << c.started;
        EXPECT_EQ(facade->PlayerFields().InHostingFight, c.summary) << c.started; // left for the summary window
        EXPECT_EQ(facade->PlayerFields().HostingWinCount, c.started) << c.started;
        EXPECT_EQ(facade->PlayerFields().HostingFightCount, c.remaining) << c.started;
        if (c.summary)
        {
            auto* summary = Window<SeriesSummaryStandIn>("ui_win_HostingFightSummary");
            ASSERT_TRUE(summary);
            ASSERT_EQ(summary->received.Count(), 2u);
            // The summary gets the rank first and the score second, as Matched sets them.
            EXPECT_EQ(summary->received[0].AsInt(), 12);
            EXPECT_EQ(summary->received[1].AsInt(), 340);
        }
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(MeleeSeriesTest, TheLastFightDoneOpensTheSummaryOnReturnAndAnIdleWindowTakesNoStep)
{
    // No fight remains and two were fought, so the step the window takes on opening goes straight
    // to the summary.
    Run(0, 0, true, 2);
    Melee* main = OpenMain(Matched(100));
    ASSERT_TRUE(main);
    Settle();
    EXPECT_TRUE(SummaryRequested());
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
    // The series ends before the status is looked at, so it sends no join.
    EXPECT_EQ(server->Count("MeleePVPJoin"), 0);
    controller->ReturnHome(Current(), nullptr);
    Settle();

    // With the series flag off, HostingRefreshOpp hides the stop button and returns before it
    // starts a step.
    testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, false);
    requested.clear();
    main = OpenMain(Matched(100));
    ASSERT_TRUE(main);
    Advance([] { return false; }, 6);
    EXPECT_EQ(std::find(requested.begin(), requested.end(), "ui_win_MatchingOpp"), requested.end());
    EXPECT_FALSE(main->stopHostingFightObj->activeSelf());
}

TEST_F(MeleeSeriesTest, EachFailureOfAStepEndsInATipWhoseButtonStopsTheSeries)
{
    struct Case
    {
        const char* name;
        int32_t status;   // the state's melee status
        bool formation;   // the melee formation holds a general
        const char* fail; // the request that fails ("" none)
        int32_t replyStatus;
        const char* tip;
    };
    // Status 1 makes the step join, status 2 takes it past the join. A reply status of -1 stands
    // for a request that fails outright instead of a refusal in the reply. The empty formation
    // stops the step without a request, so its row names none.
    const Case cases[] = {
        {"join refused", 1, true, "MeleePVPJoin", 4, "MeleePVPJoinStatus_4"},
        {"join error", 1, true, "MeleePVPJoin", -1, "hostingFight_stopTips2"},
        {"empty formation", 2, false, "", 0, "hostingFight_stopTips1"},
        {"refresh refused", 2, true, "RefreshMeleePVPOPP ", 1, "meleePVPRefreshStatus_1"},
        {"battle refused", 2, true, "MeleeStartBattle", 3, "meleeBattleStatus_3"},
    };
    for (const Case& c : cases)
    {
        warnings.clear();
        alerts.clear();
        const std::string fail = c.fail;
        // 1000 is above the border and forces the refresh under test; 100 passes, so that the
        // other cases reach their own failing step.
        auto state = Matched(fail == "RefreshMeleePVPOPP " ? 1000 : 100);
        state->status = c.status;
        if (!c.formation)
            state->formation->wuJiangs = List<Text>::New();
        // No battle has been fought in these cases, which is why the stop at the end clears the
        // series state without a summary.
        Run(2, 3, true, 0);
        Melee* main = OpenMain(state);
        ASSERT_TRUE(main) << c.name;
        if (!fail.empty())
        {
            ASSERT_TRUE(Advance([&] { return server->Open(fail) != nullptr; })) << c.name;
            if (c.replyStatus < 0)
            {
                std::function<void()> errorSure;
                // A failed request first raises the facade's own alert. Its button callback is
                // kept so that the test can check the order: the series' tip must come after that
                // button is pressed.
                FacadeWarningHooks::ShowWarning = [&](const Text&, const Text&, const Text&,
                                                      std::function<void()> onSure) { errorSure = std::move(onSure); };
                server->Fail(fail, "down");
                Settle();
                // The hook refers to a local variable of this block, so it is cleared before the
                // block ends.
                FacadeWarningHooks::ShowWarning = {};
                ASSERT_TRUE(errorSure) << c.name;
                EXPECT_TRUE(warnings.empty()) << c.name; // the series' tip waits for the error alert
                errorSure();
            }
            else if (fail == "MeleePVPJoin")
            {
                auto reply = MakeRef<ZevMeleePVPJoinResp>();
                // The reply holds two values: the outcome of the join, which names the tip, and
                // the melee status, where 1 leaves the state unmatched.
                reply->status = c.replyStatus;
                reply->meleePVPStatus = 1;
                server->Reply<ZevMeleePVPJoinResp>(fail, reply);
            }
            else if (fail == "RefreshMeleePVPOPP ")
            {
                auto reply = MakeRef<ZevMeleePVPRefreshOPPResp>();
                reply->status = c.replyStatus;
                server->Reply<ZevMeleePVPRefreshOPPResp>(fail, reply);
            }
            else
            {
                auto reply = MakeRef<ZevMeleeStartBattleResp>();
                reply->status = c.replyStatus;
                server->Reply<ZevMeleeStartBattleResp>(fail, reply);
            }
        }
        ASSERT_TRUE(Advance([this] { return !warnings.empty(); })) << c.name;
        EXPECT_EQ(warnings.back(), c.tip) << c.name;
        warningSure();
        Settle();
        // Nothing fought yet: the stop ends the series at once.
        EXPECT_FALSE(facade->PlayerFields().InHostingFight) << c.name;
        EXPECT_FALSE(facade->PlayerFields().StopHostingFight) << c.name;
        // After a stop the flag must be clear, or the next series would begin with a wait and
        // refusals would go to a series tip.
        EXPECT_FALSE(main->inRefresh) << c.name;
        for (const char* url : {"RefreshMeleePVPOPP ", "RefreshMeleePVP", "MeleeStartBattle", "MeleePVPJoin"})
            if (server->Open(url))
                server->Drop(url);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}
} // namespace zev::testing
