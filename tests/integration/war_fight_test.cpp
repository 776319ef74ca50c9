// A fought country-war battle end to end against the development server: the city detail lists the enemy teams,
// a row starts the battle through the launcher, the battle screen ends it and sends the result with the generals
// lost counted through the hook the program binds, and the end window leads back to the map.
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/sys_delegate.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "nationwar/countrywar/country_war_battle_end_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_detail_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_item.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_enemy_member_team_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_event_item.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/name_map_helper.h"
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
using MapWindow = countrywar::CountryWarZevUIManager;

/// Stands in for the battle launcher: keeps what it was opened with.
class WarLauncherStandIn final : public UIManager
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

class WarFightLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "war-fight-device",
            [this](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 10, 2, 0, 1, 2800}};
                o.clock = [clock = clock] { return clock->load(); };
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        zev::testing::UseSampleTableRoot();
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        CountryWarCityTableHelper::InitTable();
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        manager->LoadAssetMapping(mapping.str() + "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n");
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"warLauncherZevUIManager"})");
        SysDelegate::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        RegisterNationWarHooks();
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        SysDelegate::showWarning = {};
        CountryWarCityTableHelper::ClearAll();
        testing::DropTables();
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

    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(9'000'000);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::vector<std::string> warnings;
};
} // namespace

TEST_F(WarFightLoopbackTest, ABattleFromACitysEnemyListEndsWithItsResultAndContinuesToTheMap)
{
    ASSERT_TRUE(ConnectAndLogin("zhou-yu") && LoadMain());
    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_home");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_home"));

    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_CountryWar"), UIManager::Pars::New(), false, nullptr);
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    MapWindow* map = Top<MapWindow>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([map] { return !map->CameraMoving(); }));
    const Ref<CountryWarFormation> team = CountryWarHelper::CountryWarFormationList()[0];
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
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = Top<WarLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    const UIManager::Pars launched = launcher->kept;
    ASSERT_EQ(launched.Count(), 5u);
    ASSERT_TRUE(launched[0].AsShared<LevelInfo>());
    EXPECT_EQ(launched[2].AsString(), garrison->nickName.str());
    const auto attack = launched[4].AsShared<CountryWarAttackReq>();
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->isAttack);
    ASSERT_EQ(attack->wuJiangs.Count(), 2u) << "the team's generals ride along for the battle screens";

    // The launcher hands the battle to the PVP screen; the battle ends won, one general standing and three
    // enemies killed by him.
    UIManager::Pars pars{Variant(VariantList{}), launched[0]};
    for (size_t i = 1; i < launched.Count(); ++i)
        pars.Add(launched[i]);
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_pvpbattle"), pars, true, nullptr);
    ASSERT_TRUE(Idle("ui_win_pvpbattle"));
    auto end = std::make_shared<BattleEndInfo>();
    end->isWin = true;
    end->alivePlayerCnt = 1;
    PlayerInfoOnBattleEnd line;
    line.killCnt = 3;
    end->playerInfo.push_back(line);
    MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
    ASSERT_TRUE(Idle("ui_win_CountryWarBattleEnd"));
    auto* result = Top<CountryWarBattleEndZevUIManager>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->m_WinWindow->activeSelf());
    EXPECT_TRUE(result->m_DamageRoot->activeSelf()) << "forces were lost";
    EXPECT_EQ(result->m_WuJiangs.Count(), 2u);

    // The server took 5 - 1 fallen generals' force from the team and counted the three kills.
    Ref<CountryWarFormation> after;
    SyncRefreshCountryWarFormation(
        *wrapper, team, [&](const Ref<CountryWarFormation>& f) { after = f; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return after != nullptr; }));
    EXPECT_EQ(after->force, 20);
    Ref<CountryWarCity> city;
    auto xuchang = MakeRef<CountryWarCity>();
    xuchang->cityId = 2;
    SyncRefreshCountryWarCity(
        *wrapper, xuchang, [&](const Ref<CountryWarCity>& c) { city = c; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return city != nullptr; }));
    EXPECT_EQ(city->belongToCountry, 1) << "the won battle took the city";

    result->OnStretchZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_CountryWar"));
    EXPECT_TRUE(warnings.empty());
}
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::WarLauncherStandIn, "warLauncherZevUIManager").Base<zev::UIManager>();
