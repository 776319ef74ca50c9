// The melee automatic fight series against the development server over loopback, with stand-ins for its script
// windows: a step joins, refreshes an opponent judged too strong, counts down and starts the battle with the melee
// formation; back on a new melee window the finished series opens its summary.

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
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "script_host_testing.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace zev
{
namespace
{
/// Stands in for the battle launcher (the script windows open as plain windows): keeps what it was opened with.
template <int Kind> class SeriesStandIn final : public UIManager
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

const std::vector<devserver::GeneralRecord> MeleeSeriesGenerals{{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                {"wujiang_zhangfei", 10, 2, 0, 1, 2800},
                                                                {"wujiang_zhaoyun", 10, 2, 0, 1, 2900}};

class MeleeSeriesLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "melee-series-device",
            [](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = MeleeSeriesGenerals;
                o.meleeStandInFightPercents = {300, 50}; // the first opponent too strong, the next not
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, MeleeSeriesGenerals,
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
        for (const char* name : {"ui_win_HostingFightSummary"})
            text += std::string(name) + ",Sources/Product/UI/TestWindows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(text);
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"seriesLauncherZevUIManager"})");
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        ASSERT_TRUE(ConnectAndLogin("melee-series-player"));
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

TEST_F(MeleeSeriesLoopbackTest, ASeriesJoinsRefreshesAStrongOpponentFightsTheNextAndShowsItsSummary)
{
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->currentMeleePvpInfo);
    ASSERT_NE(main->currentMeleePvpInfo->status, 2);
    // The series settings are the server's.
    const ZevSysInfo& rules = *wrapper->ZevSysInfo();
    ASSERT_GE(rules.searchFightLimit, 1.0f);
    ASSERT_GT(rules.searchOppWaitTime, 0.0f);

    // What the setup window does.
    wrapper->InHostingFight = true;
    wrapper->StopHostingFight = false;
    wrapper->HostingFightCount = 1;
    wrapper->HostingHadFightCount = 0;
    wrapper->HostingRefreshCount = 1;
    wrapper->OppConditionSelected = true;
    int32_t counted = 0;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_HostShowCountdown,
                                     MsgAction::FromFunction([&counted](const Variant&) { ++counted; }));
    main->OnHostingFight();

    // Not matched: the step joins, and showing the opponent takes the next step to the matching window.
    ASSERT_TRUE(RunUntil([main] { return main->opponent != nullptr; }));
    ASSERT_TRUE(Idle("ui_win_MatchingOpp"));
    const std::string first = main->opponent->playerBaseInfo->playerID.str();
    ASSERT_TRUE(RunUntil([main] { return main->currentMeleePvpInfo->refreshCount == 1; }, 1200));
    EXPECT_EQ(wrapper->HostingRefreshCount, 0);
    ASSERT_TRUE(
        RunUntil([main, &first] { return main->opponent && main->opponent->playerBaseInfo->playerID.str() != first; }));

    // The countdown, then the battle with the melee formation; the launcher counts the fight.
    ASSERT_TRUE(Idle("ui_win_BattleTemp", 2400));
    EXPECT_EQ(counted, 4);
    auto* launcher = Top<SeriesStandIn<0>>();
    ASSERT_TRUE(launcher);
    const auto req = launcher->kept.Count() > 4 ? launcher->kept[4].AsShared<ZevMeleeStartBattleReq>() : nullptr;
    ASSERT_TRUE(req);
    EXPECT_FALSE(req->wuJiangs.IsNullOrEmpty());
    EXPECT_EQ(wrapper->HostingHadFightCount, 1);
    EXPECT_EQ(wrapper->HostingFightCount, 0);

    // Back on a new melee window the series is done: its summary opens.
    controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_home"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_meleepvp"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_HostingFightSummary", 1200));
    EXPECT_TRUE(wrapper->InHostingFight); // left for the summary window
}

TEST_F(MeleeSeriesLoopbackTest, TheShippedSetupScriptSetsTheSeriesAndItsStartJoinsFromTheMeleeWindow)
{
    testing::ScriptHost scripts(engine, *wrapper);
    MeleePvpZevUIManager* main = OpenMain();
    ASSERT_TRUE(main && main->currentMeleePvpInfo);
    const ZevMeleePvpInfo& info = *main->currentMeleePvpInfo;
    const int32_t joins = std::max(info.leaveCount, 1);
    const int32_t refreshes = std::max(info.CanRefreshCount - info.refreshCount, 0);

    main->OnHostingFightBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_MeleePvpHostingFight"));
    UIManager* setup = controller->uiManager.Get();
    ASSERT_TRUE(setup && setup->hasLuaScript);
    auto label = [setup](const char* path)
    {
        Transform* node = setup->gameObject().transform().Find(path);
        ui::Label* shown = node ? node->gameObject().GetComponent<ui::Label>() : nullptr;
        return shown ? shown->text() : std::string("<none>");
    };
    EXPECT_EQ(label("count"), std::to_string(joins));
    EXPECT_EQ(label("budget"), std::to_string(refreshes));
    for (int32_t i = 1; i < joins + 2; ++i) // never below one fight
        setup->Invoke(Variant(), Text("OnSubZevClick"));
    EXPECT_EQ(label("count"), "1");
    setup->Invoke(Variant(), Text("OnStartZevClick"));
    EXPECT_TRUE(wrapper->InHostingFight);
    EXPECT_FALSE(wrapper->StopHostingFight);
    EXPECT_EQ(wrapper->HostingFightCount, 1);
    EXPECT_EQ(wrapper->HostingRefreshCount, refreshes);
    EXPECT_TRUE(wrapper->OppConditionSelected);

    // Back on the melee window, the start takes the series' first step: it joins and shows the shipped matching
    // window, whose stop asks the series to end.
    ASSERT_TRUE(RunUntil([main] { return main->opponent != nullptr; }, 1200));
    ASSERT_TRUE(Idle("ui_win_MatchingOpp"));
    UIManager* matching = controller->uiManager.Get();
    ASSERT_TRUE(matching && matching->hasLuaScript);
    matching->Invoke(Variant(), Text("OnStopZevClick"));
    EXPECT_TRUE(wrapper->StopHostingFight);
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::SeriesStandIn<0>, "seriesLauncherZevUIManager").Base<zev::UIManager>();
