#pragma once

// Test-only: a data root holding the packs that the build made from res/packs, an Engine, and the
// bundle manager and object cache as the start-up creates them.

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace zev::testing
{
class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::copy(ZEV_RESOURCES_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    }

    void StepFrames(int32_t n) { engine.RunFrames(n); }

    bool InitManager()
    {
        manager->StartRoutine(manager->Init());
        return engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound);
    }

    /// Caches the names under the group and steps until the request finished.
    bool Cache(std::vector<std::string> names, std::string group, bool permanent = false)
    {
        bool finished = false;
        cache->CacheAssets(
            permanent, std::move(group), nullptr, [&finished] { finished = true; }, std::move(names));
        return engine.RunUntil([&finished] { return finished; }, DefaultFrameBound);
    }

    ScopedDataRoot root{"zev-resources"};
    Engine engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
};
} // namespace zev::testing
