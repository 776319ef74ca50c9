#pragma once

// Test-only: the level driver with the object cache, the tables a unit binds from (actor, job, two job state
// tables of 17 rows and one of 16, sound, effect and world-boss rows, weapons), attack clips of 1.0, 1.2, 0.8
// and 1.0 s, gate clips, a sound, a model with both hands and a weapon with a box collider.

#include "battle/level/level_testing.h"
#include "battle/stage/battle_camera_testing.h"
#include "battle/stage/stage_hooks.h"
#include "battle/units/job_states_testing.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_looks.h"
#include "core/settings.h"
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/step_until.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
/// A job state table of n states; the attack clips are a1..a4, the rest "stand".
inline TableDef StateTable(const std::string& job, int32_t n)
{
    std::vector<std::string> header{"row"};
    std::vector<std::string> actions{"actionFullName"};
    std::vector<std::string> fx{"fxFullName"};
    std::vector<std::string> sounds{"soundFullName"};
    for (int32_t i = 0; i < n; ++i)
    {
        header.emplace_back(kStates[i]);
        const std::string name = kStates[i];
        actions.push_back(name == "atk1"   ? "a1"
                          : name == "atk2" ? "a2"
                          : name == "atk3" ? "a3"
                          : name == "atk4" ? "a4"
                                           : "stand");
        fx.push_back(name == "atk1" ? "fx_atk1" : "");
        sounds.emplace_back("");
    }
    return Rows(job + "_state", header, {actions, fx, sounds});
}

inline std::vector<TableDef> BindingTables()
{
    return {
        Rows("actor", {"actorName", "isgirl", "job", "modName"},
             {{"caocao", "1", "job1", "caocao"},
              {"archer", "", "job2"},
              {"none", "0", "job3"},
              {"short", "", "job16"},
              {"gate", "", "job60"},
              {"bossa", "", "job1"},
              {"wall", "", "job60", "wall"},
              {"bossb", "", "job1", "caocao"}}),
        Rows("equip_mod", {"id", "modFullName", "matFullName", "scaleX", "scaleY", "scaleZ", "fxName"},
             {{"blade", "mod_blade", "", "", "", "", ""}, {"sword", "mod_sword", "", "2", "1", "x", "fx_glow"}}),
        Rows("job",
             {"jobName", "atk1StartF", "atk1EndF", "atk2StartF", "atk2EndF", "atk3StartF", "atk3EndF", "atk4StartF",
              "atk4EndF"},
             {{"job1", "3", "6", "4", "8", "2", "5", "6", "9"},
              {"job2", "15", "", "12", "", "", "", "", ""},
              {"job3", "", "", "", "", "", "", "", ""},
              {"job16", "3", "6", "", "", "", "", "", ""}}),
        StateTable("job1", 17),
        StateTable("job2", 17),
        StateTable("job16", 16),
        Rows("sound_state",
             {"actorName", "s0", "d0", "s1", "d1", "s2", "d2", "s3", "d3", "h0", "hd0", "h1", "hd1", "h2", "hd2", "h3",
              "hd3"},
             {{"caocao", "", "", "snd_swing", "0.25", "", "", "", "", "", "", "", "", "", "", "snd_hit", "x"}}),
        Rows("actor_res", {"actorName", "f0", "f1", "f2", "f3", "s0", "s1", "s2", "s3"},
             {{"caocao", "", "fx_over2", "", "", "", "", "", "fx_sub4"}}),
        Rows("deploy_world_boss", {"actorName", "x", "y", "z", "focus"}, {{"bossa", "2", "3", "2", "7.5"}}),
    };
}

/// The settings, stage hooks and binding tables a unit binds from, and the pack of clips, a sound, a model and a
/// weapon cached beside the level part: Prepare before the level's Start, Start after it, Stop in TearDown after
/// the tables' Stop.
struct BindingPart
{
    /// Adds pack entries to the common ones (mapping lines end "\r\n").
    using AssetAdder =
        std::function<void(ResourcePackWriter& writer, std::string& mapping, std::vector<std::string>& names)>;

    BindingPart(Engine& e, TablesPart& t) : engine(e), tableRoot(t) {}

    /// The settings file, the stage hooks and the binding tables with the extra ones, before the objects wake.
    void Prepare(std::vector<TableDef> extraTables)
    {
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(
            Fs::WriteAllText(Paths::Packaged() / Settings::FileName, R"({"PreCacheCnt": 8, "PreCacheBossCnt": 2})"));
        Settings::Reload();
        StageHooks::Fill();
        std::vector<TableDef> tables = BindingTables();
        for (TableDef& extra : extraTables)
            tables.push_back(std::move(extra));
        tableRoot.UseTables(tables);
    }

    void Start(const AssetAdder& addAssets)
    {
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        ResourcePackWriter writer("Sources/Product/Battle");
        std::string mapping;
        auto clip = [&](const std::string& name, float length)
        {
            AnimationClip c;
            c.length = length;
            c.wrapMode = WrapMode::Once;
            const std::string path = "Sources/Product/Battle/" + name + ".anim";
            ASSERT_TRUE(writer.AddAsset(path, c).ok());
            mapping += name + "," + path + "\r\n";
        };
        clip("a1", 1.0f);
        clip("a2", 1.2f);
        clip("a3", 0.8f);
        clip("a4", 1.0f);
        clip("stand", 1.0f);
        for (const char* gate :
             {"job60_hit1", "job60_hit3", "job60_die1", "job60_hit1_a", "job60_hit2_a", "job60_hit3_a"})
            clip(gate, 0.5f);
        auto prefab = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Battle/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        // A model with both hands and a weapon whose box collider becomes its hit volume.
        prefab("mod_job1_caocao",
               R"({"name":"mod_job1_caocao","components":[{"type":"Animation"}],"children":[{"name":"Bip01 Spine",)"
               R"("children":[{"name":"Bip01 R Hand","children":[{"name":"PropR"}]},)"
               R"({"name":"Bip01 L Hand","children":[{"name":"PropL"}]}]}]})");
        prefab("mod_blade", R"({"name":"mod_blade","components":[{"type":"BoxCollider"}]})");
        AudioClip swing;
        swing.length = 0.4f;
        ASSERT_TRUE(writer.AddAsset("Sources/Product/Battle/snd_swing.ogg", swing).ok());
        mapping += "snd_swing,Sources/Product/Battle/snd_swing.ogg\r\n";
        std::vector<std::string> names{
            "a1",         "a2",         "a3",           "a4",           "stand",        "snd_swing",       "job60_hit1",
            "job60_hit3", "job60_die1", "job60_hit1_a", "job60_hit2_a", "job60_hit3_a", "mod_job1_caocao", "mod_blade"};
        if (addAssets)
            addAssets(writer, mapping, names);
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/battle").ok());
        manager->LoadAssetMapping(mapping);
        bool finished = false;
        cache->CacheAssets(
            false, "test", nullptr, [&finished] { finished = true; }, names);
        ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound));
    }

    void Stop() { Settings::Reload(); }

    static Ref<WarriorData> Data(const char* name, int32_t flag = 0, float rangeSpeed = 0)
    {
        auto wd = MakeRef<WarriorData>();
        wd->warriorName = Text(name);
        wd->flag = flag;
        wd->rangeSpeed1 = rangeSpeed;
        wd->bodyRadius = 0.5f;
        wd->atkRange = 2;
        wd->height = 2;
        wd->mass = 3;
        wd->data->life = 100;
        wd->data->attackInterval = 1.5f;
        return wd;
    }
    Soldier& Bind(const Ref<WarriorData>& wd, CampType camp = CampType::Red)
    {
        GameObject& model = engine.CreateObject("model");
        model.AddComponent<Animation>(); // as every model from the cache has
        return binding::Attach(*wd, camp, model);
    }
    static Ref<WarriorData> Armed(const char* name)
    {
        auto wd = Data(name);
        wd->hasLeftHandWeapon = wd->hasRightHandWeapon = true;
        wd->leftHandWeapon = MakeRef<WeaponData>(Text("blade"));
        wd->rightHandWeapon = MakeRef<WeaponData>(Text("blade"));
        return wd;
    }

    Engine& engine;
    TablesPart& tableRoot;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
};

/// The binding part on the level fixture, under the names the binding tests use.
class SoldierBindingTest : public LevelTest
{
protected:
    void SetUp() override
    {
        bindingPart.Prepare(ExtraTables());
        if (HasFatalFailure())
            return;
        LevelTest::SetUp();
        bindingPart.Start([this](ResourcePackWriter& writer, std::string& mapping, std::vector<std::string>& names)
                          { AddAssets(writer, mapping, names); });
    }

    /// Tables and pack entries a derived fixture adds to the common ones (mapping lines end "\r\n").
    virtual std::vector<TableDef> ExtraTables() { return {}; }
    virtual void AddAssets(ResourcePackWriter& writer, std::string& mapping, std::vector<std::string>& names)
    {
        (void)writer;
        (void)mapping;
        (void)names;
    }

    static Ref<WarriorData> Data(const char* name, int32_t flag = 0, float rangeSpeed = 0)
    {
        return BindingPart::Data(name, flag, rangeSpeed);
    }
    Soldier& Bind(const Ref<WarriorData>& wd, CampType camp = CampType::Red) { return bindingPart.Bind(wd, camp); }

    void TearDown() override
    {
        LevelTest::TearDown();
        bindingPart.Stop();
    }
    static Ref<WarriorData> Armed(const char* name) { return BindingPart::Armed(name); }

    BindingPart bindingPart{engine, tableRoot};
    ResManager*& manager = bindingPart.manager;
    ObjectCache*& cache = bindingPart.cache;
};

/// An armed black attacker ("caocao", his right weapon bound) and an unarmed red target, for the hit tests.
class ArmedAttackerTest : public SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        if (HasFatalFailure())
            return;
        attacker = binding::Create(*Armed("caocao"), CampType::Black);
        ASSERT_NE(attacker, nullptr);
        ASSERT_TRUE(attacker->rightWeapon);
        target = &Bind(Data("none"), CampType::Red);
    }
    /// One swing: the weapons on for a few frames, then off.
    void Swing()
    {
        looks::EnableWeaponCollision(*attacker, true);
        engine.RunFrames(3);
        looks::EnableWeaponCollision(*attacker, false);
        engine.RunFrames(1);
    }

    Soldier* attacker = nullptr;
    Soldier* target = nullptr;
};

} // namespace zev::testing
