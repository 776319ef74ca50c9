// The war map against the development server over loopback: the map opens on the player's war, a tap on a
// neighbouring city opens its detail, the march order closes it and the map draws the march; the clock of the
// server's war moves on with the client's, and once the march time has passed the map's own clock asks for the
// team with "CountryWarRefreshFormation" and sees it standing in the city it marched to.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/countrywar/country_war_city_detail_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using MapWindow = countrywar::CountryWarZevUIManager;

// Builds on the plain loopback fixture, so it brings up the resource manager, the tables and the
// message centre itself and has its own Idle and Top. Server time comes from a counter that the
// test moves by hand.
class WarMapLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "war-map-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                // The server reads its time through a shared_ptr of its own to the counter, so
                // each step the test adds is seen at the server's next look at the clock.
                o.clock = [clock = clock] { return clock->load(); };
            });
        // The packs have to lie in the persistent folder before the resource manager's Init starts
        // below.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init runs as a routine that advances with the engine's frames, so SetUp steps the engine
        // until it reports ready before it goes on.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped city table places the cities.
        zev::testing::UseSampleTableRoot();
        // The tables are static and may still be loaded from another test, so they are dropped and
        // read again from the sample root. The city table is initialised after that.
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        CountryWarCityTableHelper::InitTable();
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        // The lambda in the hook points at this fixture and must not outlive it. The city table is
        // then cleared before the tables are dropped.
        AlertHooks::showWarning = {};
        CountryWarCityTableHelper::ClearAll();
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    // Waits for the window to be the current one and for the controller to have finished showing
    // it; the name alone can match while the opening is still under way. controller must be set
    // first, as it is read in the first check.
    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // The current window as a T, or null when none is open or it is of another type. The pointer
    // belongs to the window, so it is fetched anew after each change of window.
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }

    // Milliseconds: the test adds 1000 for each second it lets pass. It is created with the
    // fixture, so it exists when SetUp's lambda copies it.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(9'000'000);
    ResManager* manager = nullptr;
    // Null until the test has created the controller on its root object, after the login and the
    // main sync.
    UIController* controller = nullptr;
    std::vector<std::string> warnings;
};
} // namespace

TEST_F(WarMapLoopbackTest, ATeamMarchesToATappedNeighbourAndArrivesThroughTheMapsOwnRefresh)
{
    ASSERT_TRUE(ConnectAndLogin("cao-cao") && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    mainZevUIManager::RegisterHooks();
    // The main window's name is set before the event hooks are registered. Nothing here opens that
    // window by hand; the wait below sees it come up.
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));

    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_CountryWar"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    MapWindow* map = Top<MapWindow>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([map] { return !map->CameraMoving(); }));
    ASSERT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 5u);
    // Held by reference for the whole test: the march and the arrival are read from this same
    // record, so the client has to update it in place. A replaced record would leave the waits
    // below running out.
    const Ref<CountryWarFormation> team = CountryWarHelper::CountryWarFormationList()[0];
    ASSERT_EQ(team->currentCity, 1);
    ASSERT_EQ(map->m_CurTeamFormation, team);
    ASSERT_EQ(map->m_CityItems.size(), 8u);
    // The shipped city item: the table's name and icon, the owner's flag and both effects in their slots.
    for (const int32_t cityId : {1, 2})
    {
        // Names the city in a failure message, since the same checks run for both.
        SCOPED_TRACE(cityId);
        CountryWarCityItem* item = map->m_CityItems[cityId].Get();
        ASSERT_NE(item, nullptr);
        // Fatal, because the owner's flag below is worked out from this record.
        ASSERT_TRUE(item->m_CityInfo);
        ASSERT_NE(item->m_CityName.Get(), nullptr);
        EXPECT_EQ(item->m_CityName.Get()->text(), CountryWarCityTableHelper::CityName(cityId).str());
        ASSERT_NE(item->m_CityIcon.Get(), nullptr);
        EXPECT_EQ(item->m_CityIcon.Get()->spriteName, CountryWarCityTableHelper::CityIconName(cityId).str());
        ASSERT_NE(item->m_CityOwnerSprite.Get(), nullptr);
        // The flag's sprite is the fixed prefix with the owner's number behind it, so a city of
        // country 1 shows "ui_guozhan_qizi1".
        EXPECT_EQ(item->m_CityOwnerSprite.Get()->spriteName,
                  "ui_guozhan_qizi" + std::to_string(item->m_CityInfo->belongToCountry));
        EXPECT_NE(item->m_CityStatusFx.Get(), nullptr);
        EXPECT_NE(item->m_FormationLocationFx.Get(), nullptr);
        // Two slots filled with one and the same effect would pass both null checks above, so they
        // are compared with each other too.
        EXPECT_NE(item->m_CityStatusFx.Get(), item->m_FormationLocationFx.Get());
    }
    EXPECT_EQ(map->m_CityItems[1]->gameObject().transform().localPosition(), CountryWarCityTableHelper::CityPosition(1));

    map->m_CityItems[2]->OnCityClick({}); // Xuchang, on the road from Luoyang
    ASSERT_TRUE(Idle("ui_win_CountryWarCityDetail"));
    auto* detail = Top<CountryWarCityDetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->m_CityDetail->moveStatus, 0);
    EXPECT_NE(detail->m_CityDetail->showDefenderStatus, 0) << "an enemy city: button 1 marches";
    detail->OnDoActionBtn1ZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    // The window closes without proving that the order went through; the team is on the road once
    // its status has turned to 1, and its target and time are read after that.
    ASSERT_TRUE(RunUntil([&] { return team->status == 1; }));
    EXPECT_EQ(team->nextCity, 2);
    EXPECT_GT(team->nextCityTime, 0);
    // The pointer is kept until after the arrival, so the map has to hide this object and not
    // destroy it.
    GameObject* marker = map->m_SkeletonObj.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf()) << "the map draws the march";

    // Both clocks move on together, a second at a time, until the map's refresh brings the arrival.
    bool arrived = false;
    for (int second = 0; second < 45 && !arrived; ++second)
    {
        // The server decides whether the team has arrived, the map when to ask, so both times must
        // move. With the client's alone the server would still see the team marching; with the
        // server's alone the map would not get to its refresh.
        clock->fetch_add(1000);
        engine.Step(1.0f);
        // Up to ten ordinary frames let a refresh make its round trip. False just means not yet,
        // and the loop goes on to the next second, for 45 at most.
        arrived = RunUntil([&] { return team->status == 0 && team->currentCity == 2; }, 10);
    }
    ASSERT_TRUE(arrived);
    // Back at 0, where it was above 0 during the march, so the record no longer carries an arrival
    // time.
    EXPECT_EQ(team->nextCityTime, 0);
    EXPECT_FALSE(marker->activeSelf()) << "standing in its city";
    // The map has followed the team from city 1, where it stood at the start, to city 2.
    EXPECT_EQ(map->m_LastLocationCityId, 2);
    EXPECT_TRUE(warnings.empty());
}
} // namespace zev
