// The cross-server automatic fight series against the development server over loopback, with stand-ins for its
// script windows: a step challenges from the main window, the opponents window judges the opponent, counts down in
// the matching window and starts the battle; back on a new main window the finished series opens its summary.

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
#include "engine/transform.h"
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
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "script_host_testing.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher (the script windows open as plain windows): keeps what it was opened with.
template <int Kind> class CrossSeriesStandIn final : public UIManager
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

const std::vector<devserver::GeneralRecord> CrossSeriesGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class CrossSeriesLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("cross-series-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = CrossSeriesGenerals;
                          o.clock = [clock = serverClock] { return clock->load(); };
                      },
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, CrossSeriesGenerals, [](devserver::PlayerState& p) { p.level = 30; }); });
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
        for (const char* name : {"ui_win_HostingFightSummary"})
            text += std::string(name) + ",Sources/Product/UI/TestWindows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(text);
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"crossSeriesLauncherZevUIManager"})");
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
        auto* launcher = Top<CrossSeriesStandIn<0>>();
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
        ZevInitCrossPVPFightRecord(
            *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return records != nullptr; }));
        return records;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::shared_ptr<std::atomic<int64_t>> serverClock = std::make_shared<std::atomic<int64_t>>(1'800'000'000'000);
};
} // namespace

TEST_F(CrossSeriesLoopbackTest, ASeriesStepChallengesCountsDownStartsTheBattleAndTheReturnShowsTheSummary)
{
    Enter("sun-quan"); // a defender in the mode
    ASSERT_TRUE(OpenMain());
    Enter("lu-meng");
    ZevSysInfo& rules = *wrapper->ZevSysInfo();
    rules.searchFightLimit = 10.0f;
    rules.searchOppWaitTime = 1.0f;
    // What the setup window does: one fight.
    wrapper->InHostingFight = true;
    wrapper->StopHostingFight = false;
    wrapper->HostingFightCount = 1;
    wrapper->HostingHadFightCount = 0;
    wrapper->HostingRefreshCount = 0;
    wrapper->OppConditionSelected = true;
    int32_t counted = 0;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                     MsgAction::FromFunction([&counted](const Variant&) { ++counted; }));
    CrossPvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);

    // The main window's step challenges; the opponents window judges him and opens the matching window.
    ASSERT_TRUE(Idle("ui_win_CrossPvpOpp", 1200));
    auto* opp = Top<CrossPvpOppZevUIManager>();
    ASSERT_TRUE(opp);
    ASSERT_TRUE(opp->stopHostingFightAction);
    ASSERT_TRUE(Idle("ui_win_MatchingOpp", 1200));
    EXPECT_GT(opp->myMaxFight, 0);
    EXPECT_GT(opp->oppMaxFight, 0);
    const UIManager::Pars launched = Launched();
    ASSERT_EQ(launched.Count(), 6u);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(wrapper->HostingHadFightCount, 1);
    EXPECT_EQ(wrapper->HostingFightCount, 0);

    // Back on a new main window the series is done: its summary opens.
    controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_crosspvp"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 1200));
    EXPECT_TRUE(wrapper->InHostingFight); // left for the summary window
}

TEST_F(CrossSeriesLoopbackTest, TheShippedSetupScriptRunsTwoFightsAndTheSummaryEndsTheSeries)
{
    Enter("sun-quan"); // a defender in the mode
    ASSERT_TRUE(OpenMain());
    Enter("lu-meng");
    ZevSysInfo& rules = *wrapper->ZevSysInfo();
    rules.searchFightLimit = 10.0f;
    rules.searchOppWaitTime = 1.0f;
    testing::ScriptHost scripts(engine, *wrapper);
    CrossPvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    const int32_t left = main->crossPvpInfo->crossPvpInfo->leaveCount;
    ASSERT_GE(left, 3);

    // The set-up offers every challenge left; the player takes two.
    main->OnHostingFightBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CrossPvpHostingFight"));
    UIManager* setup = controller->uiManager.Get();
    ASSERT_TRUE(setup && setup->hasLuaScript);
    auto label = [](UIManager& window, const char* path)
    {
        Transform* node = window.gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    };
    EXPECT_EQ(label(*setup, "count"), std::to_string(left));
    for (int32_t i = 2; i < left; ++i)
        setup->Invoke(Variant(), Text("OnSubZevClick"));
    EXPECT_EQ(label(*setup, "count"), "2");
    setup->Invoke(Variant(), Text("OnStartZevClick"));
    EXPECT_TRUE(wrapper->InHostingFight);
    EXPECT_EQ(wrapper->HostingFightCount, 2);
    EXPECT_TRUE(wrapper->OppConditionSelected);
    EXPECT_TRUE(wrapper->FightConditionSelected);

    // Each step: the opponents window, the matching window's countdown, the launcher; the battle is won.
    for (int32_t fight = 1; fight <= 2; ++fight)
    {
        SCOPED_TRACE(fight);
        ASSERT_TRUE(Idle("ui_win_MatchingOpp", 1200));
        const UIManager::Pars launched = Launched();
        ASSERT_EQ(launched.Count(), 6u);
        EXPECT_EQ(wrapper->HostingHadFightCount, fight);
        EXPECT_EQ(wrapper->HostingFightCount, 2 - fight);
        pvpbattleZevUIManager* screen = OpenBattleScreen(launched);
        ASSERT_TRUE(screen);
        for (int32_t round = 0; round < 3 && controller->currentWindow == "ui_win_pvpbattle"; ++round)
        {
            EndRound(true);
            RunUntil([this] { return controller->currentWindow != "ui_win_pvpbattle" || !controller->isShowingWindow; },
                     120);
            engine.RunFrames(30);
        }
        ASSERT_TRUE(Idle("ui_win_pvpbattleend", 1200));
        serverClock->fetch_add(601'000); // past the cooldown the server puts between challenges
        // During a series the end window presses its own sure and the series goes on from a new main window.
        if (fight == 1)
        {
            ASSERT_TRUE(RunUntil([this] { return controller->currentWindow == "ui_win_CrossPvpOpp"; }, 1800))
                << controller->currentWindow.str();
        }
    }
    EXPECT_EQ(wrapper->HostingWinCount, 2);

    // The last fight done, the summary opens; its script shows the wins and its sure ends the series.
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 1800));
    UIManager* summary = controller->uiManager.Get();
    ASSERT_TRUE(summary && summary->hasLuaScript);
    EXPECT_EQ(label(*summary, "wins"), "2/2");
    summary->Invoke(Variant(), Text("OnSureZevClick"));
    EXPECT_FALSE(wrapper->InHostingFight);
    EXPECT_EQ(wrapper->HostingHadFightCount, 0);
    EXPECT_EQ(wrapper->HostingWinCount, 0);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::CrossSeriesStandIn<0>, "crossSeriesLauncherZevUIManager").Base<zev::UIManager>();
