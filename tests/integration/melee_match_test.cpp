// The melee match against the development server over loopback, through its windows: the melee window opens on
// the mode's state, joins and is matched, buys another opponent with silver, starts the battle through the melee
// formation window, plays it on the PVP battle screen, reaches the melee battle end window with the fight's
// score, and goes back to a new melee window that shows the fought battle.

#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "loopback_testing.h"
#include "modes/pvp/melee/melee_pvp_rank_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher: keeps what it was opened with.
class MeleeLauncherStandIn final : public UIManager
{
public:
    Pars kept;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        kept = pars;
        if (onFinished)
            onFinished();
    }
};

const std::vector<devserver::GeneralRecord> MeleeMatchGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                               {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                               {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class MeleeMatchLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "melee-device",
            [](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = MeleeMatchGenerals;
                devserver::MeleeLastSeason last;
                last.score = 420;
                last.rank = 7;
                last.percent = 0.25f;
                last.grade = 3;
                last.totalWinCount = 12;
                last.ranking = {{"Yunchang", "3", 900, 5, 30, {MeleeMatchGenerals[0]}},
                                {"Yide", "2", 800, 4, 20, {MeleeMatchGenerals[1]}}};
                o.meleeLastSeason = last;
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
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        std::string text = mapping.str();
        text += "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n";
        manager->LoadAssetMapping(text);
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"meleeLauncherZevUIManager"})");
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        ASSERT_TRUE(ConnectAndLogin("melee-player"));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_home"; }));
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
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

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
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
    main->OnfightZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpFormation"));
    auto* formation = Top<MeleePvpformationZevUIManager>();
    ASSERT_TRUE(formation);
    ASSERT_TRUE(RunUntil([formation] { return formation->initResp != nullptr; }));
    formation->DoFightClick();
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = Top<MeleeLauncherStandIn>();
    ASSERT_TRUE(launcher);
    const UIManager::Pars launched = launcher->kept;
    ASSERT_EQ(launched.Count(), 5u);
    ASSERT_TRUE(launched[0].AsShared<LevelInfo>());
    const auto req = launched[4].AsShared<ZevMeleeStartBattleReq>();
    ASSERT_TRUE(req);
    EXPECT_FALSE(req->wuJiangs.IsNullOrEmpty());

    // The battle on the PVP battle screen ends in the melee end window.
    UIManager::Pars pars{Variant(VariantList{}), launched[0]};
    for (size_t i = 1; i < launched.Count(); ++i)
        pars.Add(launched[i]);
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_pvpbattle"), pars, true, nullptr);
    ASSERT_TRUE(Idle("ui_win_pvpbattle"));
    auto* screen = Top<pvpbattleZevUIManager>();
    ASSERT_TRUE(screen && screen->isMeleePVP);
    auto end = std::make_shared<BattleEndInfo>();
    end->isWin = true;
    PlayerInfoOnBattleEnd own;
    own.name = "wujiang_guanyu";
    end->playerInfo.push_back(own);
    MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
    ASSERT_TRUE(Idle("ui_win_meleepvpbattleend", 1200));
    auto* endWindow = Top<meleepvpbattleendZevUIManager>();
    ASSERT_TRUE(endWindow);
    ASSERT_TRUE(RunUntil([endWindow] { return endWindow->battleResp != nullptr; }));
    EXPECT_EQ(endWindow->battleResp->status, 0);
    EXPECT_EQ(endWindow->score->text(), std::to_string(endWindow->battleResp->record->score));
    EXPECT_TRUE(endWindow->battleEndRespInfo && endWindow->battleEndRespInfo->isWin);

    // Its button goes back; a new melee window shows the fought battle.
    controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    main = OpenMain();
    ASSERT_TRUE(main);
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

ZEV_REGISTER_TYPE_AS(zev::MeleeLauncherStandIn, "meleeLauncherZevUIManager").Base<zev::UIManager>();
