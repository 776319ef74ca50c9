#pragma once

// Test-only: skill units with the object cache and the effect player, over a pack of projectile effects with
// their colliders ("fx_fly" a ball of radius 0.5, "fx_box" a box 1.5 wide, "fx_capsule"), a hit effect, the
// scope markers ("sh_*") and a prepare sound of 2 s ("snd_prepare").

#include "battle/skills/skill_testing.h"
#include "battle/stage/fx_manager.h"
#include "battle/view/effects/battle_watch.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/step_until.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
/// The object cache and the effect player over the pack of projectile effects, scope markers and the prepare
/// sound, beside the skill part: Start in SetUp, after the buff part's.
struct SkillFxPart
{
    static constexpr const char* Markers[] = {"sh_aim",       "sh_yuan",    "sh_banyuan",
                                              "sh_sanxing90", "sh_zhixian", "sh_juxing"};

    SkillFxPart(Engine& e, SkillPart& s) : engine(e), skillPart(s) {}

    void Start()
    {
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        WatchBattles(); // the screen's watcher plays what the releases show
        ResourcePackWriter writer("Sources/Product/Skills");
        std::string mapping;
        std::vector<std::string> names;
        const auto add = [&](const std::string& name, const std::string& components)
        {
            const std::string json = R"({"name":")" + name + R"(","components":[)" + components + "]}";
            const std::string path = "Sources/Product/Skills/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
            names.push_back(name);
        };
        const std::string looping = R"({"type":"ParticleSystem","duration":1,"loop":true,"startLifetime":1})";
        add("fx_fly", looping + R"(,{"type":"SphereCollider","radius":0.5})");
        add("fx_box", looping + R"(,{"type":"BoxCollider","size":[1.5,1,1]})");
        add("fx_capsule", looping + R"(,{"type":"CapsuleCollider","radius":0.4})");
        add("fx_hit", R"({"type":"ParticleSystem","duration":0.5,"loop":false,"startLifetime":0.5})");
        for (const char* marker : Markers)
            add(marker, "");
        AudioClip sound;
        sound.length = 2;
        ASSERT_TRUE(writer.AddAsset("Sources/Product/Skills/snd_prepare.ogg", sound).ok());
        mapping += "snd_prepare,Sources/Product/Skills/snd_prepare.ogg\r\n";
        names.emplace_back("snd_prepare");
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/skills").ok());
        manager->LoadAssetMapping(mapping);
        bool finished = false;
        cache->CacheAssets(
            false, "skills", nullptr, [&finished] { finished = true; }, names);
        ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound));
    }

    /// A member whose model stands at its ground position.
    Soldier& Placed(CampType camp, int64_t life, Vector2 pos)
    {
        Soldier& unit = skillPart.Member(camp, life, pos);
        unit.MoveBody({pos.x, 0, pos.y});
        return unit;
    }

    /// The active instances of a template in the scene.
    std::vector<GameObject*> Live(const std::string& name)
    {
        std::vector<GameObject*> out;
        for (Transform* t : engine.world().FindAllOfType<Transform>())
            if (t->gameObject().name == name && t->gameObject().activeInHierarchy())
                out.push_back(&t->gameObject());
        return out;
    }

    Engine& engine;
    SkillPart& skillPart;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
};

/// The buff, skill and effect parts on the level fixture, under the names the effect tests of skills use.
class SkillFxTest : public LevelTest
{
protected:
    using B = SkillData::BuffIds;

    void SetUp() override
    {
        LevelTest::SetUp();
        buffPart.Start();
        fxPart.Start();
    }

    static void Apply(Soldier& target, int32_t id, Soldier* sender, const buffs::BuffSkill* skill, float val, float ms)
    {
        BuffPart::Apply(target, id, sender, skill, val, ms);
    }
    void Step(int32_t n = 1) { engine.RunFrames(n); }
    static Ref<SkillData> Def(const std::string& name, int32_t triggerType, float triggerVal,
                              std::vector<int32_t> enbuffs = {}, std::vector<int32_t> debuffs = {})
    {
        return SkillPart::Def(name, triggerType, triggerVal, std::move(enbuffs), std::move(debuffs));
    }
    static void Load(Soldier& unit, const std::vector<Ref<SkillData>>& defs, int32_t mainSkillId = -1,
                     float initMainQi = 0)
    {
        SkillPart::Load(unit, defs, mainSkillId, initMainQi);
    }
    Soldier& Placed(CampType camp, int64_t life, Vector2 pos) { return fxPart.Placed(camp, life, pos); }
    std::vector<GameObject*> Live(const std::string& name) { return fxPart.Live(name); }

    BuffPart buffPart{levelPart};
    SkillPart skillPart{buffPart};
    SkillFxPart fxPart{engine, skillPart};
    std::shared_ptr<int>& token = buffPart.token;
    ResManager*& manager = fxPart.manager;
    ObjectCache*& cache = fxPart.cache;
};
} // namespace zev::testing
