// The nation war's entrance against the development server over loopback, during an open fight: the main city's
// war button opens the situation window, which shows the server's countries and top players with the join button
// enabled; praising the top player spends a like on the server and caches him, and the join button leads to the
// war map.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/nationwar/war_situation_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_situation_window.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/requests.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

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
// Server time in milliseconds. The clock starts here and the phase times are offsets from it, so
// the two agree: the fight is open from Now - 60'000 to Now + 3'600'000, whatever the real date
// is.
constexpr int64_t Now = 1'777'636'800'000;

// Adds to the loopback setup what the entrance windows need: an atlas manager, the shipped asset
// mapping and a filter on the windows that may open. It also gives the server a request of its
// own, testWarPhases, with which the test puts the war into an open fight. That request must come
// after login and before the situation window is opened, because the window shows the phases the
// server holds at that moment.
class CountryWarEntranceLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "country-war-entrance-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                // Shares ownership of the clock with the server's options, so the time source
                // doesn't depend on the fixture's lifetime.
                o.clock = [clock = clock] { return clock->load(); };
            },
            [](devserver::DevServer& s)
            {
                // The fight opened a minute ago and closes in an hour.
                s.Register("testWarPhases",
                           [](devserver::RequestContext& context)
                           {
                               // The phases are stored for the zone of the account that sends the
                               // request. The zone is dereferenced without a check, so the sender
                               // must be logged in and have a current zone; without an account the
                               // id falls back to 0.
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               (void)devserver::SetCountryWarPhases(
                                   context.database, *players.CurrentZone(id),
                                   {Now - 3'600'000, Now + 86'400'000, Now - 60'000, Now + 3'600'000});
                               // The empty reply is what fires the client's callback, which tells
                               // the test that the phases are stored.
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        // Must precede the resource manager's Init, and throws if a file is already there.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // Root, unload, load: in this order the load picks up the sample tables.
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        // The path is relative, so the test has to run from the folder that contains res. A
        // missing file raises no error here but leaves the stream empty, which the assertion below
        // reports. Binary mode keeps the line ends as they are.
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        ASSERT_FALSE(mapping.str().empty());
        manager->LoadAssetMapping(mapping.str());
        UIDelegate::UseMarkChangedHelper();
        // The same name as the account the test logs in with, so that locally stored data and the
        // server session belong to one player.
        LocalPlayerData::SetCurrentUser("country-war-entrance-player");
        // Buttons and main window state are static and may still hold what an earlier test left,
        // so they are reset before the hooks are registered and once more in TearDown.
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        // Lets through the three windows of this test and any name without the ui_win_ prefix. For
        // example, ui_win_CountryTask has the prefix but isn't listed, so its name is not passed
        // on. A test that opens another window must add it here.
        UIController::checkWindowHook = [](const Text& name)
        {
            const std::string& n = name.str();
            const bool ours = n == "ui_win_main" || n == "ui_win_CountryWarSituation" || n == "ui_win_CountryWar" ||
                              !n.starts_with("ui_win_");
            return ours ? name : Text("");
        };
    }

    void TearDown() override
    {
        // The hook is static and would go on filtering windows in later tests.
        UIController::checkWindowHook = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    // Creates the controller, which opens the main window by itself once MainWindow is set and the
    // hooks are registered. Returns null if the window doesn't settle in time or has another type.
    // Call it after the phases are set.
    mainZevUIManager* OpenMain()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        if (!RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; }))
            return nullptr;
        // The condition is never true, so this simply runs ten more frames before a button is
        // pressed. The result is ignored on purpose.
        RunUntil([] { return false; }, 10);
        return dynamic_cast<mainZevUIManager*>(controller->uiManager.Get());
    }

    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(Now);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};
} // namespace

TEST_F(CountryWarEntranceLoopbackTest, TheWarButtonOpensTheSituationWherePraiseAndJoiningGoToTheServer)
{
    ASSERT_TRUE(ConnectAndLogin("country-war-entrance-player"));
    ASSERT_TRUE(LoadMain());
    bool phased = false;
    // Sent without the loading display and without retry; a failure leaves phased false and ends
    // the wait below by timeout.
    wrapper->ZevHttpRequest<ServerAccept, ServerAccept>(
        Text("testWarPhases"), MakeRef<ServerAccept>(), [&](const Ref<ServerAccept>&) { phased = true; }, nullptr,
        RequestFlags{.showLoading = false, .retry = false});
    ASSERT_TRUE(RunUntil([&] { return phased; }));
    mainZevUIManager* main = OpenMain();
    ASSERT_NE(main, nullptr);

    // The handler is looked up by its name in a string, so renaming it breaks this at run time and
    // not at compile time.
    main->Invoke(Variant(), Text("OnCountryWarBtnZevClick"));
    ASSERT_TRUE(RunUntil(
        [this] { return controller->currentWindow == "ui_win_CountryWarSituation" && !controller->isShowingWindow; }));
    auto* w = dynamic_cast<CountryWarSituationWindow*>(controller->uiManager.Get());
    ASSERT_NE(w, nullptr);
    // Holds the very object the window works on. The like counts below are read from it, so they
    // also show that praising updates this reply in place.
    const Ref<CountryWarSituation> situation = CountryWarSituationZevUIManager::m_InitResp;
    ASSERT_TRUE(situation);
    ASSERT_EQ(situation->countries.Count(), 3u);
    ASSERT_TRUE(CountryWarSituationZevUIManager::m_MyCountryInfo);
    EXPECT_EQ(CountryWarSituationZevUIManager::m_MyCountryInfo->countryId, situation->myCountryId);
    EXPECT_TRUE(w->InStartFight()) << "the fight is open";
    EXPECT_EQ(w->m_TimeLabel->text(), "");
    // The window builds one child object for each city the server reports.
    EXPECT_EQ(w->m_CityRootObj->transform().children().size(), situation->citySituations.Count());
    EXPECT_FALSE(CountryWarCityTableHelper::PositionCache().empty()) << "the window loaded the shipped city table";
    ASSERT_FALSE(situation->ranks.IsNullOrEmpty());
    const Ref<CountryWarRank> top = situation->ranks[0];
    ASSERT_TRUE(top && top->rankPlayer);
    // The praise below needs a ranked player and at least one like left, hence the assertions
    // around this line.
    const int32_t likes = situation->leaveLikeCount;
    ASSERT_GT(likes, 0);

    w->OnPraiseClick(top);
    const std::string praised = top->rankPlayer->PraisePlayerId().str();
    // The player's entry in the dictionary appears once the server has answered, so the counts are
    // checked after it.
    ASSERT_TRUE(RunUntil([&] { return CountryWarSituationZevUIManager::m_PraisePlayerDic.contains(praised); }));
    EXPECT_EQ(situation->leaveLikeCount, likes - 1);
    EXPECT_EQ(top->rankPlayer->val2, 1);

    // A second praise of the same player is refused here; the server would answer 2.
    w->OnPraiseClick(top);
    // Five frames give a wrongly sent request time to change the count. With 3 likes at the start,
    // the first praise leaves 2 and the second must leave 2 as well.
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(situation->leaveLikeCount, likes - 1);

    // Joining works here because the phases put the server's time inside the fight.
    w->OnJoinFightBtnZevClick(Variant());
    ASSERT_TRUE(
        RunUntil([this] { return controller->currentWindow == "ui_win_CountryWar" && !controller->isShowingWindow; }));
    ASSERT_NE(dynamic_cast<countrywar::CountryWarZevUIManager*>(controller->uiManager.Get()), nullptr);
    EXPECT_GT(CountryWarHelper::CountryWarFormationList().Count(), 0u) << "the map loaded the war's teams";
}
} // namespace zev
