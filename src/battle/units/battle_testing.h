#pragma once

// Test-only: an Engine with the bundle manager, the object cache and the effect service, and one bundle written
// in code whose clips and effects have known lengths, wrap modes and lifetimes, cached under the group "test".

#include "battle/stage/fx_manager.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
/// The mapping lines of the battle bundle's effects and clips (the names BattlePackPart writes), ending "\r\n".
inline std::string BattleBundleMapping()
{
    std::string mapping;
    for (const char* name : {"fx_hit", "fx_aura", "fx_still"})
        mapping += std::string(name) + ",Sources/Product/Battle/" + name + ".prefab\r\n";
    for (const char* name : {"idle", "run", "skill", "win"})
        mapping += std::string(name) + ",Sources/Product/Battle/" + name + ".anim\r\n";
    return mapping + "attack,Sources/Product/Battle/attack@.anim\r\n";
}

/// The bundle manager, the object cache and the effect service on an engine the fixture owns, with the bundle
/// written in code cached under the group "test": Start in SetUp.
struct BattlePackPart
{
    explicit BattlePackPart(Engine& e) : engine(e) {}

    void Start()
    {
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        fx = &engine.CreateObject("FXManager").AddComponent<FXManager>();
        WriteBundle();
        bool finished = false;
        cache->CacheAssets(false, "test", nullptr, [&finished] { finished = true; },
                           {"fx_hit", "fx_aura", "fx_still", "idle", "run", "attack@", "skill", "win"});
        ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound));
    }

    /// fx_hit lives 1 s (0.5 s of emission, particles of 0.5 s), in two systems; fx_aura loops; fx_still has none.
    /// Clips: idle and run loop (1 s), attack@ holds its last frame (0.5 s), skill and win play once (1 s).
    void WriteBundle()
    {
        ResourcePackWriter writer("Sources/Product/Battle");
        auto add = [&writer](const std::string& path, const std::string& json) {
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
        };
        add("Sources/Product/Battle/fx_hit.prefab",
            R"({"name":"fx_hit","components":[{"type":"ParticleSystem","duration":0.5,"loop":false,)"
            R"("startLifetime":0.5}],"children":[{"name":"spark","components":[{"type":"ParticleSystem",)"
            R"("duration":0.2,"loop":false,"startLifetime":0.2}]}]})");
        add("Sources/Product/Battle/fx_aura.prefab",
            R"({"name":"fx_aura","components":[{"type":"ParticleSystem","duration":1,"loop":true,"startLifetime":1}]})");
        add("Sources/Product/Battle/fx_still.prefab", R"({"name":"fx_still"})");
        auto clip = [&writer](const std::string& name, float length, WrapMode mode)
        {
            AnimationClip c;
            c.length = length;
            c.wrapMode = mode;
            ASSERT_TRUE(writer.AddAsset("Sources/Product/Battle/" + name + ".anim", c).ok());
        };
        clip("idle", 1.0f, WrapMode::Loop);
        clip("run", 1.0f, WrapMode::Loop);
        clip("attack@", 0.5f, WrapMode::Default);
        clip("skill", 1.0f, WrapMode::Once);
        clip("win", 1.0f, WrapMode::Once);
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/battle").ok());
        manager->LoadAssetMapping(BattleBundleMapping());
    }

    Engine& engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    FXManager* fx = nullptr;
};

/// The pack part on an engine, under the names the effect and animation tests use.
class BattleStageTest : public ::testing::Test
{
protected:
    void SetUp() override { packPart.Start(); }

    void Step(int32_t n = 1) { engine.RunFrames(n); }

    ScopedDataRoot root{"zev-battle"};
    Engine engine;
    BattlePackPart packPart{engine};
    ResManager*& manager = packPart.manager;
    ObjectCache*& cache = packPart.cache;
    FXManager*& fx = packPart.fx;
};
} // namespace zev::testing
