/*
 * Builds a small working resource environment for item-display tests. ItemDisplayTest writes
 * settings, copies the packs, starts the three managers, then installs tables, mapping and texts
 * from the constants here; MakeRowRoot turns the readable rows into the column layout of the real
 * table container. Much of this lives in process-wide state, which TearDown resets, while the
 * engine and the data directory end with the fixture object.
 */
#pragma once

// Test-only: the item-display fixture. The packs the build made from res/packs (the atlases
// "atlas_general", "atlas_head" and "atlas_wiseskill" in one bundle, the star templates, the fonts
// and two textures), the bundle manager, the object cache and the atlas manager, the tables the
// item display reads (built in code), the texts of its localization keys and a preferences store.

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/atlas_manager.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/sdk_report_hooks.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#if defined(ZEV_UI_TEST_PACKS)
// A target that defines ZEV_UI_TEST_PACKS uses those packs; otherwise ZEV_RESOURCES_TEST_PACKS has
// to be defined, or SetUp does not compile.
#define ZEV_ITEM_DISPLAY_PACKS ZEV_UI_TEST_PACKS
#else
#define ZEV_ITEM_DISPLAY_PACKS ZEV_RESOURCES_TEST_PACKS
#endif

namespace zev
{
/// Failure messages show a Text as its characters.
inline void PrintTo(const Text& text, std::ostream* os)
{
    *os << (text.IsNull() ? std::string("<null>") : "\"" + text.str() + "\"");
}
} // namespace zev

namespace zev::testing
{
/// A table written row by row: the header's first column is the index column.
struct RowTable
{
    // The name under which the table is listed in the root's fileNames.
    std::string name;
    std::vector<std::string> header;
    // A row may be shorter than the header, its missing cells then being empty; cells beyond the
    // header are ignored.
    std::vector<std::vector<std::string>> rows;
};

// Transposes each table: one ResItem per header column, holding that column's cell from every row.
// "skill_mat" with four columns and two rows becomes four items of two values, "breakLevel"
// holding "2" and "3".
inline Ref<ResTableContainer::ResRoot> MakeRowRoot(const std::vector<RowTable>& tables)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    for (const auto& t : tables)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        for (size_t c = 0; c < t.header.size(); ++c)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(t.header[c]);
            // Padding short rows keeps all columns equally long, so one row number addresses the
            // same record in each. The "def_obj_tower" row has seven cells for eight columns and
            // gets an empty "biographies".
            for (const auto& row : t.rows)
                item->value.Add(Text(c < row.size() ? row[c] : std::string()));
            file->items.Add(item);
        }
        // fileNames and files are parallel lists, so a name and its table must be added together.
        root->fileNames.Add(Text(t.name));
        root->files.Add(file);
    }
    return root;
}

// Several ids occur in two tables with different contents, which lets a test tell which table was
// read: "gift_rose" is "Rose item" with color 8 in "item" but "Rose" with color 3 in "giftItem".
// Empty cells, as in WiseSkill row 102 or the archer's star and color, cover missing data.
// Changing a value here affects each test that includes this header and relies on it.
inline std::vector<RowTable> ItemDisplayTables()
{
    return {
        {"actor",
         {"actorName", "title", "desp", "initialstar", "qualitycolor", "atlasName", "headFullName", "biographies"},
         {{"wujiang_guanyu", "Guan Yu", "Blade of the green dragon", "3", "5", "atlas_head", "head_guanyu",
           "Born in Hedong."},
          {"def_obj_tower", "Tower", "Holds the pass", "", "4", "atlas_head", "head_tower"},
          {"xiaobing_archer", "Archer", "Shoots from afar", "", "", "atlas_head", "head_archer"}}},
        {"item",
         {"itemName", "name", "color", "atlasName", "logo", "desc1"},
         {{"money_gold", "Gold", "2", "atlas_general", "icon_money_gold", "Coins"},
          {"iron", "Iron", "3", "atlas_general", "icon_iron", "Ore"},
          {"xiaobing_archer", "Archer papers", "4", "atlas_general", "icon_archer", "Papers"},
          {"jiangling_wujiang_guanyu", "Token item", "6", "atlas_general", "icon_token", "Token"},
          {"skill_book1", "Book item", "7", "atlas_general", "icon_book", "Book"},
          {"gift_rose", "Rose item", "8", "atlas_general", "icon_rose_item", "Rose"},
          {"fabao_sword", "Sword item", "8", "atlas_general", "icon_sword_item", "Sword"}}},
        {"skill_mat",
         {"id", "skillName", "breakLevel", "desc"},
         {{"skill_book1", "skill_slash", "2", "Teaches Slash"}, {"skill_book3", "skill_slash", "3", "Level 3"}}},
        {"skill",
         {"id", "title", "atlasName", "iconFullName"},
         {{"skill_slash", "[ff0000]Slash", "atlas_skill", "icon_slash"}}},
        {"horse",
         {"horseName", "horseChName", "color", "atlasName", "icon", "desc1"},
         {{"horse_red", "Red Hare", "5", "atlas_general", "icon_horse_red", "Fast"}}},
        {"booktech",
         {"type", "techname", "frame", "atlas", "smallicon", "desc1"},
         {{"7", "Art of War", "4", "atlas_general", "icon_tech7", "Tactics"}}},
        {"giftItem",
         {"id", "name", "color", "atlasName", "logo", "desp", "desp2"},
         {{"gift_rose", "Rose", "3", "atlas_gift", "icon_rose", "Lovely", ""}}},
        {"magicWeaponTable",
         {"id", "weaponChName", "color", "atlasName", "logo", "desc"},
         {{"fabao_sword", "Green Sword", "9", "atlas_fabao", "icon_sword", "Sharp"}}},
        {"equip",
         {"id", "atlasName", "iconFullName", "title", "desp"},
         {{"equip_helm", "atlas_general", "icon_helm", "Helm", "Guards the head"}}},
        {"pve_liezhuan", {"id", "atlasName", "logo"}, {{"lz_1", "atlas_head", "head_guanyu"}}},
        {"WiseSkill", {"id", "atlasName", "icon"}, {{"101", "atlas_wiseskill", "wise_fire"}, {"102", "", ""}}},
        {"Rule", {"id", "title", "content"}, {{"6", "Tower rules", "Climb one floor a day."}, {"7", "Arena", "Win."}}},
        {"RuleDialog", {"id", "title", "content"}, {{"6", "First climb", "Good luck."}}},
        {"exploreevent", {"id", "event", "result1"}, {{"1", "Met ", "{0} joins"}}},
    };
}

// One "key = value" entry per line, as SetUp hands it to Localization. {0} marks the place of an
// argument, so "Owned: {0}" with 5 reads "Owned: 5".
inline constexpr const char* ItemDisplayTexts = "jianghun_name = 's soul\n"
                                                "Jiangling = 's token\n"
                                                "conquerUse_Jiangling = Recruits {0}\n"
                                                "suipian_name = fragment\n"
                                                "horsesoul = 's spirit\n"
                                                "jinengshu0 = [ffffff]\n"
                                                "jinengshu1 = [26ad3c]\n"
                                                "jinengshu2 = [0071f6]\n"
                                                "breakcolorAwake_0 = [ff9900]{0} awake[-]\n"
                                                "level = Lv.{0}\n"
                                                "sure = OK\n"
                                                "package_haveCount = Owned: {0}\n";

// One "name,path" pair per line, each ended by a carriage return and line feed. An asset that
// tests ask for by its short name needs a line here; atlas_skill, atlas_gift and atlas_fabao
// appear in the tables but have none.
inline constexpr const char* ItemDisplayMapping =
    "atlas_general,Sources/Product/UI/Atlas/itemdisplay/atlas_general.prefab\r\n"
    "atlas_head,Sources/Product/UI/Atlas/itemdisplay/atlas_head.prefab\r\n"
    "atlas_wiseskill,Sources/Product/UI/Atlas/itemdisplay/atlas_wiseskill.prefab\r\n"
    "ui_item_star,Sources/Product/UI/ItemDisplay/ui_item_star.prefab\r\n"
    "ui_item_smallstar,Sources/Product/UI/ItemDisplay/ui_item_smallstar.prefab\r\n"
    "ttf-en,Sources/Product/UI/ItemDisplay/ttf-en.ttf\r\n"
    "meishuzi-en,Sources/Product/UI/ItemDisplay/meishuzi-en.ttf\r\n"
    "ttf-,Sources/Product/UI/ItemDisplay/ttf-.ttf\r\n"
    "meishuzi-,Sources/Product/UI/ItemDisplay/meishuzi-.ttf\r\n"
    "bg_castle,Sources/Product/UI/ItemDisplay/bg_castle.png\r\n"
    "bg_field,Sources/Product/UI/ItemDisplay/bg_field.png\r\n"
    "bg_gone,Sources/Product/UI/ItemDisplay/bg_gone.png\r\n"
    "floatView,Sources/Product/UI/Popups/floatView.prefab\r\n"
    "ui_win_rule,Sources/Product/UI/Popups/ui_win_rule.prefab\r\n"
    "ui_win_ruledialog,Sources/Product/UI/Popups/ui_win_ruledialog.prefab\r\n"
    "alertview,Sources/Product/UI/Popups/alertview.prefab\r\n"
    "descWindow,Sources/Product/UI/Popups/descWindow.prefab\r\n";

// Derived fixtures that override SetUp or TearDown must call these versions, since the managers
// and the global resets depend on them.
class ItemDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory and the settings file have to exist before Reload, which is what makes the
        // new contents take effect.
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                                     R"({"LocalPrefsPrivateKey": "ABCDEFGHIJKLMNOPQRST",
                                         "LocalPrefsKeys": ["aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb", "cccccccccccccccc"]})"));
        Settings::Reload();
        // The packs must be in place before the resource manager initializes. This overload of
        // copy throws on failure instead of returning an error.
        std::filesystem::copy(ZEV_ITEM_DISPLAY_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        atlases = &engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // Init is a routine that advances as the engine steps, so RunUntil has to drive it; the
        // frame bound turns a hang into a failed assertion.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound));
        manager->LoadAssetMapping(ItemDisplayMapping);

        const auto root = MakeRowRoot(ItemDisplayTables());
        UseTableRoot(root);
        // Answers every requested name with the same texts, so the language chosen below does not
        // alter them. It must be set before LoadLanguage asks for the data.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = ItemDisplayTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }

    // Hooks, the language source and the table root are global and outlive the fixture. Without
    // these resets, a callback bound by one test could run in the next with references to
    // destroyed objects. The engine still exists at this point, as members are destroyed after
    // TearDown.
    void TearDown() override
    {
        AlertHooks::Clear();
        AppUpdateHooks::Clear();
        BattleLoadingHooks::Clear();
        EffectHooks::Clear();
        HttpHooks::Clear();
        LoadingHooks::Clear();
        LocalTextHooks::Clear();
        MemoryHooks::Clear();
        PlatformHooks::Clear();
        SdkReportHooks::Clear();
        Localization::SetLanguageSource({});
        DropTables();
        Settings::Reload();
    }

    // Zero or a negative count steps nothing.
    void StepFrames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            engine.Step(Engine::DefaultStep);
    }

    /// Loads the atlases into the manager and steps until they are there.
    bool LoadAtlases(std::vector<std::string> names)
    {
        // Counts callbacks and ignores what they deliver, so true means that each request was
        // answered, not that each atlas was found. A name given twice needs two answers, and an
        // empty list meets the condition from the start.
        size_t done = 0;
        for (const auto& name : names)
            atlases->LoadAtlas(Text(name), [&done](auto) { ++done; });
        return engine.RunUntil([&] { return done == names.size(); }, DefaultFrameBound);
    }

    ui::Sprite& NewSprite(std::string name = "icon")
    {
        auto& sprite = engine.CreateObject(std::move(name)).AddComponent<ui::Sprite>();
        // A visible marker in both fields lets a test tell a display that left the sprite alone
        // from one that cleared it, which empty strings could not.
        sprite.atlas = "before";
        sprite.spriteName = "before";
        return sprite;
    }

    // Declared before the engine so that it is constructed first and destroyed last: the engine
    // shuts down while its data root is still in force.
    ScopedDataRoot dataRoot{"zev-itemdisplay"};
    Engine engine;
    // These three point to components of objects created in the engine. The fixture does not own
    // them, and they are null until SetUp has run.
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    AtlasManager* atlases = nullptr;
};
} // namespace zev::testing
