#pragma once

// Test-only: the level driver over the shipped content alone: the table root the build made from res/tables, the
// packs it made from res/packs (unit models, clips, effects, scenes) and the level files it wrote from res/levels.
// The shipped-level replays and the spear job's clip tests use it.

#include "battle/level/level_testing.h"
#include "battle/stage/fx_manager.h"
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "testing/step_until.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace zev::testing
{
class ShippedContentTest : public LevelTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteBattleSettings(2, 2));
        LevelTest::SetUp();
        std::filesystem::copy(ZEV_BATTLE_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound));
        ASSERT_FALSE(manager->AssetMappingArray().empty());
        // The table root, the level files and the packs' data assets, as the program reads them.
        MyPBFileHelper::SetAssetSource(
            [this](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                if (name == ResTableContainer::resRootName)
                    return Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
                if (const auto path = std::filesystem::path(ZEV_SAMPLE_LEVEL_DIR) / std::string(name);
                    std::filesystem::is_regular_file(path))
                    return Fs::ReadAllBytes(path);
                const auto text = cache->SharedTextAsset(name);
                return text ? std::optional<std::vector<uint8_t>>(text->bytes) : std::nullopt;
            });
        DropTables();
        ResTableContainer::LoadTables();
        FirstLoadOfThisTest();
    }

    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
};
} // namespace zev::testing
