/*
 * Prepares real game content for battle tests. UseShippedTables writes an adjusted configuration,
 * then makes the table loader read the root from the sample file and the other tables through the
 * object cache; UseShippedBattleContent adds the scene objects on top. The table sources are
 * shared state, so DropShippedBattleContent has to follow. The two level functions stand apart:
 * each writes a changed copy of one shipped level into a folder and returns that folder.
 */
#include "shipped_battle_content_testing.h"

#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "boot/init_behaviour.h"
#include "core/settings.h"
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
void UseShippedTables()
{
    auto config = Fs::ReadAllText(std::filesystem::path("res") / Settings::FileName);
    ASSERT_TRUE(config);
    const std::string emptyLogin = R"("LoginURL": "")";
    const std::size_t login = config->find(emptyLogin);
    // The search is for the exact text, spacing included, so a reformatted configuration stops
    // here instead of running with an empty address.
    ASSERT_NE(login, std::string::npos);
    config->replace(login, emptyLogin.size(), R"("LoginURL": "http://127.0.0.1:9/")");
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, *config));
    // Must follow the write, or the settings would keep their earlier values.
    Settings::Reload();
    LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2);
    // Taken once and captured as a pointer, so the cache must exist before this call and outlive
    // the source. Without one, only the root can be read and other tables give no value.
    ObjectCache* cache = ObjectCache::instance();
    MyPBFileHelper::SetAssetSource(
        [cache](std::string_view name) -> std::optional<std::vector<uint8_t>>
        {
            if (name == ResTableContainer::resRootName)
                return Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
            const auto text = cache ? cache->SharedTextAsset(name) : nullptr;
            return text ? std::optional<std::vector<uint8_t>>(text->bytes) : std::nullopt;
        });
    ResTableContainer::SetRootLoader({});
    // Tables read from an earlier source are dropped first, so that LoadTables starts afresh.
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

void UseShippedBattleContent(Engine& engine)
{
    // A failed assertion in there ends only that function; the objects below are still created.
    UseShippedTables();
    engine.CreateObject("Init").AddComponent<InitBehaviour>();
    engine.CreateObject("FXManager").AddComponent<FXManager>();
    engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
}

void DropShippedBattleContent()
{
    ResTableContainer::SetRootLoader({});
    // Also lets go of the captured cache pointer, before the engine that owns the cache ends.
    MyPBFileHelper::SetAssetSource({});
    ResTableContainer::UnloadAll();
}

std::filesystem::path LevelFolderLedBy(const std::filesystem::path& folder, const std::string& general)
{
    std::filesystem::create_directories(folder);
    auto source = Fs::ReadAllText(std::filesystem::path("res") / "levels" / "level_1_1.json");
    EXPECT_TRUE(source);
    // A file that could not be read is parsed as empty text, so the failure is reported by the
    // checks and nothing is dereferenced.
    auto record = MessageFromJsonText<PBLevelInfo>(source ? *source : std::string(), "level_1_1.json");
    EXPECT_TRUE(record) << (record ? "" : record.error().message);
    // Only the first player warrior is renamed. With no record or no warrior nothing is written,
    // yet the folder is still returned.
    if (record && !(*record)->firstLevelInfo->playerWarrior.IsNullOrEmpty())
    {
        (*record)->firstLevelInfo->playerWarrior[0]->warriorName = Text(general);
        EXPECT_TRUE(Fs::WriteAllText(folder / "level_1_1.json", MessageToJsonText(**record)));
    }
    return folder;
}

std::filesystem::path LevelFolderLostToStrongerEnemies(const std::filesystem::path& folder)
{
    constexpr int32_t Stronger = 100;
    std::filesystem::create_directories(folder);
    auto source = Fs::ReadAllText(std::filesystem::path("res") / "levels" / "level_1_1.json");
    EXPECT_TRUE(source);
    auto record = MessageFromJsonText<PBLevelInfo>(source ? *source : std::string(), "level_1_1.json");
    EXPECT_TRUE(record) << (record ? "" : record.error().message);
    if (record)
    {
        // Only the enemies change, so the player's side fights with its usual strength. A life of
        // 250 becomes 25000, and normal damage grows by the same factor.
        for (const Ref<WarriorData>& enemy : (*record)->firstLevelInfo->enemyWarrior)
        {
            enemy->data->life *= Stronger;
            enemy->data->normalDamage *= Stronger;
        }
        EXPECT_TRUE(Fs::WriteAllText(folder / "level_1_1.json", MessageToJsonText(**record)));
    }
    return folder;
}
} // namespace zev::testing
