// The melee match against the development server over loopback, through its windows: the melee window opens on
// the mode's state, joins and is matched, buys another opponent with silver, starts the battle through the melee
// formation window and the shipped launcher, fights it on the PVP battle screen on the game clock, reaches the melee
// battle end window with the fight's score, and its button goes back to a new melee window that shows the fought
// battle.

#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/modes/melee_match_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "modes/pvp/melee/melee_pvp_rank_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
const std::vector<devserver::GeneralRecord> MeleeMatchGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                               {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                               {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class MeleeMatchLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "melee-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = MeleeMatchGenerals;
                devserver::MeleeLastSeason last;
                last.score = 420;
                last.rank = 7;
                last.percent = 0.25f;
                last.grade = 3;
                last.totalWinCount = 12;
                last.ranking = {{"Yunchang", "3", 900, 5, 30, {MeleeMatchGenerals[0]}},
                                {"Yide", "2", 800, 4, 20, {MeleeMatchGenerals[1]}}};
                o.features.Of<devserver::MeleeOptions>().lastSeason = last;
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, MeleeMatchGenerals,
                              [](devserver::PlayerState& p)
                              {
                                  p.level = 40;
                                  p.silver = 5000;
                              });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("melee-player"));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }

    MeleePvpZevUIManager* OpenMain()
    {
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_meleepvp"), UIManager::Pars::New(), false, nullptr);
        EXPECT_TRUE(Idle("ui_win_meleepvp"));
        auto* main = Top<MeleePvpZevUIManager>();
        EXPECT_TRUE(main && RunUntil([main] { return static_cast<bool>(main->PVPBottomViewObj); }));
        return main;
    }
};
} // namespace

TEST_F(MeleeMatchLoopbackTest, AMatchIsJoinedRefreshedFoughtAndReportedBackToANewMeleeWindow)
{
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->currentMeleePvpInfo);
    EXPECT_TRUE(main->ZevisTimeInvalid());
    EXPECT_EQ(main->currentMeleePvpInfo->leaveCount, 5);
    EXPECT_TRUE(main->matchObj->activeSelf());
    ASSERT_TRUE(main->limitList);

    // Joining finds an opponent and shows him.
    main->OnMatchbtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([main] { return main->opponent != nullptr; }));
    EXPECT_EQ(main->currentMeleePvpInfo->status, 2);
    EXPECT_TRUE(main->roundObj->activeSelf());
    EXPECT_FALSE(main->PVPBottomViewObj->activeSelf());
    const std::string first = main->opponent->playerBaseInfo->playerID.str();

    // Another opponent for silver: both requests, and the redraw shows him.
    const int64_t silver = wrapper->ZevPlayerInfo()->silver;
    ASSERT_GE(silver, main->currentMeleePvpInfo->refreshMoney);
    ASSERT_LT(main->currentMeleePvpInfo->refreshCount, main->currentMeleePvpInfo->CanRefreshCount);
    main->ChangeFormation(false);
    ASSERT_TRUE(RunUntil([main] { return main->currentMeleePvpInfo->refreshCount == 1; }));
    ASSERT_TRUE(
        RunUntil([main, &first] { return main->opponent && main->opponent->playerBaseInfo->playerID.str() != first; }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silver - main->currentMeleePvpInfo->refreshMoney);

    // The fight button opens the real formation window, whose confirmation starts the battle.
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_meleepvp/window/round/fight"},
                         {"expect": "ui_win_MeleePvpFormation", "within": 300}])"));
    auto* formation = Top<MeleePvpformationZevUIManager>();
    ASSERT_TRUE(formation);
    ASSERT_TRUE(RunUntil([formation] { return formation->initResp != nullptr; }));
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_MeleePvpFormation/Window/FightBtn"}])"));

    // The launcher hands the server's level to the PVP battle screen, whose battle ends in the melee end window.
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the current window is " << controller->currentWindow.str();
    auto* screen = Top<pvpbattleZevUIManager>();
    ASSERT_TRUE(screen && screen->isMeleePVP);
    battleEnd = nullptr;
    ASSERT_TRUE(Idle("ui_win_meleepvpbattleend", 30 * 200)) << "the current window is "
                                                             << controller->currentWindow.str();
    ASSERT_TRUE(battleEnd);
    auto* endWindow = Top<meleepvpbattleendZevUIManager>();
    ASSERT_TRUE(endWindow);
    ASSERT_TRUE(RunUntil([endWindow] { return endWindow->battleResp != nullptr; }));
    EXPECT_EQ(endWindow->battleResp->status, 0);
    EXPECT_EQ(endWindow->score->text(), std::to_string(endWindow->battleResp->record->score));
    ASSERT_TRUE(endWindow->battleEndRespInfo);
    EXPECT_EQ(endWindow->battleEndRespInfo->isWin, battleEnd->isWin);

    // Its button goes back to a new melee window that shows the fought battle.
    ASSERT_TRUE(Tap(battleEnd->isWin ? "Window/btns/Sure" : "Window/lose/btns/Sure", 30 * 10));
    ASSERT_TRUE(Idle("ui_win_meleepvp", 600)) << "the current window is " << controller->currentWindow.str();
    main = Top<MeleePvpZevUIManager>();
    ASSERT_TRUE(main);
    ASSERT_TRUE(RunUntil([main] { return main->currentMeleePvpInfo != nullptr; }));
    EXPECT_EQ(main->currentMeleePvpInfo->battleCount, 1);
    EXPECT_EQ(main->currentMeleePvpInfo->status, 3);
    EXPECT_TRUE(main->resultObj->activeSelf());
    EXPECT_EQ(main->currentMeleePvpInfo->leaveCount, 4);
}

TEST_F(MeleeMatchLoopbackTest, TheRankingOpensWithThisSeasonAndTheServersLastSeason)
{
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    main->OnRankbtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpRank"));
    auto* rank = Top<MeleePvpRankZevUIManager>();
    ASSERT_TRUE(rank && rank->lastSeasonObj && rank->rankList);
    EXPECT_TRUE(rank->lastSeasonObj->activeSelf());
    ASSERT_TRUE(RunUntil([rank] { return !rank->rankList->ZevItems().empty(); }));
    ASSERT_EQ(rank->nowRecordPlayers.Count(), 1u); // this season: the player alone

    ASSERT_TRUE(rank->lastSeasonInfo);
    EXPECT_EQ(rank->lastSeasonInfo->score, 420);
    EXPECT_EQ(rank->lastSeasonInfo->rank, 7);
    EXPECT_EQ(rank->lastSeasonInfo->totalWinCount, 12);

    // The last season's tab shows its ranking.
    rank->ZevDoOnPageShow(1, {});
    RunUntil([] { return false; }, 5);
    std::vector<std::string> names;
    std::vector<int32_t> ranks;
    for (const Handle<GameObject>& row : rank->rankList->ZevItems())
        if (auto* item = row->GetComponent<ZevMeleePvpRankItem>(); item && row->activeSelf() && item->shown)
        {
            names.push_back(item->shown->playerBaseInfo->playerName.str());
            ranks.push_back(item->shown->rank);
        }
    EXPECT_EQ(names, (std::vector<std::string>{"Yunchang", "Yide"}));
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2}));
}
} // namespace zev
