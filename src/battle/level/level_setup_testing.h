/*
 * Builds a small world around the level driver in which a whole set-up can run against known data.
 * SetUp keeps a strict order: settings and tables first, then the bus and driver of the base
 * fixture, then the resource objects, and last the pack file and the subscription, which need
 * those. A test makes a level with Level, hands it to Run and finds the announcement's payload in
 * loaded. Names in the tables, the pack and the sample level belong together, so a change to one
 * has to be followed in the others.
 */
#pragma once

// Test-only: the level driver with the object cache, a pack of scene templates ("scene_plain" with
// its "combine", "water" and ambient effect; "scene_road"), the tables the set-up reads, and the
// sample level files the build wrote from res/levels.

#include "battle/level/level_behaviour.h"
#include "battle/level/level_testing.h"
#include "battle/stage/battle_camera_testing.h"
#include "battle/stage/i_water.h"
#include "battle/stage/render_switches.h"
#include "core/crypto/base64.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "core/type_binders.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "resources/resource_manager.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>

namespace zev::testing
{
// The rows chain into asset names: the warrior guanyu has job1, so its skill slash is looked up as
// skill_job1_slash, which gives act_slash and fx_slash. Of the two graphicMatrix rows, the one for
// level 2 has lightmaps.
inline std::vector<TableDef> LevelTables()
{
    return {
        Rows("graphicMatrix",
             {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx", "actorShadow",
              "actorRenderQueue", "fullQiFx", "hasLightmap"},
             {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
              {"2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}}),
        Rows("scene", {"sceneName", "lightmap1FullName", "lightmap2FullName", "fxFullName"},
             {{"scene_plain", "lm_plain_1", "", "fx_amb_plain"}, {"scene_road", "lm_road_1", "lm_road_2", ""}}),
        Rows("skill_buff_res", {"id", "fxFullName"}, {{"34", "fx_buff_stun"}, {"1", "fx_buff_def"}, {"0", ""}}),
        Rows("actor", {"actorName", "job", "modName"}, {{"guanyu", "job1", "guanyu"}, {"bandit", "job2", "bandit"}}),
        Rows("skill_res", {"skillName", "actionFullName", "fxFullName"},
             {{"skill_job1_slash", "act_slash", "fx_slash"}, {"skill_job2_cut", "act_cut", ""}}),
        Rows("equip_mod", {"equipName", "modFullName"}, {{"equip_blade", "mod_wep_blade"}}),
    };
}

inline Ref<SkillData> Skill(const char* name, std::vector<int32_t> enbuffs, std::vector<int32_t> debuffs)
{
    auto skill = MakeRef<SkillData>();
    skill->name = Text(name);
    for (int32_t v : enbuffs)
        skill->enbuffs.Add(v);
    for (int32_t v : debuffs)
        skill->debuffs.Add(v);
    return skill;
}

// A null skill gives a warrior without skills. totalLife is not set here, so PatchData fills it
// from life.
inline Ref<WarriorData> Warrior(const char* name, Ref<SkillData> skill)
{
    auto wd = MakeRef<WarriorData>();
    wd->warriorName = Text(name);
    wd->data->life = 1000;
    if (skill)
        wd->skill.Add(std::move(skill));
    return wd;
}

class LevelSetupTest : public LevelTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the helper leaves only the helper; the wrapper makes SetUp stop as
        // well. Quality 2 picks the table row with lightmaps.
        ASSERT_NO_FATAL_FAILURE(WriteBattleSettings(2, 2));
        UseTables(LevelTables());
        LevelTest::SetUp();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Needs manager, which receives the name mapping at the end.
        WriteBundle();
        // Payloads are added at the end and kept, so tests can count announcements and Run can
        // notice a new one.
        auto onLoaded = [this](const Variant& payload) { loaded.push_back(payload); };
        bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Bind(owner, &loaded, onLoaded));
    }
    void TearDown() override { Settings::Reload(); }

    void WriteBundle()
    {
        ResourcePackWriter writer("Sources/Product/Scene");
        std::string mapping;
        // Puts an asset into the pack under its path and adds a mapping line from the short name,
        // such as scene_road,Sources/Product/Scene/scene_road.prefab.
        auto add = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Scene/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        // One renderer under combine and one outside it let a test tell which of them gets
        // batched.
        add("scene_plain",
            R"({"name":"scene_plain","children":[{"name":"combine","children":[{"name":"rock","components":[)"
            R"({"type":"Renderer"}]}]},{"name":"water","components":[{"type":"IWater"}]},)"
            R"({"name":"loose","components":[{"type":"Renderer"}]}]})");
        add("scene_road", R"({"name":"scene_road","children":[{"name":"ground"}]})");
        add("fx_amb_plain", R"({"name":"fx_amb_plain"})");
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/scene").ok());
        manager->LoadAssetMapping(mapping);
    }

    // Gives a new object on each call, because the set-up writes into the level it receives and a
    // used one would carry those changes along.
    Ref<LevelInfo> Level(LevelMode mode, const char* map, int32_t seed = 1)
    {
        auto level = MakeRef<LevelInfo>();
        level->mode = static_cast<int32_t>(mode);
        level->map->name = Text(map);
        level->map->roadLength = 60;
        level->map->originYOffset = 10;
        level->randomSeed = seed;
        level->playerWarrior.Add(Warrior("guanyu", Skill("slash", {1}, {34})));
        level->enemyWarrior.Add(Warrior("bandit", Skill("cut", {}, {34, 0})));
        return level;
    }

    /// Runs a local level until message 116 (or the frame bound).
    bool Run(Ref<LevelInfo> level)
    {
        // Compared with the earlier count and not with zero, since a test may run several levels
        // without clearing the list.
        const std::size_t before = loaded.size();
        // The parameter hides the fixture's member of the same name, hence this->.
        this->level->StartLocalLevel(std::move(level));
        return engine.RunUntil([&] { return loaded.size() > before; }, 60);
    }
    /// Serves the level files the build wrote from res/levels.
    void ServeLevelFiles()
    {
        // A file that does not exist gives nullopt, which is how special level 7 ends without a
        // set-up.
        MyPBFileHelper::SetAssetSource(
            [](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                const auto path = std::filesystem::path(ZEV_SAMPLE_LEVEL_DIR) / std::string(name);
                if (!std::filesystem::exists(path))
                    return std::nullopt;
                return Fs::ReadAllBytes(path);
            });
    }

    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<Variant> loaded;
};

} // namespace zev::testing
