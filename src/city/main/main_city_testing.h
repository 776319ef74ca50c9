#pragma once

// Test-only: the city fixture with the main city template mapped, its tables ("playerCourse",
// "mainWinBtnInfo", "pve_xiaoguan", "item"), an SDK bridge whose calls are recorded, and helpers that open
// the screen and return to it.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/global_delegate.h"
#include "core/main_city_hooks.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "ui/controls/button_list.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// The main city's mapping, hooks, tables, SDK recorder and player, on the city fixture's window and facade parts:
/// Start in SetUp (after the city's), Stop in TearDown (before the city's).
struct MainCityPart
{
    MainCityPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r, Text& d)
        : windows(w), api(a), requested(r), redirect(d)
    {
    }

    void Start()
    {
        // The mapping is replaced whole: the test windows again, and the screen's own template.
        mainMapping = "ui_win_main,Sources/Product/UI/MainCity/ui_win_main.prefab\r\n";
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mainMapping +=
                std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        windows.manager->LoadAssetMapping(mainMapping);
        LocalPlayerData::SetCurrentUser("main-city-user");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        BridgeRecorder::Clear();
        sdk = &windows.engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        std::vector<TableDef> tables{
            {"playerCourse",
             {{"key", {"15", "20", "30", "-1"}},
              {"levelId", {"0", "23", "0", "99"}},
              {"title", {"Arena", "Legion", "Tower", "End"}},
              {"atlas", {"", "", "", ""}},
              {"icon", {"icon_arena", "icon_legion", "icon_tower", "icon_end"}},
              {"level", {"15", "20", "30", "-1"}}}},
            {"mainWinBtnInfo", {{"key", {"Jiangli"}}, {"fxName", {"fx_jiangli"}}}},
            {"pve_xiaoguan", {{"key", {"PVE_03_04"}}, {"ID", {"4"}}, {"title", {"Red Cliff"}}}},
            {"item", {{"key", {"ui_head_npc54"}}, {"atlasName", {""}}, {"logo", {"npc54"}}}},
        };
        tables.insert(tables.end(), moreTables.begin(), moreTables.end());
        const auto root = MakeRoot(tables);
        UseTableRoot(root);

        zev::testing::MarkMainDataSynced(*facade); // the main data answer from the caches unless a test says otherwise
        facade->SetZone(Text("s3"), Text("Luoyang"));
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("p1");
                                     player.nickName = Text("Cao");
                                     player.Level = 35;
                                     player.VipLevel = 3;
                                     player.silver = 100;
                                     player.gold = 50;
                                     player.power = 100;
                                     player.maxPower = 120;
                                 });
        testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.maxWuJiangLevel = 80; });
        OwnGenerals(2);
    }

    void Stop()
    {
        DropTables();
        GlobalDelegate::debate = {};
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    void OwnGenerals(int32_t n)
    {
        facade->State().wuJCache->wuJiangs = List<Ref<WuJiangBase>>::New();
        for (int32_t i = 0; i < n; ++i)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("wujiang_" + std::to_string(i));
            general->isWuJiang = true;
            facade->State().wuJCache->wuJiangs.Add(general);
        }
    }

    /// Opens the main city from the home window and lets it settle (opening animation, cover).
    void OpenMain()
    {
        redirect = Text("ui_win_main");
        windows.controller->uiManager->ZevTransTo(windows.Current(), Text("ui_win_main"), UIManager::Pars(), false,
                                                  nullptr);
        ASSERT_TRUE(windows.Settle());
        redirect = Text();
        windows.engine.RunFrames(3);
    }

    /// The screen, also while its show is still pending.
    mainZevUIManager* Main()
    {
        const auto found = windows.engine.world().FindAllOfType<mainZevUIManager>(true);
        return found.empty() ? nullptr : found.front();
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    /// The windows asked for since the last call.
    std::vector<std::string> TakeRequested()
    {
        std::vector<std::string> taken;
        taken.swap(requested);
        return taken;
    }

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    Text& redirect;
    ZevHttpWrapper*& facade = api.wrapper;
    GenSDKHelper* sdk = nullptr;
    std::string mainMapping;          ///< the screen's and the test windows' asset mapping
    std::vector<TableDef> moreTables; ///< tables a fixture adds (set before Start)
};

/// The main city part on the city fixture, under the names the main city's tests use.
class MainCityTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        mainCity.Start();
    }
    void TearDown() override
    {
        mainCity.Stop();
        CityTest::TearDown();
    }

    void OwnGenerals(int32_t n) { mainCity.OwnGenerals(n); }
    void OpenMain() { mainCity.OpenMain(); }
    mainZevUIManager* Main() { return mainCity.Main(); }
    static std::string TextOf(const Handle<ui::Label>& label) { return MainCityPart::TextOf(label); }
    std::vector<std::string> TakeRequested() { return mainCity.TakeRequested(); }

    MainCityPart mainCity{windows, api, requested, redirect};
    GenSDKHelper*& sdk = mainCity.sdk;
    std::string& mainMapping = mainCity.mainMapping;
    std::vector<TableDef>& moreTables = mainCity.moreTables;
};
} // namespace zev::testing
