// The conquest map against the development server over loopback: a player whose first two states are conquered
// enters through the main city's zhulu entry, the map flies to the third state (the first with an open barrier)
// and a city of it opens the shipped barrier window with the server's barriers.
#include "api/zev_http_wrapper.h"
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
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Follows one path from the main city to a barrier window and checks at each stop that the client
// state agrees with the server's data. SetUp prepares server, resources, tables and hooks; the
// test then conquers two states through a test route before the main window loads, so the map's
// first summary already shows them. The controller is created in the test body and is what Idle
// watches. Window managers are fetched from it after each change of window, and replies are
// awaited before they are read.
class ConquestMapTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // The empty second argument leaves the server options at their defaults; this scenario
        // needs no special generals.
        StartLoopback("conquest-map-device", {},
                      [](devserver::DevServer& s)
                      {
                          // Passing states by battle would take many fights, so this route writes
                          // the result for the first 2 states straight into the player's stored
                          // data.
                          s.Register("testConquestPass",
                                     [](devserver::RequestContext& context)
                                     {
                                         devserver::PlayerStore players(context.database);
                                         const int64_t id = context.session.accountId.value_or(0);
                                         // The zone is looked up for the session's account, so the
                                         // route belongs after the login.
                                         const std::string zone = *players.CurrentZone(id);
                                         (void)devserver::PassConquestBarriers(context.database, id, zone, 2);
                                         return devserver::HandlerReply::Message(ServerAccept{});
                                     });
                      });
        // Done before ResManager begins its Init, and into a folder that must not hold these files
        // yet: without an overwrite option the copy throws on an existing one.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        // The mapping below is loaded once initialisation has ended, so Init cannot run on after
        // it.
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        const auto shipped = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
        ASSERT_TRUE(shipped);
        manager->LoadAssetMapping(*shipped);
        zev::testing::UseSampleTableRoot();
        // Tables kept from a test with another root would otherwise still be in the container.
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("conquest-map-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        RegisterNationWarHooks();
        // Lets just the three windows of this path open under their own names. Anything else asked
        // for gets an empty text, which keeps unrelated windows out of the scenario.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_conquer", "ui_win_ConquerBarrier"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        // Process-wide hook, so it must not reach the next test with this list in it.
        UIController::checkWindowHook = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    // True once the route has answered. The flag is set by the callback, which runs while RunUntil
    // steps the engine, so the request and the wait belong together.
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
        // Waits for the window to be current and fully shown; a failed wait is kept in the flag
        // while the settling run below still takes place.
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        RunUntil([] { return false; }, 10);
        return reached;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(ConquestMapTest, TheZhuluEntryOpensTheMapFliesToTheTargetStateAndACityOpensItsBarriers)
{
    // Passing the states before LoadMain makes sure that no window has yet loaded a summary
    // without them.
    ASSERT_TRUE(ConnectAndLogin("conquest-map") && PassFirstStates() && LoadMain());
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
    // The flag is static and comes back once the map may be moved, so the camera checks below read
    // a position that has come to rest.
    ASSERT_TRUE(RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600));
    // Two conquered states and the next one, now open, give 2 + 1 = 3 entries. States that are
    // still locked are not in the summary.
    ASSERT_EQ(map->conquerSummaryInfo->states.Count(), 3u) << "states 1 and 2 conquered, 3 open";
    EXPECT_EQ(map->currentStateID, 3);
    EXPECT_EQ(map->currentFightState->stateSid, 3);
    // Ids count from 1 and the list from 0, hence id - 1. The lock has to end exactly after state
    // 3: ids 1 to 3 are unlocked and 4 onwards are not.
    for (int32_t id = 1; id <= ConquerZevUIManager::StateCount; ++id)
        EXPECT_EQ(map->conquerStateList[static_cast<std::size_t>(id - 1)]->isUnLock, id <= 3) << id;
    // State 3 of the shipped table lies at (200, -360), drawn at size 360.
    ASSERT_TRUE(map->cfwCam);
    const Vector3 at = map->cfwCam->transform().localPosition();
    // The table's coordinates are multiplied by the map's own scale, so the check holds for
    // whatever scale is in use. At a scale of 0.5, for example, 200 would become 100.
    EXPECT_FLOAT_EQ(at.x, 200 * map->xscal);
    EXPECT_FLOAT_EQ(at.y, -360 * map->yscal);
    // The orthographic size is taken from the table as it is, without the scale that the position
    // gets.
    EXPECT_FLOAT_EQ(map->PlayerCamera->orthographicSize, 360);

    // The third state's first city, tapped on the map: its barriers come from the server.
    ZevConquerCityListItem* city = map->conquerStateList[2]->conquerCityList[0].Get();
    ASSERT_NE(city, nullptr);
    // Index 2 is state 3 and index 0 its first city, whose id is 31.
    ASSERT_EQ(city->ID(), 31);
    ASSERT_TRUE(city->clickWrapper && city->clickWrapper->onClick) << "the selected state's cities take clicks";
    // Calls the handler directly with the city's object, as a tap would in the end, but without
    // looking for what lies under a screen position.
    city->clickWrapper->onClick(Handle<GameObject>(city->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier"));
    auto* barrier = dynamic_cast<ConquerBarrierZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(barrier, nullptr);
    const Ref<ZevBarrierInfoResp> reply = barrier->BarriersInfo;
    ASSERT_TRUE(reply);
    // City 31 has four barriers and the list starts with 311, so the city's id is the leading part
    // of the barrier's.
    ASSERT_EQ(reply->barriers.Count(), 4u);
    EXPECT_EQ(reply->barriers[0]->id, 311);
    // The route passed states 1 and 2 alone, so the barriers of state 3 must still be open.
    EXPECT_FALSE(reply->barriersStatus[0]->isPass);
    // Nothing has been fought in this test, so the count is the full one.
    EXPECT_EQ(reply->fightLimit->leaveFightCount, 10);
    ASSERT_TRUE(barrier->city);
    // The window must also know which city it was opened for, not just hold that city's barriers.
    EXPECT_EQ(barrier->city->id, 31);
    EXPECT_FALSE(ConquerZevUIManager::isEnabelMapMove) << "the map stands still under the barrier window";
}
} // namespace
} // namespace zev
