/*
 * Builds the world the player services' window tests run in. SetUp adds to the base fixture an
 * asset mapping, a level-up table, two atlases and one fixed set of texts, and records which
 * windows are requested. TearDown removes the texts and tables before the base fixture goes.
 */
#pragma once

// Test-only: the city fixture with the player services' windows opened by the window manager from their
// packed templates, and the tables they read.

#include "api/state_testing.h"
#include "city/city_testing.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/atlas_manager.h"
#include "resources/atlas_testing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
class ServicesWindowsTest : public CityTest
{
protected:
    static constexpr std::string_view Texts = "playerinfoUnclock = {0} unlocked\n"
                                              "changenameStatus1 = name taken\n"
                                              "changenameSuccess = renamed\n"
                                              "MoneyForChangeName = costs {0}\n"
                                              "ThisTimeForFree = free this time\n"
                                              "mainplayerinfo_vip = VIP {0}, the highest\n"
                                              "mainplayerinfo_vipdes = VIP {0}: {1} more for VIP {2}\n"
                                              "level = Lv.{0}\n"
                                              "changelanTips = Switch to {0}?\n"
                                              "lang_en = English\n"
                                              "lang_zh = Chinese\n";

    void SetUp() override
    {
        // Comes first: the facade, manager and engine used below belong to the base fixture.
        CityTest::SetUp();
        zev::testing::MarkEnteredGame(*facade);
        std::string mapping;
        // Each name becomes one mapping line, such as
        // "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab". The windows under test
        // follow from another folder.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_playerlevelup", "ui_win_playerlevelupunlock", "ui_win_mainplayerinfo",
              "ui_win_mainChangePassword", "ui_win_changename", "ui_win_choosehead", "ui_win_chat_head",
              "ui_win_ChangeLanguage", "ui_item_ChangeLanguage", "ui_win_updatebug"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        mapping += "name1,Sources/Product/Text/name1.txt\r\nname2,Sources/Product/Text/name2.txt\r\n";
        manager->LoadAssetMapping(mapping);
        // Notes each requested name in order and returns it unchanged, so the check does not
        // redirect the window.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return name;
        };
        UseTables({});
        atlases = &MakeAtlases(engine, {"atlas_general", "atlas_head"});
        if (!Localization::instance())
            engine.CreateObject("Localization").AddComponent<Localization>();
        // The language argument is ignored: whichever language a test loads, it gets the same
        // Texts.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = Texts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        // Has to follow SetLanguageSource, which supplies the texts to load.
        Localization::instance()->LoadLanguage(Text("en"));
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    // Builds a whole new root from the level-up table plus the extra ones, so a test that calls
    // this again must pass every extra table it still needs.
    void UseTables(std::vector<TableDef> extra)
    {
        // Columns run in parallel, so the second cell of each belongs to "u_noicon". Its blank
        // icon makes the level-up popup hide the unlock block, while "u_inert" has an icon but a
        // blank windowName, so its go button does nothing. The padded cells of "u_icon" check
        // trimming: " 1 " must still count as "1".
        std::vector<TableDef> tables = {
            {"PlayerLevelUpInfo",
             {{"id", {"u_icon", "u_noicon", "u_inert"}},
              {"desc", {"Arena", "Tower", "Shop"}},
              {"atlas", {"atlas_general", "atlas_general", "atlas_general"}},
              {"icon", {"ui_com_anniu1", "  ", "ui_com_anniu2"}},
              {"windowName", {" ui_win_a ", "ui_win_b", "   "}},
              {"showwindow", {" 1 ", "0", "1"}},
              {"before3d", {"1", "", ""}}}},
        };
        for (auto& t : extra)
            tables.push_back(std::move(t));
        const auto root = MakeRoot(tables);
        UseTableRoot(root);
    }

    AtlasManager* atlases = nullptr;

    // Hides the base Open and fixes its third argument to true.
    template <class T> T* Open(const char* name, const UIManager::Pars& pars = UIManager::Pars::New())
    {
        return CityTest::Open<T>(name, pars, true);
    }
};
} // namespace zev::testing
