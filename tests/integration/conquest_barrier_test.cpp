// A conquest barrier fought against the development server over loopback: from the map a city opens the barrier
// window with the server's barriers, a barrier opens its detail, the challenge closes the detail and the barrier
// window hands the battle request to the launcher, the server answers the shared level and spends a fight, and the
// battle's skip reloads the barrier window through the program's hook.
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_barrierdetail_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_barrier_list_item.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
/// Stands in for the battle launcher: sends the start request it is given as the launcher does, keeps the level
/// and, as the battle screen's skip does, steps back and asks the program's hook to reload the window below.
class ConquestLauncherStandIn final : public UIManager
{
public:
    inline static Ref<ZevreqConquerBattleBegin> request;
    inline static Ref<LevelInfo> level;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        request = pars && pars.Count() > 0 ? pars[0].AsShared<ZevreqConquerBattleBegin>() : nullptr;
        onFinished();
    }
    void Skip()
    {
        ZevHttpWrapper::instance()->ZevHttpRequest<ZevreqConquerBattleBegin, LevelInfo>(
            Text("reqZlzyBattleBegin"), request,
            [this](const Ref<LevelInfo>& reply)
            {
                level = reply;
                ZevReturnBack(Handle<GameObject>(gameObject()),
                              []
                              {
                                  UIController* controller = UIController::instance();
                                  if (controller && controller->uiManager && BattleScreenHooks::reloadConquerBarrier)
                                      BattleScreenHooks::reloadConquerBarrier(*controller->uiManager);
                              });
            },
            nullptr, RequestFlags{.showLoading = false, .retry = false});
    }
};
ZEV_REGISTER_TYPE(ConquestLauncherStandIn).Base<UIManager>();

namespace
{
class ConquestBarrierLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "conquest-barrier-device",
            [](devserver::DevServerOptions& o) { o.levelFolder = std::filesystem::path("res") / "levels"; },
            [](devserver::DevServer& s)
            {
                s.Register("testConquestPass",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const std::string zone = *players.CurrentZone(id);
                               (void)devserver::PassConquestBarriers(context.database, id, zone, 2);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped names and the test window that stands in for the battle launcher.
        const auto shipped = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
        ASSERT_TRUE(shipped);
        // The first line of a name wins: the stand-in goes before the shipped launcher.
        manager->LoadAssetMapping("ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n" +
                                  *shipped);
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("conquest-barrier-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        RegisterNationWarHooks();
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"ConquestLauncherStandIn"})");
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_conquer", "ui_win_ConquerBarrier",
                                                    "ui_win_ConquerBarrierdetail", "ui_win_BattleTemp"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        NameMapHelper::instance()->Load("{}");
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    bool PassFirstStates()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testConquestPass", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }

    bool Idle(const char* window)
    {
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        RunUntil([] { return false; }, 10);
        return reached;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(ConquestBarrierLoopbackTest, ABarrierIsChallengedFromItsDetailAndTheSkipReloadsTheBarrierWindow)
{
    ASSERT_TRUE(ConnectAndLogin("conquest-barrier") && PassFirstStates() && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    auto* main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(main, nullptr);
    main->OnZhuLuZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer"));
    auto* map = dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600));

    ZevConquerCityListItem* city = map->conquerStateList[2]->conquerCityList[0].Get();
    ASSERT_NE(city, nullptr);
    city->clickWrapper->onClick(Handle<GameObject>(city->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier"));
    auto* barriers = dynamic_cast<ConquerBarrierZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(barriers, nullptr);
    ASSERT_EQ(barriers->BarriersInfo->fightLimit->leaveFightCount, 10);
    ZevConquerBarrierListItem* marker = barriers->barriers[1].Get();
    ASSERT_TRUE(marker && marker->clickWrapper && marker->clickWrapper->onClick);
    marker->clickWrapper->onClick(Handle<GameObject>(marker->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrierdetail"));
    auto* detail = dynamic_cast<ConquerBarrierdetailZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->barrier->id, 312);

    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = dynamic_cast<ConquestLauncherStandIn*>(controller->uiManager.Get());
    ASSERT_NE(launcher, nullptr);
    const Ref<ZevreqConquerBattleBegin> request = ConquestLauncherStandIn::request;
    ASSERT_TRUE(request);
    EXPECT_EQ(request->stateId, 3);
    EXPECT_EQ(request->citySid, 31);
    EXPECT_EQ(request->barrierSid, 312);

    const Ref<ZevBarrierInfoResp> before = barriers->BarriersInfo;
    launcher->Skip();
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier"));
    ASSERT_TRUE(ConquestLauncherStandIn::level) << "the server answers the shared level";
    EXPECT_GT(ConquestLauncherStandIn::level->enemyWarrior.Count(), 0u);
    ASSERT_TRUE(RunUntil([&] { return barriers->BarriersInfo != before; }, 300)) << "the hook reloads the barriers";
    EXPECT_EQ(barriers->BarriersInfo->fightLimit->leaveFightCount, 9) << "the battle spent a fight";
}
} // namespace
} // namespace zev
