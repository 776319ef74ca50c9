// The cross-server mode against the development server over loopback, through its windows and the shipped
// launcher, PVP battle screen and end window: the defender saves his three teams in the team editor; the attacker
// challenges him from the main window, sees both sides' teams in the opponents window and launches the match; the
// rounds are fought on the PVP battle screen on the game clock, which sends the round and match results to the end
// window; a new main window shows the score change; and the defender avenges the lost defence from his fight records.

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/crossserver/cross_pvp_formation_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> CrossPvpGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                     {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                     {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class CrossPvpLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "cross-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = CrossPvpGenerals;
            },
            [](devserver::DevServer& s)
            { RegisterGrant(s, CrossPvpGenerals, [](devserver::PlayerState& p) { p.level = 30; }); });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }

    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
            OpenCity();
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_main"; }));
    }
    /// The main window once its opening reply is in.
    CrossPvpZevUIManager* OpenMain()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_crosspvp"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_crosspvp"));
        auto* main = Top<CrossPvpZevUIManager>();
        EXPECT_TRUE(main && RunUntil([main] { return main->crossPvpInfo != nullptr; }));
        // Past the press guard of the challenge button.
        engine.RunFrames(20);
        return main;
    }
    /// The match the opponents window launched, fought round by round on the PVP battle screen to the end window.
    pvpbattleendZevUIManager* FightMatch()
    {
        EXPECT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the current window is " << controller->currentWindow.str();
        auto* screen = Top<pvpbattleZevUIManager>();
        EXPECT_TRUE(screen && screen->isCrossPvp);
        EXPECT_TRUE(Idle("ui_win_pvpbattleend", 30 * 600)) << "the current window is "
                                                            << controller->currentWindow.str();
        return Top<pvpbattleendZevUIManager>();
    }
    Ref<ZevPVPFightRecordResp> Records()
    {
        Ref<ZevPVPFightRecordResp> records;
        ZevInitCrossPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return records != nullptr; }));
        return records;
    }
};
} // namespace

TEST_F(CrossPvpLoopbackTest, TeamsAreSavedAMatchIsPlayedOnTheBattleScreenAndTheDefenderAvengesIt)
{
    // The defender puts Zhao Yun first and saves.
    Enter("sun-quan");
    const std::string defenderId = wrapper->ZevPlayerInfo()->playerId.str();
    CrossPvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->crossPvpInfo->formations.Count(), 3u);
    main->OnFormationBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CrossPvpFormation"));
    auto* editor = Top<CrossPvpFormationZevUIManager>();
    ASSERT_TRUE(editor && editor->tempList.Count() == 3u);
    editor->tempList[0]->wuJiangs[0] = Text("wujiang_zhaoyun");
    editor->tempList[2]->wuJiangs[0] = Text("wujiang_guanyu");
    editor->OnChangeFormationZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_crosspvp"));
    EXPECT_EQ(main->crossPvpInfo->formations[0]->wuJiangs[0].str(), "wujiang_zhaoyun");

    // The attacker challenges him.
    Enter("lu-meng");
    main = OpenMain();
    ASSERT_TRUE(main);
    const int32_t scoreBefore = main->crossPvpInfo->crossPvpInfo->pvpInfo->score;
    main->OnFightZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CrossPvpOpp"));
    auto* opp = Top<CrossPvpOppZevUIManager>();
    ASSERT_TRUE(opp);
    EXPECT_EQ(opp->oppPlayerId.str(), defenderId);
    ASSERT_EQ(opp->oppFormations.Count(), 3u);
    EXPECT_EQ(opp->oppFormations[0]->wuJiangs[0].str(), "wujiang_zhaoyun");
    ASSERT_TRUE(opp->oppWindow && opp->oppWindow->formations.size() == 3u);
    // The mode's first player hides all his teams.
    EXPECT_EQ(opp->hideCount, 3);
    for (const auto& row : opp->oppWindow->formations)
        EXPECT_EQ(row->fight->text(), "???");
    opp->OnFightBtnZevClick(Variant());
    pvpbattleendZevUIManager* end = FightMatch();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(RunUntil([end] { return end->scoreObj->activeSelf(); }, 30 * 5)) << "the match's score change shows";
    const std::string shownChange = end->scoreChange->text();

    // A new main window shows the score change and the spent challenge.
    controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_main"));
    main = OpenMain();
    ASSERT_TRUE(main);
    const int32_t scoreAfter = main->crossPvpInfo->crossPvpInfo->pvpInfo->score;
    EXPECT_NE(scoreAfter, scoreBefore);
    EXPECT_EQ(shownChange, std::to_string(std::abs(scoreAfter - scoreBefore)));
    EXPECT_EQ(main->myScore->text(), std::to_string(scoreAfter));
    EXPECT_EQ(main->crossPvpInfo->crossPvpInfo->leaveCount, 4);
    EXPECT_GT(main->crossPvpInfo->crossPvpInfo->nextFightTime, 0);

    // The defender finds the lost defence and avenges it: two windows back past the records to the launcher.
    Enter("sun-quan");
    main = OpenMain();
    ASSERT_TRUE(main);
    main->OnFightRecordZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_fightrecord"));
    const auto records = Records();
    ASSERT_TRUE(records && records->records.Count() == 1u);
    const Ref<ZevFightRecord> defence = records->records[0];
    EXPECT_FALSE(defence->win || defence->myChanllenge || defence->revenged);
    main->FightRecordDetail(defence);
    ASSERT_TRUE(Idle("ui_win_CrossPvpOpp"));
    opp = Top<CrossPvpOppZevUIManager>();
    ASSERT_TRUE(opp && opp->revenging);
    EXPECT_FALSE(opp->changeOPPBtn->activeSelf());
    const std::string attackerId = defence->oppInfo->playerID.str();
    EXPECT_EQ(opp->oppPlayerId.str(), attackerId);
    opp->OnFightBtnZevClick(Variant());
    ASSERT_NE(FightMatch(), nullptr);
    const auto after = Records();
    ASSERT_TRUE(after && after->records.Count() == 2u);
    EXPECT_TRUE(after->records[1]->revenged);
}
} // namespace zev
