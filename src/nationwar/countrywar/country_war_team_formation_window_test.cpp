// The team formation window from its packed template: the rows' states and slots, the completeness check, the
// edited team's request after the formation window, the fast revive and the optimise refusals.

#include "gamedata/state/zev_wu_jiang_cache.h"
#include "nationwar/countrywar/country_war_fight_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using TeamWindow = CountryWarTeamFormationZevUIManager;

// Sets up three teams that between them cover the row states: one ready to be edited, one fallen
// with a running countdown and one in battle.
class CountryWarTeamFormationTest : public CountryWarFightTest
{
protected:
    void SetUp() override
    {
        CountryWarFightTest::SetUp();
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("wujiang_guanyu");
        // The editor's general filter accepts only entries with this flag.
        general->isWuJiang = true;
        facade->State().wuJCache->wuJiangDict.TryAdd(general->name, general);
        second = WarTeam("1", 2, 1);
        second->reviveTime = 90'061'000;
        away = WarTeam("2", 1, 1);
        auto teams = List<Ref<CountryWarFormation>>::New();
        // The order fixes the row indices used by the tests: the inherited team is row 0, the
        // fallen one row 1, the one in battle row 2.
        for (const auto& t : {team, second, away})
            teams.Add(t);
        CountryWarHelper::SetCountryWarFormationList(teams);
    }

    TeamWindow* Open()
    {
        controller->ShowWindow(Current(), Text("ui_win_CountryWarTeamFormation"), {}, false, nullptr);
        // The rows are bound only once the window's assets have loaded, so the window is looked up
        // after settling.
        Settle();
        return Window<TeamWindow>("ui_win_CountryWarTeamFormation");
    }

    static std::vector<CountryWarTeamFormationItem*> RowsOf(TeamWindow& w)
    {
        return w.m_FormationList->gameObject().GetComponentsInChildren<CountryWarTeamFormationItem>(false);
    }

    Ref<CountryWarFormation> second, away;
};

TEST_F(CountryWarTeamFormationTest, RowsShowEachTeamsStateAndButton)
{
    TeamWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const auto rows = RowsOf(*w);
    ASSERT_EQ(rows.size(), 3u);
    struct Case
    {
        const char* state;
        bool button;
        const char* number;
    };
    // The second team's 90,061 seconds are 25 full hours, 1 minute and 1 second; the hours do not
    // wrap at 24. The team names count from 0, the numbers shown from 1.
    const Case cases[] = {
        {"countryWar_changeFormation", true, "1"}, {"revive 25:01:01", true, "2"}, {"countryWar_inBattle", false, "3"}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(TextOf(rows[i]->m_FormationStatus), cases[i].state) << i;
        EXPECT_EQ(rows[i]->m_BtnSprite->gameObject().activeSelf(), cases[i].button) << i;
        EXPECT_EQ(TextOf(rows[i]->m_FormationNum), cases[i].number) << i;
    }
    EXPECT_EQ(rows[1]->m_BtnSprite->spriteName, "ui_com_anniu4");
    // The row holds this very record, so changing it in place is enough: 3,599 seconds read as 59
    // minutes and 59 seconds. The text is checked with no frame in between, so the handler has to
    // run within the broadcast.
    second->reviveTime = 3'599'000;
    MsgCenter::instance()->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds);
    EXPECT_EQ(TextOf(rows[1]->m_FormationStatus), "revive 00:59:59");
}

TEST_F(CountryWarTeamFormationTest, TheCompletenessCheckTakesFullOrEmptyTeamsOnly)
{
    struct Case
    {
        std::vector<const char*> names;
        bool accepted;
    };
    const Case cases[] = {
        {{"a", "b", "c", "d", "e"}, true}, {{"", "", "", "", ""}, true}, {{"a", "", "c", "", ""}, false}};
    for (const Case& c : cases)
    {
        // Emptied for each case, so the check after the loop sees only the toast of the last one,
        // the mixed team.
        toasts.clear();
        auto names = List<Text>::New();
        for (const char* n : c.names)
            names.Add(Text(n));
        EXPECT_EQ(TeamWindow::CompleteTeam(names), c.accepted);
        EXPECT_EQ(toasts.empty(), c.accepted);
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_wuJiangNotEnoungh"}));
}

TEST_F(CountryWarTeamFormationTest, AnEditIsSentAfterTheFormationWindowAndARefusalLeavesTheTeam)
{
    TeamWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Both click handlers return early for a team outside its start city, so the team is moved
    // before the clicks.
    away->currentCity = 2;
    w->OnFormationBtnClick(away);
    w->OnFormationDetailClick(away);
    EXPECT_TRUE(requested.empty()) << "a team out on the map is not edited";
    // The request still names the formation window, but what opens is a recording window whose
    // received parameters can be inspected.
    redirect = Text("ui_win_a");
    w->OnFormationDetailClick(team);
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_pveformation"}));
    auto* editor = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(editor, nullptr);
    // One for each parameter ChangeFormation adds, the empty sixth included.
    EXPECT_EQ(editor->receivedPars.Count(), 8u);
    // The refusal has to come first: it expects the team's force to be still 80, which the
    // accepted round then replaces with 11.
    for (const int32_t status : {2, 0})
    {
        VariantList names;
        for (const char* n : {"wujiang_guanyu", "", "", "", ""})
            names.emplace_back(std::string(n));
        // This is the layout CheckFormation reads: the general names at index 0, the skill ids at
        // index 1.
        w->CheckFormation(VariantList{Variant(std::move(names)), Variant(VariantList{Variant("skill_1")})});
        Settle();
        if (status == 2)
        {
            EXPECT_EQ(controller->currentWindow, "ui_win_CountryWarTeamFormation") << "back from the editor first";
        }
        const auto asks = SentOf<ZevChangeFormationReq>("CountryWarChangeFormation");
        ASSERT_FALSE(asks.empty());
        // No team is clicked in the second round, so the name shows that the window still
        // remembers the team being edited.
        EXPECT_EQ(asks.back()->formationName, "0");
        auto reply = MakeRef<CountryWarChangeFormationResp>();
        reply->status = status;
        // The reply carries a separate record with the same name. The accepted round therefore
        // passes only if its values are merged into the record the test already holds.
        reply->formation = WarTeam("0", 0, 1);
        reply->formation->force = 11;
        server->Reply<CountryWarChangeFormationResp>("CountryWarChangeFormation", reply);
        Settle();
        if (status == 2)
        {
            EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_changeFormationStatus2"}));
            EXPECT_EQ(team->force, 80);
            // Puts a window back on top, so that the second round also has one to return from
            // before it sends.
            controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
            Settle();
        }
        else
            EXPECT_EQ(team->force, 11);
    }
}

TEST_F(CountryWarTeamFormationTest, AReviveMergesTheTeamBeforeItsToast)
{
    TeamWindow* w = Open();
    ASSERT_NE(w, nullptr);
    std::function<void()> buy;
    // Keeps the confirm callback instead of showing the alert; calling it later stands for the
    // player pressing the button.
    AlertHooks::showBuyCountAlertView = [&buy](const Text&, const Text&, int32_t, const Text&, std::function<void()>,
                                               const Text&, std::function<void()> onSure, bool, const Text&,
                                               const Text&) { buy = std::move(onSure); };
    w->OnFormationBtnClick(second);
    ASSERT_TRUE(buy);
    buy();
    StepFrames(1);
    auto reply = MakeRef<CountryWarFastReviveResp>();
    // A status other than 0 produces the toast, yet the team must be merged all the same.
    reply->status = 3;
    reply->formation = WarTeam("1", 0, 1);
    server->Reply<CountryWarFastReviveResp>("CountryWarFastRevive", reply);
    Settle();
    EXPECT_EQ(second->status, 0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_reviveResultTips3"}));
    // This text also proves that the old countdown is gone, since a reviveTime above zero would
    // have overwritten it at the end of the bind.
    EXPECT_EQ(TextOf(RowsOf(*w)[1]->m_FormationStatus), "countryWar_changeFormation") << "the row redrew";
}

TEST_F(CountryWarTeamFormationTest, OptimisingIsRefusedForEmptyTeamsAndBelowItsLevel)
{
    TeamWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnOptimizeBtnZevClick(Variant());
    // All three teams are emptied because a single general in one of them is enough to pass the
    // first check.
    team->formation->wuJiangs = List<Text>::New();
    second->formation->wuJiangs = List<Text>::New();
    away->formation->wuJiangs = List<Text>::New();
    // Drops whatever the first click reported, so the list compared below starts with the refusal
    // for empty teams.
    toasts.clear();
    w->OnOptimizeBtnZevClick(Variant());
    team->formation->wuJiangs.Add(Text("wujiang_guanyu"));
    Rules().unLockOptimize = 30;
    // One below the unlock level is refused; level 30 itself passes further down, because the
    // check is strictly less than.
    Player().Level = 29;
    w->OnOptimizeBtnZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"haveNoFormationTips", "from level 30"}));
    EXPECT_EQ(server->Count("optimize"), 0);
    Player().Level = 30;
    alerts.clear();
    w->OnOptimizeBtnZevClick(Variant());
    ASSERT_EQ(alerts, (std::vector<std::string>{"tip/optimize_tips"}));
    lastSure();
    StepFrames(1);
    // One request covers all the teams.
    EXPECT_EQ(server->Count("optimize"), 1);
}
} // namespace
} // namespace zev::testing
