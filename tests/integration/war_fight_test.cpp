// A fought country-war battle end to end against the development server: the city detail lists the enemy teams,
// a row starts the battle through the shipped launcher, the PVP battle screen fights it on the game clock and sends
// the result with the generals lost counted through the hook the program binds, and the end window leads back to the
// map.
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "nationwar/countrywar/country_war_battle_end_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_detail_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_enemy_member_team_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "sample_tables_testing.h"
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

// Sets up a war with two starting generals, the shipped content and the hooks the battle screens
// call, and collects the warnings the client shows so that the test can demand there were none.
class WarFightLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("war-fight-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          // A relative path: the test has to run from the directory that holds
                          // res, or the server finds no levels.
                          o.features.Of<devserver::ContentPaths>().levelFolder =
                              std::filesystem::path("res") / "levels";
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 10, 2, 0, 1, 2800}};
                          // The lambda holds its own shared_ptr to the counter, so the server can
                          // go on reading it whatever happens to the fixture's member. Nothing in
                          // this fixture or its test moves the counter, so the server's time
                          // stands still during the battle.
                          o.clock = [clock = clock] { return clock->load(); };
                      });
        MakeBattleParts();
        // A fatal failure inside a called function leaves just that function. This macro makes
        // SetUp stop as well, before the city table is built on content that is not there.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        CountryWarCityTableHelper::InitTable();
        // Keeps the text of the warning and drops its callback, so no dialog opens and nothing is
        // confirmed.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        InstallModes();
        RegisterNationWarHooks();
    }
    void TearDown() override
    {
        // The hook's lambda points at this fixture, so it has to go before the fixture does. The
        // base's TearDown runs last, as its StartLoopback ran first.
        AlertHooks::showWarning = {};
        CountryWarCityTableHelper::ClearAll();
        ModeLoopbackTest::TearDown();
    }

    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(9'000'000);
    std::vector<std::string> warnings;
};
} // namespace

TEST_F(WarFightLoopbackTest, ABattleFromACitysEnemyListEndsWithItsResultAndContinuesToTheMap)
{
    ASSERT_TRUE(ConnectAndLogin("zhou-yu") && LoadMain());
    OpenCity();

    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_CountryWar"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    MapWindow* map = Top<MapWindow>();
    ASSERT_NE(map, nullptr);
    // The map moves its camera after opening; the city is clicked once that has come to rest.
    ASSERT_TRUE(RunUntil([map] { return !map->CameraMoving(); }));
    const Ref<CountryWarFormation> team = CountryWarHelper::CountryWarFormationList()[0];
    // Copied as a number before the fight, because the record behind team is shared with the
    // client and may change with a later reply.
    const int32_t forceBefore = team->force;
    const int32_t tokens = CountryWarHelper::CountryWarArmyTokenCount();
    ASSERT_GT(tokens, 0);

    map->m_CityItems[2]->OnCityClick({}); // Xuchang, an enemy city next to the start city
    ASSERT_TRUE(Idle("ui_win_CountryWarCityDetail"));
    auto* detail = Top<CountryWarCityDetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    detail->OnDoActionBtn2ZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CountryWarEnemyMemberTeam"));
    auto* enemies = Top<CountryWarEnemyMemberTeamZevUIManager>();
    ASSERT_NE(enemies, nullptr);
    ASSERT_GT(enemies->m_MemberTeamResp->formations.Count(), 0u);
    const Ref<CountryWarPlayerFormation> garrison = enemies->m_MemberTeamResp->formations[0];
    EXPECT_TRUE(garrison->playerId.IsNullOrEmpty()) << "a computer team";

    enemies->OnFightClick(garrison);
    ASSERT_TRUE(Idle("ui_win_pvpbattle", 1200)) << "the current window is " << controller->currentWindow.str();
    // Reset once the battle screen is up, so that a value found after the end window must come
    // from this fight. The wait that follows allows 30 * 200 = 6000 frames.
    battleEnd = nullptr;
    ASSERT_TRUE(Idle("ui_win_CountryWarBattleEnd", 30 * 200)) << "the current window is "
                                                               << controller->currentWindow.str();
    ASSERT_TRUE(battleEnd);
    // The test does not fix who wins: both results are accepted, and the checks on force and city
    // below follow whichever came.
    const bool won = battleEnd->isWin;
    // The same count the screen reports: two generals brought and one alive gives one fallen. The
    // clamp keeps the number from going below zero.
    const int32_t fallen = std::max(0, BattleScreenHooks::countryWarTotalWuJiangCount() - battleEnd->alivePlayerCnt);
    auto* result = Top<CountryWarBattleEndZevUIManager>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_WinWindow->activeSelf(), won);
    EXPECT_EQ(result->m_WuJiangs.Count(), 2u) << "the team's generals ride along for the battle screens";

    // The server took the fallen generals' force from the team (all of it for a lost battle), as the screen counted
    // them through the program's hook.
    Ref<CountryWarFormation> after;
    // Asks the server for the team again instead of trusting the client's copy. No error callback
    // is passed, so a refused request leaves after null and shows up as the wait below running
    // out.
    SyncRefreshCountryWarFormation(
        *wrapper, team, [&](const Ref<CountryWarFormation>& f) { after = f; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return after != nullptr; }));
    // Each fallen general costs 20 force, never below zero: from 100 with one fallen 80 is left,
    // from 30 with two fallen 0. A lost battle leaves 0 whatever the count.
    EXPECT_EQ(after->force, won ? std::max(0, forceBefore - 20 * fallen) : 0);
    Ref<CountryWarCity> city;
    // A fresh record with just its id filled in is enough to ask for the city; the owner is read
    // from the record the callback delivers.
    auto xuchang = MakeRef<CountryWarCity>();
    xuchang->cityId = 2;
    SyncRefreshCountryWarCity(
        *wrapper, xuchang, [&](const Ref<CountryWarCity>& c) { city = c; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return city != nullptr; }));
    if (won)
        EXPECT_EQ(city->belongToCountry, 1) << "the won battle took the city";
    else
        EXPECT_NE(city->belongToCountry, 1) << "the lost battle left the city to its country";

    // Closes the end window; the map has to come back as the current window without being opened
    // again.
    ASSERT_TRUE(Tap("Window/Stretch"));
    ASSERT_TRUE(Idle("ui_win_CountryWar", 600)) << "the current window is " << controller->currentWindow.str();
    EXPECT_TRUE(warnings.empty());
}
} // namespace zev
