#pragma once

// Test-only: what the program has beside the windows when a battle is fought on its real screens: the shipped
// configuration (with the loopback's login address), the sample table root, the shipped tables read through the
// object cache, the graphics level and the battle's start-up objects, camera and effects.

#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "boot/init_behaviour.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
inline void UseShippedBattleContent(Engine& engine)
{
    auto config = Fs::ReadAllText(std::filesystem::path("res") / Settings::FileName);
    ASSERT_TRUE(config);
    const std::string emptyLogin = R"("LoginURL": "")";
    const std::size_t login = config->find(emptyLogin);
    ASSERT_NE(login, std::string::npos);
    config->replace(login, emptyLogin.size(), R"("LoginURL": "http://127.0.0.1:9/")");
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, *config));
    Settings::Reload();
    LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2);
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
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    engine.CreateObject("Init").AddComponent<InitBehaviour>();
    engine.CreateObject("FXManager").AddComponent<FXManager>();
    engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
}

/// Undoes the table sources of UseShippedBattleContent.
inline void DropShippedBattleContent()
{
    ResTableContainer::SetRootLoader({});
    MyPBFileHelper::SetAssetSource({});
    ResTableContainer::UnloadAll();
}
} // namespace zev::testing
