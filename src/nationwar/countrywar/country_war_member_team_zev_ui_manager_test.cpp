// The defenders and enemy windows from their packed templates: the rows' texts, the token check, attack or
// defence from the city's owner, the battle start's two outcomes and the strike's.

#include "boot/zev_battle_loading.h"
#include "engine/engine.h"
#include "nationwar/countrywar/country_war_fight_testing.h"
#include "nationwar/countrywar/country_war_member_team_item.h"
#include "protocol/messages/battle.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Enemies = CountryWarEnemyMemberTeamZevUIManager;

// Builds a strike reply whose count is taken from its rows, so label and list agree. City 2 passes
// to country 3, the own team drops to force 55 and one token is left; the strike test starts from
// other values, which makes each merge visible.
Ref<CountryWarAttackResp> StrikeReply(int32_t status, std::initializer_list<Ref<CountryWarPlayerFormation>> rows)
{
    auto r = MakeRef<CountryWarAttackResp>();
    r->battleInfo = MakeRef<CountryWarBattleEndResp>();
    r->battleInfo->status = status;
    for (const auto& row : rows)
        r->formations.Add(row);
    r->formationCount = static_cast<int32_t>(rows.size());
    r->armyToken = 1;
    r->nextArmyTokenRecoverTime = 45'000;
    r->city = WarCity(2, 3);
    r->formation = WarTeam("0", 0, 1);
    r->formation->force = 55;
    return r;
}

class CountryWarMemberTeamTest : public CountryWarFightTest
{
};

// The enemies window is opened with two teams, one without a player id, and each label is read
// back from the built rows.
TEST_F(CountryWarMemberTeamTest, RowsShowTheTeamsAndHideLevelAndFightOfComputerTeams)
{
    Enemies* w = OpenEnemies(2, Teams({Enemy("", "bandit"), Enemy("p7", "Cao")}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_CityTitle), "Xuchang");
    EXPECT_EQ(TextOf(w->m_TeamCount), "2 enemies");
    const auto rows = Rows<CountryWarMemberTeamItem>(*w->m_MemberListObj);
    ASSERT_EQ(rows.size(), 2u);
    struct Case
    {
        const char *name, *level, *fight;
    };
    // Row order follows the reply. Level 30 and fight 12000 appear only for the row with a player
    // id; the force line is the same for both.
    const Case cases[] = {{"bandit", "Lv.??", "fight ??"}, {"Cao", "Lv.30", "fight 12000"}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(TextOf(rows[i]->m_PlayerName), cases[i].name);
        EXPECT_EQ(TextOf(rows[i]->m_PlayerLevel), cases[i].level) << cases[i].name;
        EXPECT_EQ(TextOf(rows[i]->m_PlayeFight), cases[i].fight) << cases[i].name;
        EXPECT_EQ(TextOf(rows[i]->m_PlayerForce), "40/100") << cases[i].name;
    }
}

// Member type 0 selects the defenders wording, so one team reads "1 defenders"; closing leads back
// to the home window.
TEST_F(CountryWarMemberTeamTest, TheDefendersWindowCountsItsTeamsAndItsRowsDoNothing)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(CityOf(1)));
    pars.Add(Variant::Shared(Teams({Enemy("p1", "Liu")})));
    controller->ShowWindow(Current(), Text("ui_win_CountryWarMemberTeam"), pars, false, nullptr);
    Settle();
    auto* w = Window<CountryWarMemberTeamZevUIManager>("ui_win_CountryWarMemberTeam");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_TeamCount), "1 defenders");
    const auto rows = Rows<CountryWarMemberTeamItem>(*w->m_MemberListObj);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0]->onDetailZevClick) << "the row template has no clicks";
    w->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

// Both handlers are called directly and pass through ArmyTokenEnough, so the same toast appears
// twice and the server sees no request.
TEST_F(CountryWarMemberTeamTest, WithoutArmyTokensNeitherWaySendsAndBothExplainTheLack)
{
    CountryWarHelper::SetCountryWarArmyTokenCount(0);
    Enemies* w = OpenEnemies(2, Teams({Enemy("p7", "Cao")}));
    ASSERT_NE(w, nullptr);
    w->OnFightClick(w->m_MemberTeamResp->formations[0]);
    w->OnStrikeClick(w->m_MemberTeamResp->formations[0]);
    StepFrames(1);
    EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_attackResultStatus5", "countryWar_attackResultStatus5"}));
    EXPECT_EQ(server->Count("CountryWarStartBattle"), 0);
    EXPECT_EQ(server->Count("CountryWarAttack"), 0);
}

// Each round sends a fight and a strike from one window and compares the two requests. City 2 is
// hostile and gives isAttack true; 3 and 1 are own or allied and give false.
TEST_F(CountryWarMemberTeamTest, OwnAndAlliedCitiesAreDefendedAndOnlyTheFoughtBattleCarriesTheGenerals)
{
    struct Case
    {
        int32_t city;
        bool isAttack;
    };
    for (const Case c : {Case{2, true}, Case{3, false}, Case{1, false}})
    {
        // Emptied so that the size checks below count this round's requests alone.
        server->sent.clear();
        // A new list each round keeps the generals at two instead of four in the second round.
        team->formation->wuJiangs = List<Text>::New();
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
            team->formation->wuJiangs.Add(Text(name));
        Enemies* w = OpenEnemies(c.city, Teams({Enemy("p7", "Cao")}));
        ASSERT_NE(w, nullptr);
        w->OnFightClick(w->m_MemberTeamResp->formations[0]);
        StepFrames(1);
        auto refused = MakeRef<CountryWarStartBattleResp>();
        // A refusal leaves the window open until its warning is confirmed, so the strike can be
        // sent from the same window.
        refused->status = 2;
        server->Reply<CountryWarStartBattleResp>("CountryWarStartBattle", refused);
        StepFrames(1);
        w->OnStrikeClick(w->m_MemberTeamResp->formations[0]);
        StepFrames(1);
        const auto fights = SentOf<CountryWarAttackReq>("CountryWarStartBattle");
        const auto strikes = SentOf<CountryWarAttackReq>("CountryWarAttack");
        ASSERT_EQ(fights.size(), 1u) << c.city;
        ASSERT_EQ(strikes.size(), 1u) << c.city;
        for (const CountryWarAttackReq* req : {fights[0], strikes[0]})
        {
            EXPECT_EQ(req->isAttack, c.isAttack) << c.city;
            EXPECT_EQ(req->targetCityId, c.city);
            EXPECT_EQ(req->enemyZone, "z2");
            EXPECT_EQ(req->enemyPlayerId, "p7");
            EXPECT_EQ(req->enemyFormationName, "1");
            EXPECT_EQ(req->myFormationName, "0");
            EXPECT_EQ(req->enemyNickname, "Cao");
        }
        // The generals never travel; the fought battle keeps them for the battle screens.
        const auto& row = *w->m_MemberTeamResp->formations[0];
        ASSERT_EQ(w->AttackReq(row, true)->wuJiangs.Count(), 2u);
        EXPECT_EQ(w->AttackReq(row, true)->wuJiangs[1], "wujiang_zhangfei");
        EXPECT_EQ(w->AttackReq(row, false)->wuJiangs.Count(), 0u);
        // Status 3 ends in a toast, so no result window covers the enemies window.
        server->Reply<CountryWarAttackResp>("CountryWarAttack", StrikeReply(3, {}));
        StepFrames(2);
        ASSERT_TRUE(lastSure);
        // Confirms the earlier battle refusal, which closes the enemies window; the next step back
        // closes the one under it, ready for the next round.
        lastSure();
        Settle();
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Covers the order of a refusal: warning first, then on confirmation the merge and the closing.
TEST_F(CountryWarMemberTeamTest, ARefusedBattleWarnsThenMergesCityAndTeamAndCloses)
{
    Enemies* w = OpenEnemies(2, Teams({Enemy("p7", "Cao")}));
    ASSERT_NE(w, nullptr);
    w->OnFightClick(w->m_MemberTeamResp->formations[0]);
    StepFrames(1);
    auto reply = MakeRef<CountryWarStartBattleResp>();
    reply->status = 2;
    // City 2 starts with country 2 and the reply says 3, so the checks before and after lastSure
    // show when the merge happens.
    reply->city = WarCity(2, 3);
    reply->formation = WarTeam("0", 2, 1);
    server->Reply<CountryWarStartBattleResp>("CountryWarStartBattle", reply);
    StepFrames(2);
    EXPECT_EQ(alerts, (std::vector<std::string>{"countryWar_startBattleStatus2"}));
    EXPECT_EQ(CityOf(2)->belongToCountry, 2) << "nothing merges before the warning is closed";
    ASSERT_TRUE(lastSure);
    lastSure();
    Settle();
    EXPECT_EQ(CityOf(2)->belongToCountry, 3);
    EXPECT_EQ(team->status, 2);
    EXPECT_EQ(controller->currentWindow, "ui_win_b");
    EXPECT_TRUE(requested.empty()) << "no battle";
}

TEST_F(CountryWarMemberTeamTest, AnAcceptedBattleGoesBackTwoLevelsAndHandsTheLauncherFiveValues)
{
    Enemies* w = OpenEnemies(2, Teams({Enemy("p7", "Cao")}));
    ASSERT_NE(w, nullptr);
    // Read before the click, to show that starting a battle does not change the count.
    const int32_t tokens = CountryWarHelper::CountryWarArmyTokenCount();
    w->OnFightClick(w->m_MemberTeamResp->formations[0]);
    StepFrames(1);
    // No status is set, so it keeps its default and counts as accepted.
    auto reply = MakeRef<CountryWarStartBattleResp>();
    reply->levelInfo = MakeRef<LevelInfo>();
    // Opens a recording window in place of the requested battle window, so its parameters can be
    // read; requested still holds the name that was asked for.
    redirect = Text("ui_win_a");
    server->Reply<CountryWarStartBattleResp>("CountryWarStartBattle", reply);
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_BattleTemp"}));
    auto* launcher = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(launcher, nullptr);
    EXPECT_FALSE(Window<Enemies>("ui_win_CountryWarEnemyMemberTeam"));
    EXPECT_FALSE(Window<RecordingWindow>("ui_win_b")) << "the city detail closed too";
    const UIManager::Pars& pars = launcher->receivedPars;
    ASSERT_EQ(pars.Count(), 5u);
    EXPECT_EQ(pars[0].AsShared<LevelInfo>(), reply->levelInfo);
    EXPECT_EQ(pars[1].AsString(), "p7");
    EXPECT_EQ(pars[2].AsString(), "Cao");
    EXPECT_EQ(pars[3].AsString(), "head_Cao");
    const auto req = pars[4].AsShared<CountryWarAttackReq>();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangs.Count(), 2u);
    EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), tokens) << "a battle start leaves the tokens";
}

// Destroys the window between the server's reply and the cover being up; onCover must then hide
// the cover and open nothing.
TEST_F(CountryWarMemberTeamTest, AWindowGoneBeforeTheLoadingCoverIsUpStartsNoBattle)
{
    // With a cover present, OnStartBattle waits for it instead of running onCover at once.
    ZevBattleLoading& cover = engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    Enemies* w = OpenEnemies(2, Teams({Enemy("p7", "Cao")}));
    ASSERT_NE(w, nullptr);
    w->OnFightClick(w->m_MemberTeamResp->formations[0]);
    StepFrames(1);
    auto reply = MakeRef<CountryWarStartBattleResp>();
    reply->levelInfo = MakeRef<LevelInfo>();
    server->Reply<CountryWarStartBattleResp>("CountryWarStartBattle", reply);
    // One frame delivers the reply and starts the cover, but is too short for it to be up.
    StepFrames(1);
    engine.world().Destroy(w->gameObject());
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    // A second wait gives the cover time to fade out again after ZevHide.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    EXPECT_FALSE(cover.ZevisShowing());
    EXPECT_TRUE(requested.empty()) << "no battle";
}

// Each strike reply refreshes rows, city and team; only statuses 0 and 1 also take over the tokens
// and open the result.
TEST_F(CountryWarMemberTeamTest, AStrikeRefreshesTheListAndOpensTheResultOnlyForStatusZeroOrOne)
{
    struct Case
    {
        int32_t status;
        bool opens;
    };
    for (const Case c : {Case{1, true}, Case{0, true}, Case{3, false}})
    {
        toasts.clear();
        // Starts at 3 while the reply carries 1, so the final count tells whether it was taken
        // over.
        CountryWarHelper::SetCountryWarArmyTokenCount(3);
        Enemies* w = OpenEnemies(2, Teams({Enemy("p7", "Cao")}));
        ASSERT_NE(w, nullptr);
        w->OnStrikeClick(w->m_MemberTeamResp->formations[0]);
        StepFrames(1);
        // Two rows replace the single one, so a count of 2 proves the refresh.
        server->Reply<CountryWarAttackResp>("CountryWarAttack",
                                            StrikeReply(c.status, {Enemy("", "a"), Enemy("", "b")}));
        Settle();
        EXPECT_EQ(TextOf(w->m_TeamCount), "2 enemies") << c.status;
        EXPECT_EQ(Rows<CountryWarMemberTeamItem>(*w->m_MemberListObj).size(), 2u) << c.status;
        EXPECT_EQ(CityOf(2)->belongToCountry, 3) << c.status;
        EXPECT_EQ(team->force, 55) << c.status;
        if (c.opens)
        {
            EXPECT_TRUE(toasts.empty()) << c.status;
            EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), 1) << c.status;
            EXPECT_EQ(controller->currentWindow, "ui_win_CountryWarStrikeResult") << c.status;
            // The result window lies on top and must close before the two-level return below.
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
        else
        {
            EXPECT_EQ(toasts, (std::vector<std::string>{"countryWar_attackResultStatus3"}));
            EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), 3);
            EXPECT_EQ(controller->currentWindow, "ui_win_CountryWarEnemyMemberTeam");
        }
        // Undoes the merge: with owner 3 and force 55 left over, the next round would pass its
        // checks without merging anything.
        CityOf(2)->belongToCountry = 2;
        team->force = 80;
        controller->ReturnBack(Current(), 2, nullptr);
        Settle();
    }
}
} // namespace
} // namespace zev::testing
