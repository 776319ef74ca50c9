#pragma once

// Test-only: a level with units made in code, the packs the build made from res/packs with the battle HUD
// templates mapped and cached, a game camera at the origin looking along z, the floating-text and name-bar
// layers on the HUD camera, and FightHUDInfo bound as the scene set-up binds it.

#include "battle/level/level_testing.h"
#include "battle/view/hud/fight_hud_info.h"
#include "core/type_binders.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/step_until.h"
#include "ui/hud/hud_testing.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/hud_title_manager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zev::testing
{
inline constexpr const char* BattleHudMapping =
    "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n"
    "ui_item_decreasebloodtext,Sources/Product/UI/Hud/ui_item_decreasebloodtext.prefab\r\n"
    "ui_item_hudtitle,Sources/Product/UI/Hud/ui_item_hudtitle.prefab\r\n"
    "ui_item_hudblood,Sources/Product/UI/Hud/ui_item_hudblood.prefab\r\n"
    "ui_item_battlewujiang,Sources/Product/UI/Windows/ui_item_battlewujiang.prefab\r\n";

/// A "hudInfo" column set; rows are added with Row.
struct HudInfoTable
{
    std::vector<ColumnDef> columns;

    HudInfoTable()
    {
        for (const char* name :
             {"id", "campType", "InfoType", "trackType", "textTemp", "zoomEffect", "fontName", "fontSize", "effect"})
            columns.push_back({name, {}});
        for (const char* colour : {"bottomColor", "topColor", "shadowColor"})
            for (const char* channel : {"R", "G", "B", "A"})
                columns.push_back({std::string(colour) + channel, {}});
    }
    /// A row whose top red channel is topR and every other channel 255; cells are overridden by column name.
    HudInfoTable& Row(const std::string& id, const std::string& camp, int32_t kind, int32_t track, int32_t topR,
                      std::vector<std::pair<std::string, std::string>> overrides = {})
    {
        std::vector<std::string> cells{
            id, camp, std::to_string(kind), std::to_string(track), "temp" + id, "1", "font" + id, "30", "1"};
        for (int i = 0; i < 12; ++i)
            cells.push_back(i == 4 ? std::to_string(topR) : "255");
        for (size_t c = 0; c < columns.size(); ++c)
        {
            std::string cell = cells[c];
            for (const auto& [name, value] : overrides)
                if (name == columns[c].name)
                    cell = value;
            columns[c].cells.push_back(cell);
        }
        return *this;
    }
    [[nodiscard]] TableDef Def() const { return {"hudInfo", columns}; }
};

/// The HUD templates mapped and cached, the game and HUD cameras and the HUD managers on an engine the fixture owns,
/// beside the level part: Start in SetUp, after the level's.
struct HudPart
{
    HudPart(Engine& e, LevelPart& l) : engine(e), levelPart(l) {}

    void Start()
    {
        cameras.Start(BattleHudMapping);
        if (::testing::Test::HasFatalFailure())
            return;

        GameObject& textRoot = engine.CreateObject("HudTextRoot");
        textRoot.SetLayer(hudLayer);
        texts = &textRoot.AddComponent<HUDTextManager>();
        GameObject& titleRoot = engine.CreateObject("HudTitleRoot");
        titleRoot.SetLayer(hudLayer);
        titles = &titleRoot.AddComponent<HudTitleManager>();
        bool cached = false;
        cache->CacheAssets(false, "hud_test", {}, [&cached] { cached = true; },
                           {"ui_item_decreasebloodtext", "ui_item_hudblood", "ui_item_battlewujiang"});
        ASSERT_TRUE(engine.RunUntil(
            [&] { return cached && cache->IsCached("ui_item_hudtext") && cache->IsCached("ui_item_hudtitle"); },
            testing::DefaultFrameBound));
    }

    /// Binds FightHUDInfo on its object as start-up does, after the tables are in place.
    FightHUDInfo& BindHudInfo()
    {
        hudInfo = &engine.CreateObject("FightHUDInfo").AddComponent<FightHUDInfo>();
        EXPECT_TRUE(TypeBinders::Bind("FightHUDInfo", *hudInfo));
        return *hudInfo;
    }

    /// A unit standing straight ahead of the game camera, in the level's list of its camp.
    Soldier& Standing(CampType camp, int64_t life, int32_t flag, const std::string& name)
    {
        Soldier& unit = levelPart.MakeUnit(camp, life, {0, 10}, flag, name);
        unit.MoveBody({0, 0, 10});
        levelPart.Join(unit);
        return unit;
    }

    Engine& engine;
    LevelPart& levelPart;
    HudCamerasPart cameras{engine};
    ResManager*& manager = cameras.manager;
    ObjectCache*& cache = cameras.cache;
    Camera*& mainCamera = cameras.mainCamera;
    Camera*& hudCamera = cameras.hudCamera;
    HUDTextManager* texts = nullptr;
    HudTitleManager* titles = nullptr;
    FightHUDInfo* hudInfo = nullptr;
    int32_t& hudLayer = cameras.hudLayer;
};

/// The HUD part on the level fixture, under the names the HUD tests use.
class BattleHudTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        hudPart.Start();
    }

    FightHUDInfo& BindHudInfo() { return hudPart.BindHudInfo(); }
    Soldier& Standing(CampType camp, int64_t life, int32_t flag, const std::string& name)
    {
        return hudPart.Standing(camp, life, flag, name);
    }

    HudPart hudPart{engine, levelPart};
    ResManager*& manager = hudPart.manager;
    ObjectCache*& cache = hudPart.cache;
    Camera*& mainCamera = hudPart.mainCamera;
    Camera*& hudCamera = hudPart.hudCamera;
    HUDTextManager*& texts = hudPart.texts;
    HudTitleManager*& titles = hudPart.titles;
    FightHUDInfo*& hudInfo = hudPart.hudInfo;
    int32_t& hudLayer = hudPart.hudLayer;
};
} // namespace zev::testing
