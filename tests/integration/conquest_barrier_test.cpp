// A conquest barrier fought against the development server over loopback: from the map a city opens the barrier
// window with the server's barriers, a barrier opens its detail, the challenge closes the detail and the barrier
// window hands the battle request to the shipped launcher, the server answers the shared level and spends a fight,
// the battle screen fights it on the game clock, and the battle's skip reloads the barrier window through the
// program's hook.
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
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
// Follows one barrier fight through the windows by calling their click handlers, and checks that
// the choices made on the way end up in the battle request. Progress is prepared on the server by
// a request that only this fixture registers, sent between login and the main load. The manager of
// the current window is fetched again after each change of window. The fight count and the
// identity of the barrier answer, taken before the battle, are what the final reload is measured
// against.
class ConquestBarrierLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "conquest-barrier-device",
            [](devserver::DevServerOptions& o)
            { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; },
            [](devserver::DevServer& s)
            {
                // Conquest progress lives in the server's database, so it is written there by a
                // handler that finds the account through the session.
                s.Register("testConquestPass",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               // Dereferencing needs a current zone, so the request may be sent
                               // only after the account has logged in.
                               const std::string zone = *players.CurrentZone(id);
                               (void)devserver::PassConquestBarriers(context.database, id, zone, 2);
                               // The empty message carries no data; its arrival tells the client
                               // that the progress is written.
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        LocalPlayerData::SetCurrentUser("conquest-barrier-player");
        // The button list and the main window's statics outlive a single test, so they are emptied
        // before the hooks are registered and again in TearDown.
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        InstallModes();
        RegisterNationWarHooks();
        // Only the windows on this path may open: "ui_win_battle" comes back unchanged, while a
        // name outside the set becomes an empty text and is refused.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main",          "ui_win_conquer",
                                                    "ui_win_ConquerBarrier", "ui_win_ConquerBarrierdetail",
                                                    "ui_win_BattleTemp",     "ui_win_battle"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        // The base takes the loopback down first; the statics are reset after it, so nothing set
        // during that step is left for the next test.
        ModeLoopbackTest::TearDown();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    bool PassFirstStates()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        // Sent once, without the loading display or a retry. With no answer RunUntil returns
        // false, and the caller's chain stops before the main load.
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testConquestPass", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }
};

TEST_F(ConquestBarrierLoopbackTest, ABarrierIsChallengedFromItsDetailAndTheSkipReloadsTheBarrierWindow)
{
    // The order matters: the login provides the session's account, the pass changes its progress,
    // and the main load comes after both.
    ASSERT_TRUE(ConnectAndLogin("conquest-barrier") && PassFirstStates() && LoadMain());
    OpenCity();
    auto* main = dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(main, nullptr);
    main->OnZhuLuZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer"));
    auto* map = dynamic_cast<ConquerZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(map, nullptr);
    // The summary alone is not enough; the map must also have become movable before a city is
    // clicked.
    ASSERT_TRUE(RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600));

    // List indexes start at 0, so index 2 is the state with id 3, the one after the two states
    // passed in advance.
    ZevConquerCityListItem* city = map->conquerStateList[2]->conquerCityList[0].Get();
    ASSERT_NE(city, nullptr);
    city->clickWrapper->onClick(Handle<GameObject>(city->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier"));
    auto* barriers = dynamic_cast<ConquerBarrierZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(barriers, nullptr);
    // The starting point for the last check: ten fights are left before the challenge.
    ASSERT_EQ(barriers->BarriersInfo->fightLimit->leaveFightCount, 10);
    ZevConquerBarrierListItem* marker = barriers->barriers[1].Get();
    // Each link is checked before the next is followed, so a missing marker or handler fails here
    // instead of crashing.
    ASSERT_TRUE(marker && marker->clickWrapper && marker->clickWrapper->onClick);
    marker->clickWrapper->onClick(Handle<GameObject>(marker->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrierdetail"));
    auto* detail = dynamic_cast<ConquerBarrierdetailZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->barrier->id, 312);

    // Holding this reference keeps the old answer alive, so a reloaded one is a different object
    // and can be told apart from it.
    const Ref<ZevBarrierInfoResp> before = barriers->BarriersInfo;
    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_battle", 1200)) << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "reqZlzyBattleBegin");
    const auto request = level->info.AsShared<ZevreqConquerBattleBegin>();
    ASSERT_TRUE(request) << "the level was started with the barrier window's request";
    // The three ids retrace the clicks: state 3 from index 2, its first city 31, and the second
    // barrier 312, which the detail window showed.
    EXPECT_EQ(request->stateId, 3);
    EXPECT_EQ(request->citySid, 31);
    EXPECT_EQ(request->barrierSid, 312);
    // The level has to be running before SkipGame is called; an open battle window does not yet
    // mean that.
    ASSERT_TRUE(RunUntil([this] { return level->IsGaming(); }, 600)) << "the server's shared level is fought";

    // The skip's confirm: the battle ends skipped and the screen steps back to the reloaded barrier window.
    level->SkipGame();
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier", 600)) << "the current window is " << controller->currentWindow.str();
    // The earlier pointer belongs to the window from before the battle, so the manager is looked
    // up again.
    barriers = dynamic_cast<ConquerBarrierZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(barriers, nullptr);
    // The window can be current before its new data is in, so the wait is for another answer
    // object and not for the window.
    ASSERT_TRUE(RunUntil([&] { return barriers->BarriersInfo != before; }, 300)) << "the hook reloads the barriers";
    // One fight was spent when the battle began, and skipping does not give it back: 10 - 1 = 9.
    EXPECT_EQ(barriers->BarriersInfo->fightLimit->leaveFightCount, 9) << "the battle spent a fight";
}
} // namespace
} // namespace zev
