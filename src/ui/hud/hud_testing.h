#pragma once

// Test-only: the packs the build made from res/packs, the bundle manager and the object cache with the HUD
// templates mapped, a perspective game camera at the origin looking along z and an orthographic HUD camera
// on the layer "HudText".

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/transform.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
inline constexpr const char* HudMapping =
    "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n"
    "ui_item_decreasebloodtext,Sources/Product/UI/Hud/ui_item_decreasebloodtext.prefab\r\n"
    "ui_item_hudtitle,Sources/Product/UI/Hud/ui_item_hudtitle.prefab\r\n"
    "ui_item_hudblood,Sources/Product/UI/Hud/ui_item_hudblood.prefab\r\n"
    "ui_item_wujiangtitle,Sources/Product/UI/Hud/ui_item_wujiangtitle.prefab\r\n"
    "ui_item_freepowerdialog,Sources/Product/UI/Windows/ui_item_freepowerdialog.prefab\r\n";

/// The packs the build made copied in, the bundle manager and the object cache with mapping loaded, a perspective
/// game camera on the default layer and an orthographic HUD camera on "HudText", on an engine the fixture owns:
/// Start in SetUp.
struct HudCamerasPart
{
    explicit HudCamerasPart(Engine& e) : engine(e) {}

    void Start(const char* mapping)
    {
        std::filesystem::copy(ZEV_UI_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, testing::DefaultFrameBound));
        manager->LoadAssetMapping(mapping);
        hudLayer = LayerMask::NameToLayer("HudText");

        mainCamera = &engine.CreateObject("MainCamera").AddComponent<Camera>();
        mainCamera->cullingMask = 1; // the default layer only
        auto& hudObject = engine.CreateObject("HudCamera");
        hudObject.SetLayer(hudLayer);
        hudCamera = &hudObject.AddComponent<Camera>();
        hudCamera->depth = 3;
        hudCamera->orthographic = true;
        hudCamera->orthographicSize = 360;
        hudCamera->cullingMask = 1 << hudLayer;
    }

    Engine& engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    Camera* mainCamera = nullptr;
    Camera* hudCamera = nullptr;
    int32_t hudLayer = 0;
};

class HudTest : public ::testing::Test
{
protected:
    void SetUp() override { cameras.Start(HudMapping); }

    /// Caches the templates and steps until they are there.
    void CacheTemplates(std::vector<std::string> names)
    {
        bool done = false;
        cache->CacheAssets(
            false, "hud_test", {}, [&done] { done = true; }, std::move(names));
        ASSERT_TRUE(engine.RunUntil([&done] { return done; }, testing::DefaultFrameBound));
    }

    GameObject& MakeTarget(std::string name, Vector3 at)
    {
        GameObject& target = engine.CreateObject(std::move(name));
        target.transform().SetPosition(at);
        return target;
    }

    /// The HUD x of a world point straight ahead at depth 10 with the given x: through the perspective
    /// camera (fov 60, aspect 16:9) to a viewport x, then to the HUD camera's half width of 640.
    static float HudX(float worldX)
    {
        const float vx = 0.5f + worldX / (2 * 10 * 0.57735027f * (1280.0f / 720.0f));
        return std::floor((2 * vx - 1) * 640);
    }

    ScopedDataRoot dataRoot{"zev-hud"};
    Engine engine;
    HudCamerasPart cameras{engine};
    ResManager*& manager = cameras.manager;
    ObjectCache*& cache = cameras.cache;
    Camera*& mainCamera = cameras.mainCamera;
    Camera*& hudCamera = cameras.hudCamera;
    int32_t& hudLayer = cameras.hudLayer;
};
} // namespace zev::testing
