// The search window from its packed template: the found convoy, the one-minute rob countdown on the virtual
// clock, searching again (its checks, a new opponent and a fresh minute, the id it asks for) and the robbery
// through the formation window and the loading screen to the battle launcher.

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"
#include "nationwar/escort/hubaosearch_zev_ui_manager.h"
#include "nationwar/escort/robbery_testing.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Search = hubaosearchZevUIManager;
using Home = hubaoZevUIManager;

// Drives the search window through its click handlers and answers its requests by hand. OpenHome
// comes first in the tests because SearchPars dereferences the cached escort state, and the tests
// change that state through State() expecting the window to see it.
class HuBaoSearchWindowTest : public RobberyTest
{
protected:
    Home* OpenHome()
    {
        Home* home = Open<Home>("ui_win_hubao");
        AnswerLoad();
        return home;
    }

    Search* OpenSearch(const UIManager::Pars& pars) { return Open<Search>("ui_win_hubaosearch", pars); }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // Judges by the collider, which is what lets a button take clicks. A missing button or
    // collider counts as not clickable.
    static bool Clickable(const Handle<ui::Button>& button)
    {
        const auto* collider = button ? button->gameObject().GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }

    /// n steps of the countdown, each a second of the virtual clock.
    bool Tick(Search& w, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
        {
            // Watches for a change of endTime instead of counting time, so one round is exactly
            // one countdown step. The wait is bounded: a countdown that has stopped makes Tick
            // return false and does not hang the test.
            const int32_t before = w.endTime;
            if (!engine.RunUntil([&] { return w.endTime != before; }, 45))
                return false;
        }
        return true;
    }

    /// The formation window's fight callback, as the formation stand-in received it.
    void Fight(const std::vector<std::string>& generals, const std::vector<std::string>& skills)
    {
        // The window hook swaps the formation window for a recording one, so its received
        // parameters can be read here.
        RecordingWindow* formation = Showing(FormationStandIn);
        ASSERT_NE(formation, nullptr);
        ASSERT_GE(formation->receivedPars.Count(), 2u);
        // The second parameter is the fight callback in a shared pointer, packed by OnRobZevClick.
        // Both the pointer and the function inside must be set before the call.
        const auto action = formation->receivedPars[1].AsShared<pveformationZevUIManager::FightAction>();
        ASSERT_TRUE(action && *action);
        // The callback takes rows by position: names first, strategist ids second. The third row
        // is left empty, as ZevOnFormationFight reads just the first two.
        VariantList names, ids;
        for (const auto& g : generals)
            names.emplace_back(g);
        for (const auto& s : skills)
            ids.emplace_back(s);
        (*action)(VariantList{Variant(names), Variant(ids), Variant(VariantList{})});
    }
};

// Three generals for five cards, so both the filled and the empty branch of ZevLoadValue are
// covered.
TEST_F(HuBaoSearchWindowTest, ShowsTheFoundConvoyAndLeavesTheSlotsBeyondItsGeneralsEmpty)
{
    OpenHome();
    Search* w = OpenSearch(SearchPars(Found("opp1", 3, 1500), 2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->level), "Lv.33");
    EXPECT_EQ(TextOf(w->title), "name_opp1's grain convoy");
    // The three generals bring 1000, 2000 and 3000, which add up to 6000.
    EXPECT_EQ(TextOf(w->fight), "6000");
    EXPECT_EQ(TextOf(w->canRobVal), "240");
    EXPECT_EQ(TextOf(w->searchMoney), "1500");
    ASSERT_EQ(w->wuJiangs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(w->wuJiangs[i]) << i;
        // Cards 3 and 4 have no general and show the add mark. Cards 0 to 2 carry the levels 20,
        // 21 and 22.
        EXPECT_EQ(Shown(w->wuJiangs[i]->add), i >= 3) << i;
        const auto& levelLabel = w->wuJiangs[i]->wujiangLevel;
        EXPECT_EQ(levelLabel ? levelLabel->text() : "<none>", i < 3 ? std::to_string(20 + i) : "") << i;
    }
}

// Follows the countdown over its last step, where the label goes and the rob button stops reacting
// while searching stays possible.
TEST_F(HuBaoSearchWindowTest, TheRobCountdownRunsOneMinuteOnTheClockThenOnlyTheSearchReacts)
{
    OpenHome();
    Search* w = OpenSearch(SearchPars(Found("opp1"), 2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->time), "rob within 01:00");
    EXPECT_TRUE(ShownWidget(w->time));
    EXPECT_TRUE(Clickable(w->robBtn));
    // 59 steps of 1000 taken from 60000 leave 1000, still time enough to rob.
    ASSERT_TRUE(Tick(*w, 59));
    EXPECT_EQ(TextOf(w->time), "rob within 00:01");
    EXPECT_TRUE(Clickable(w->robBtn));
    // The sixtieth step brings endTime to 0 and ends the routine, so a further Tick would return
    // false.
    ASSERT_TRUE(Tick(*w, 1));
    EXPECT_FALSE(ShownWidget(w->time));
    EXPECT_FALSE(Clickable(w->robBtn));
    EXPECT_EQ(w->endTime, 0);
    EXPECT_TRUE(Clickable(w->searchBtn));
    // The handler is called directly, past the disabled button, to prove that OnRobZevClick checks
    // the time itself.
    w->OnRobZevClick(Variant());
    Settle();
    EXPECT_EQ(Showing(FormationStandIn), nullptr);
    w->OnSearchZevClick(Variant());
    EXPECT_NE(Request<ZevHuBaoSearchReq>("HuBaoSearch"), nullptr);
}

// Takes the refusals in the order the handler tests them, silver before robbing power, then a
// reply without success and at last a success.
TEST_F(HuBaoSearchWindowTest, SearchingAgainIsCheckedAndASuccessBringsANewOpponentAndAFreshMinute)
{
    OpenHome();
    Search* w = OpenSearch(SearchPars(Found("opp1"), 2));
    ASSERT_NE(w, nullptr);
    // Half the minute is used up first, so that a restarted countdown can be told from one that
    // went on.
    ASSERT_TRUE(Tick(*w, 30));

    // Too little silver: the purchase offer, nothing sent.
    Player().silver = 10;
    w->OnSearchZevClick(Variant());
    Settle();
    EXPECT_EQ(alerts, std::vector<std::string>{"buy/more silver?"});
    EXPECT_EQ(server->Open("HuBaoSearch"), nullptr);

    // No robbing power: the toast, nothing sent.
    Player().silver = 5000;
    // Silver is plentiful again here, so the power check alone can stop the search.
    State().robPower = 0;
    w->OnSearchZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"no robbing power"});
    EXPECT_EQ(server->Open("HuBaoSearch"), nullptr);

    // A reply without success changes nothing.
    State().robPower = 2;
    w->OnSearchZevClick(Variant());
    auto none = MakeRef<ZevHuBaoSearchResp>();
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", none);
    Settle();
    EXPECT_EQ(TextOf(w->title), "name_opp1's grain convoy");
    // A restart would have put endTime back to 60000. At most 30000 means the old countdown is
    // still the one running.
    EXPECT_LE(w->endTime, 30000);
    // The one toast is the earlier one about robbing power. This window says nothing when a search
    // finds no one.
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()); // a search not taken spent no silver

    w->OnSearchZevClick(Variant());
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", Found("opp2", 1, 1300));
    Settle();
    EXPECT_EQ(TextOf(w->title), "name_opp2's grain convoy");
    EXPECT_EQ(TextOf(w->searchMoney), "1300");
    EXPECT_EQ(TextOf(w->time), "rob within 01:00");
    // The new opponent has one general, so card 1, filled for the opponent before, must be empty
    // now.
    EXPECT_TRUE(Shown(w->wuJiangs[1]->add));
    // One entry for the two requests sent since the checks passed: the unsuccessful one is not
    // reported.
    EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), 1u);
}

// The robber's id must last through repeated searches, yet must not leak into a later opening that
// names nobody.
TEST_F(HuBaoSearchWindowTest, ARevengeSearchesTheRobberAgainAndALaterPlainOpeningAnyone)
{
    OpenHome();
    // The fourth parameter names the robber. Plain openings leave it out.
    Search* w = OpenSearch(SearchPars(Found("robber7"), 3, "robber7"));
    ASSERT_NE(w, nullptr);
    w->OnSearchZevClick(Variant());
    const auto* again = Request<ZevHuBaoSearchReq>("HuBaoSearch");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->playerId.str(), "robber7");
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", Found("robber7"));
    Settle();

    // The same window object opened with three parameters.
    w->ZevDoInitShow(SearchPars(Found("opp1"), 2), nullptr);
    w->OnSearchZevClick(Variant());
    const auto* plain = Request<ZevHuBaoSearchReq>("HuBaoSearch");
    ASSERT_NE(plain, nullptr);
    // With three parameters ZevDoInitShow resets the stored id, so the request no longer carries
    // robber7.
    EXPECT_EQ(plain->playerId.str(), "");
}

// The countdown has just started here, so the missing power is what stops the robbery and not the
// time.
TEST_F(HuBaoSearchWindowTest, WithoutRobbingPowerTheRobberyStopsAtTheToast)
{
    OpenHome();
    Search* w = OpenSearch(SearchPars(Found("opp1"), 2));
    ASSERT_NE(w, nullptr);
    State().robPower = 0;
    w->OnRobZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"no robbing power"});
    EXPECT_EQ(Showing(FormationStandIn), nullptr);
}

// Runs the whole way from the rob button to the launcher twice, from the home and from a revenge,
// as the number of windows to go back differs.
TEST_F(HuBaoSearchWindowTest, ARobberyGoesBackItsLevelsAndStartsTheLauncherInPlaceOfTheHome)
{
    for (const bool revenge : {false, true})
    {
        SCOPED_TRACE(revenge ? "revenge" : "home");
        controller->ShowWindow(Current(), Text("ui_win_home"), UIManager::Pars::New(), false, nullptr);
        Settle();
        OpenHome();
        if (revenge)
        {
            Open<hubaorobrecordZevUIManager>("ui_win_hubaorobrecord");
            // An empty record reply is enough, because the record window finishes opening on a
            // reply that is not null.
            server->Reply<ZevRobRecordResp>("GetRobRecords", MakeRef<ZevRobRecordResp>());
            Settle();
        }
        // From the home, 2 levels cover the formation and this window. A revenge has the record
        // window below them as well, hence 3.
        Search* w = OpenSearch(SearchPars(Found("opp1"), revenge ? 3 : 2, revenge ? "opp1" : nullptr));
        ASSERT_NE(w, nullptr);
        w->OnRobZevClick(Variant());
        Settle();
        RecordingWindow* formation = Showing(FormationStandIn);
        ASSERT_NE(formation, nullptr);
        ASSERT_EQ(formation->receivedPars.Count(), 4u);
        EXPECT_EQ(formation->receivedPars[2].AsString(), "Fight");
        // Drops what was recorded before the fight, including the first pass, so the counts below
        // belong to this robbery alone.
        BridgeRecorder::Clear();
        // The empty name in the middle is an unused slot. It has to reach the request in its
        // place.
        Fight({"wujiang_a", "", "wujiang_b"}, {"ws_1"});
        Settle();
        EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "the token is spent when the start is granted";
        // The fight only held the use back. Settling it as granted is what makes it appear among
        // the recorded calls.
        GenSDKHelper::SettleBattleStartUse(true); // the launcher's start reply, as the battle level settles it
        EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), 1u);
        RecordingWindow* launcher = Showing(LauncherStandIn);
        ASSERT_NE(launcher, nullptr);
        ASSERT_EQ(launcher->receivedPars.Count(), 4u);
        const auto req = launcher->receivedPars[0].AsShared<ZevHuBaoBattleReq>();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->playerId.str(), "opp1");
        // Three entries, not two: the empty slot was kept, so wujiang_b is still at index 2.
        ASSERT_EQ(req->wuJiangs.Count(), 3u);
        EXPECT_EQ(req->wuJiangs[0].str(), "wujiang_a");
        EXPECT_EQ(req->wuJiangs[2].str(), "wujiang_b");
        ASSERT_EQ(req->wiseSkillIds.Count(), 1u);
        EXPECT_EQ(req->wiseSkillIds[0].str(), "ws_1");
        EXPECT_EQ(launcher->receivedPars[1].AsString(), "opp1");
        EXPECT_EQ(launcher->receivedPars[2].AsString(), "name_opp1");
        EXPECT_EQ(launcher->receivedPars[3].AsString(), "head_opp1");
        // The launcher took the home's place: the windows above it went back, the home itself went.
        for (const char* gone : {"ui_win_hubao", "ui_win_hubaosearch", "ui_win_b", "ui_win_hubaorobrecord"})
            EXPECT_EQ(controller->FindChild(gone), nullptr) << gone;
        ASSERT_GE(Stack().size(), 1u);
        EXPECT_EQ(Stack().back(), "ui_win_hubao") << "going back from the battle rebuilds the home";
    }
}

// Covers the time between the formation's callback and the raised cover, when the window can be
// destroyed with the launch still pending.
TEST_F(HuBaoSearchWindowTest, AWindowGoneWhileTheLoadingScreenRisesHidesItAndStartsNoBattle)
{
    // With a real loading screen present, ZevOnFormationFight waits for its cover instead of
    // carrying on at once.
    auto& loading = engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    OpenHome();
    Search* w = OpenSearch(SearchPars(Found("opp1"), 2));
    ASSERT_NE(w, nullptr);
    w->OnRobZevClick(Variant());
    Settle();
    Fight({"wujiang_a"}, {});
    EXPECT_TRUE(loading.ZevisShowing());
    // Destroyed before the cover callback runs, which leaves the fallback that hides the loading
    // screen as the part to run.
    engine.world().DestroyImmediate(w->gameObject());
    EXPECT_TRUE(engine.RunUntil([&] { return !loading.ZevisShowing(); }, DefaultFrameBound));
    Settle();
    EXPECT_EQ(Showing(LauncherStandIn), nullptr);
}
} // namespace
} // namespace zev::testing
