// The cross-server mode against the development server over loopback, through its windows: the defender saves
// his three teams in the team editor; the attacker challenges him from the main window, sees both sides' teams in
// the opponents window and launches the match; the three rounds are played out on the PVP battle screen, which
// sends the round and match results; a new main window shows the score change; and the defender avenges the lost
// defence from his fight records.

#include "api/modes/pvp_api.h"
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
#include "modes/pvp/crossserver/cross_pvp_formation_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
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
class CrossLauncherStandIn final : public UIManager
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

const std::vector<devserver::GeneralRecord> Generals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                     {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                     {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class CrossPvpLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("cross-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = Generals;
                      },
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, Generals, [](devserver::PlayerState& p) { p.level = 30; }); });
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
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"crossLauncherZevUIManager"})");
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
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
    void Enter(const char* account)
    {
        ASSERT_TRUE(ConnectAndLogin(account));
        ASSERT_TRUE(Grant());
        ASSERT_TRUE(LoadMain());
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            controller->MainWindow = Text("ui_win_home");
            controller->RegisterEventHooks();
        }
        else if (controller->uiManager)
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
        ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_home"; }));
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
    UIManager::Pars Launched()
    {
        EXPECT_TRUE(Idle("ui_win_BattleTemp"));
        auto* launcher = Top<CrossLauncherStandIn>();
        EXPECT_TRUE(launcher);
        return launcher ? launcher->kept : UIManager::Pars::New();
    }
    /// The PVP battle screen as the launcher opens it for this match, and the rounds ended one by one.
    pvpbattleZevUIManager* OpenBattleScreen(const UIManager::Pars& launched)
    {
        UIManager::Pars pars{Variant(VariantList{}), launched[0]};
        for (size_t i = 1; i < launched.Count(); ++i)
            pars.Add(launched[i]);
        controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                             Text("ui_win_pvpbattle"), pars, true, nullptr);
        EXPECT_TRUE(Idle("ui_win_pvpbattle"));
        return Top<pvpbattleZevUIManager>();
    }
    void EndRound(bool won)
    {
        auto end = std::make_shared<BattleEndInfo>();
        end->isWin = won;
        MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
    }
    Ref<ZevPVPFightRecordResp> Records()
    {
        Ref<ZevPVPFightRecordResp> records;
        ZevInitCrossPVPFightRecord(*wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return records != nullptr; }));
        return records;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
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
    const UIManager::Pars launched = Launched();
    ASSERT_EQ(launched.Count(), 6u);
    ASSERT_TRUE(launched[0].AsShared<LevelInfo>());
    EXPECT_EQ(launched[1].AsString(), defenderId);
    EXPECT_EQ(launched[4].AsInt(), 0);
    EXPECT_EQ(launched[5].AsInt(), 0);

    // Three rounds won: the screen asks for the next teams twice, then ends the match.
    pvpbattleZevUIManager* screen = OpenBattleScreen(launched);
    ASSERT_TRUE(screen && screen->isCrossPvp);
    for (int32_t next = 1; next <= 2; ++next)
    {
        EndRound(true);
        ASSERT_TRUE(RunUntil([screen, next] { return screen->oppFormationId == next; })) << next;
        EXPECT_EQ(screen->myFormationId, 0);
    }
    EndRound(true);
    ASSERT_TRUE(Idle("ui_win_pvpbattleend"));

    // A new main window shows the score change and the spent challenge.
    controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    main = OpenMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->crossPvpInfo->crossPvpInfo->pvpInfo->score, scoreBefore + 20);
    EXPECT_EQ(main->myScore->text(), std::to_string(scoreBefore + 20));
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
    const UIManager::Pars strike = Launched();
    ASSERT_EQ(strike.Count(), 6u);
    EXPECT_EQ(strike[1].AsString(), attackerId);
    screen = OpenBattleScreen(strike);
    ASSERT_TRUE(screen);
    for (int32_t next = 1; next <= 2; ++next)
    {
        EndRound(true);
        ASSERT_TRUE(RunUntil([screen, next] { return screen->oppFormationId == next; })) << next;
    }
    EndRound(true);
    ASSERT_TRUE(Idle("ui_win_pvpbattleend"));
    const auto after = Records();
    ASSERT_TRUE(after && after->records.Count() == 2u);
    EXPECT_TRUE(after->records[1]->revenged);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::CrossLauncherStandIn, "crossLauncherZevUIManager").Base<zev::UIManager>();
