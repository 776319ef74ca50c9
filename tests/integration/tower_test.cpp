// The tower against the development server over loopback: after the main sync the tower window shows the stored
// floor with its fight-soul drops and the day's runs, its tab bar switches to another mode, and a floor's fight
// from the detail window goes back to the tower and on to the battle launcher with the tower's start message,
// whose level the server answers; a won floor's end window reports it, and its next floor chains through the
// real floor detail (and through the formation's fight) back to the tower and on to the launcher.
//
// The battle launcher and the floor detail are stood in for by the test windows "ui_win_slow" and "ui_win_c".
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/end/battle_end_manager.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "loopback_testing.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/challenge/tower/tongtianbattleend_zev_ui_manager.h"
#include "modes/challenge/tower/tongtiandetail_zev_ui_manager.h"
#include "modes/challenge/xianren_zev_ui_manager.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
/// The launcher's stand-in: keeps its parameters, the start message among them.
class TowerLauncherStandIn final : public UIManager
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

class TowerLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("tower-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      },
                      nullptr);
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "slow", "c", "a"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_tongtian", "ui_item_tongtianrewarditem", "huodongbottom", "scene_ttt",
                                 "fx_ui_ttt_yun", "fx_ui_ttt", "fx_ui_ttt_glow1", "fx_ui_ttt_glow2", "ui_win_xianren",
                                 "ui_item_xianren", "scene_dlzd_pvp", "ui_win_tongtiandetail",
                                 "ui_win_tongtianbattleend"})
            mapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
        for (const char* name : {"lm_night_scene_dlzd_lm2_1", "lm_night_scene_dlzd_lm2_2"})
            mapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".png\r\n";
        for (const char* name : {"ui_win_rule", "ui_win_ruledialog"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name)
        {
            if (name == "ui_win_BattleTemp")
                return Text("ui_win_slow");
            if (name == "ui_win_tongtiandetail")
                return Text("ui_win_c");
            return name;
        };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        InstallModes();
    }
    void TearDown() override
    {
        UIController::checkWindowHook = {};
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    void OpenCity()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_home"));
    }
    tongtianZevUIManager* OpenTower()
    {
        controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                               Text("ui_win_tongtian"), UIManager::Pars(), true, nullptr);
        return Idle("ui_win_tongtian") ? Top<tongtianZevUIManager>() : nullptr;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    LevelBehaviour* level = nullptr;
};

TEST_F(TowerLoopbackTest, TheTowerShowsTheStoredFloorAndItsBarSwitchesModes)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ZevHttpWrapper::instance()->ZevPlayerInfo()->Level = 30;
    tongtianZevUIManager* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->currentItem);
    EXPECT_EQ(tower->currentItem->floorId, 1);
    EXPECT_EQ(tower->leaveCount->text(), "[ff3917]2[-][ffe5d2]/2[-]");
    EXPECT_TRUE(tower->drops[0]->gameObject().activeSelf());
    EXPECT_TRUE(tower->drops[0]->isFightSoul);
    EXPECT_FALSE(tower->drops[1]->isFightSoul); // the experience drop
    EXPECT_FALSE(tower->drops[2]->gameObject().activeSelf());

    auto* bar = tower->gameObject().GetComponentInChildren<ZevHuoDongBottomView>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->tongTianObj->activeSelf());
    bar->OnTongTianZevClick(Variant()); // its own entry
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(controller->currentWindow, "ui_win_tongtian");
    bar->OnxianrenZevClick(Variant());
    EXPECT_TRUE(Idle("ui_win_xianren"));
}

TEST_F(TowerLoopbackTest, AFloorsFightGoesBackToTheTowerAndStartsOnTheServersLevel)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    tongtianZevUIManager* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    tower->OnFightZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_c")) << "the challenge opens the floor detail";

    tower->ZevDoFormationFight(VariantList{Variant(VariantList{Variant("wujiang_guanyu"), Variant("")}), Variant(1),
                                           Variant(VariantList{})});
    ASSERT_TRUE(Idle("ui_win_slow"));
    auto* launcher = Top<TowerLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->kept.Count(), 7u);
    const auto start = launcher->kept[0].AsShared<ZevTongTianBattleReq>();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_guanyu");
    EXPECT_EQ(launcher->kept[2].AsString(), "Guard 1");

    // The server answers the start with its level and counts the run.
    auto token = std::make_shared<int>(0);
    bool loaded = false;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_LevelLoaded,
                                     MsgAction::Bind(token, &loaded, [&loaded](const Variant&) { loaded = true; }));
    level->StartLevel<ZevTongTianBattleReq>(Text("TongTianBattle"), start);
    EXPECT_TRUE(RunUntil([&loaded] { return loaded; }, 600));
    EXPECT_EQ(ZevHttpWrapper::instance()->state.tongTianCache->info->todayCount, 0) << "the cache waits for the end";
}

TEST_F(TowerLoopbackTest, AWonFloorsEndChainsTheNextFloorThroughBothPaths)
{
    ASSERT_TRUE(ConnectAndLogin("sima-yi"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    // The real detail this time; the battle screen and the formation window are stood in for by "ui_win_a" and
    // "ui_win_c".
    UIController::checkWindowHook = [](const Text& name)
    {
        if (name == "ui_win_BattleTemp")
            return Text("ui_win_slow");
        if (name == "ui_win_tongtianformation")
            return Text("ui_win_c");
        return name;
    };
    tongtianZevUIManager* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    for (const bool throughFormation : {false, true})
    {
        SCOPED_TRACE(throughFormation);
        const int32_t floor = facade->state.tongTianCache->info->currentFloor;
        // The floor starts from the tower as its detail's fight does, then the server answers its level.
        auto start = std::make_shared<ZevTongTianBattleReq>();
        start->wuJiangs.Add(Text("wujiang_guanyu"));
        start->wuJiangs.Add(Text("wujiang_zhangfei"));
        tongtianZevUIManager::ZevStartFight(start->wuJiangs, List<Text>::New());
        ASSERT_TRUE(Idle("ui_win_slow"));
        bool loaded = false;
        auto token = std::make_shared<int>(0);
        MsgCenter::instance()->Subscribe(MsgDef::Notify_LevelLoaded,
                                         MsgAction::Bind(token, &loaded, [&loaded](const Variant&) { loaded = true; }));
        level->StartLevel<ZevTongTianBattleReq>(Text("TongTianBattle"), start);
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }, 600));

        // The battle screen, then its end: both generals and both guards fought; the guards fell.
        Top<UIManager>()->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()), Text("ui_win_a"),
                                        UIManager::Pars(), true, nullptr);
        ASSERT_TRUE(Idle("ui_win_a"));
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = true;
        record->info = Variant::Shared(start);
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
        {
            PlayerInfoOnBattleEnd unit;
            unit.name = name;
            unit.alive = true;
            record->playerInfo.push_back(unit);
        }
        Top<UIManager>()->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                        Text("ui_win_tongtianbattleend"), UIManager::Pars{Variant::Shared(record), Variant()},
                                        true, nullptr);
        ASSERT_TRUE(Idle("ui_win_tongtianbattleend", 600));
        auto* end = Top<tongtianbattleendZevUIManager>();
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(RunUntil([end] { return end->reply != nullptr; }, 600));
        ASSERT_TRUE(end->reply->resp);
        EXPECT_TRUE(end->reply->resp->isWin);
        EXPECT_FALSE(end->reply->resp->rewardItems.IsNullOrEmpty()) << "a won floor pays fight souls";
        EXPECT_EQ(facade->state.tongTianCache->info->currentFloor, floor + 1) << "the server moved the run on";

        end->OnFightZevClick(Variant());
        ASSERT_TRUE(Idle("ui_win_tongtiandetail"));
        auto* detail = Top<tongtiandetailZevUIManager>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->guarder->text(), "Guard " + std::to_string(floor + 1));
        if (throughFormation)
        {
            detail->OnFormationZevClick(Variant());
            ASSERT_TRUE(Idle("ui_win_c"));
            // What the formation's fight button hands on: its line-up and its own back level.
            ASSERT_TRUE(detail->onFight);
            (*detail->onFight)(VariantList{Variant(VariantList{Variant("wujiang_zhangfei")}), Variant(2),
                                           Variant(VariantList{})});
        }
        else
            detail->OnTiaoZhanZevClick(Variant());
        ASSERT_TRUE(Idle("ui_win_slow", 600));
        ASSERT_FALSE(controller->Windows.empty());
        EXPECT_EQ(controller->Windows.back()->windowName, "ui_win_tongtian") << "the chain went back to the tower";
        auto* launcher = Top<TowerLauncherStandIn>();
        ASSERT_NE(launcher, nullptr);
        ASSERT_EQ(launcher->kept.Count(), 7u);
        const auto next = launcher->kept[0].AsShared<ZevTongTianBattleReq>();
        ASSERT_TRUE(next);
        // The detail's own fight sends the run's cached line-up, the formation's fight its own.
        List<Text> sent = throughFormation ? List<Text>::New()
                                           : tongtiandetailZevUIManager::FightLine(*facade->state.tongTianCache->info);
        if (throughFormation)
            sent.Add(Text("wujiang_zhangfei"));
        ASSERT_EQ(next->wuJiangs.Count(), sent.Count());
        for (size_t i = 0; i < sent.Count(); ++i)
            EXPECT_EQ(next->wuJiangs[i], sent[i]) << i;
        EXPECT_EQ(launcher->kept[2].AsString(), "Guard " + std::to_string(floor + 1));
        controller->ReturnBack(Handle<GameObject>(launcher->gameObject()), nullptr);
        ASSERT_TRUE(Idle("ui_win_tongtian"));
    }
}
} // namespace

ZEV_REGISTER_TYPE_AS(TowerLauncherStandIn, "slowZevUIManager").Base<UIManager>();
} // namespace zev
