#pragma once

// Test-only: the model fixture. A pack written in code with scenes, models carrying the bone and
// hand nodes, weapons, effects, materials and lightmap textures; the tables the model code reads;
// the graphics configuration; and recording stand-ins for the battle's unit components.

#include "core/settings.h"
#include "core/unit_delegate.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/effect_hooks.h"
#include "resources/item_display_testing.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#if defined(ZEV_UI_TEST_PACKS)
#define ZEV_MODEL_TEST_PACKS ZEV_UI_TEST_PACKS
#else
#define ZEV_MODEL_TEST_PACKS ZEV_RESOURCES_TEST_PACKS
#endif

namespace zev::testing
{
/// The unit animation component, as the stand-in records it.
class StandInAnimation final : public Behaviour
{
public:
    // One line per delegate call in call order, in the text forms built in FillStandIns.
    std::vector<std::string> calls;
};
/// The weapon binder on the weapon model below a hand.
class StandInWeaponBinder final : public Behaviour
{
public:
    std::string weaponName;
    // Stays -1 until the weapon delegate stores the camp it was given.
    int32_t camp = -1;
};
// Records the plane shadow's height, so tests can tell whether one was added and what was set
// last.
class StandInShadow final : public Behaviour
{
public:
    float height = 0;
};

// One node in the template's JSON form. The components array is there even when empty, and
// children may nest to any depth.
inline nlohmann::json Node(const std::string& name, bool renderer, std::vector<nlohmann::json> children = {})
{
    // Pairs that start with a string make nlohmann build an object here, not an array of arrays.
    nlohmann::json node{{"name", name}, {"components", nlohmann::json::array()}};
    if (renderer)
        node["components"].push_back({{"type", "Renderer"}});
    node["children"] = children;
    return node;
}

/// A general's model: the bone nodes, both hands and the given material parts.
inline nlohmann::json ModelNode(const std::string& name, std::vector<std::string> parts)
{
    std::vector<nlohmann::json> children;
    for (const auto& part : parts)
        children.push_back(Node(part, true));
    // PropL and PropR below the forearms are the hands. "xShoulderL" ends in the name of its
    // neighbour, so a search that matches only the end of a name could pick the wrong node. There
    // is no right shoulder node.
    children.push_back(Node("Rig Spine", false,
                            {Node("Rig Spine1", false,
                                  {Node("Rig Head", false), Node("ShoulderL", false), Node("xShoulderL", false),
                                   Node("Rig L Forearm", false, {Node("PropL", false)}),
                                   Node("Rig R Forearm", false, {Node("PropR", false)})})}));
    return Node(name, false, children);
}

// The rows behind the model code. The first cell of each row is its key, and cells that name
// assets use the names from WritePack where a test needs the asset itself.
inline std::vector<RowTable> ModelTables()
{
    std::vector<std::string> stateHeader{"kind"};
    std::vector<std::string> actions{"actionFullName"};
    std::vector<std::string> effects{"fxFullName"};
    std::vector<std::string> sounds{"soundFullName"};
    // Fills 17 state columns, "stand" and st1 to st16. Only the first two have an action
    // (act_job1_0 and act_job1_1) and only "stand" has a sound, while all have an effect, so blank
    // cells lie beside filled ones.
    for (int i = 0; i < 17; ++i)
    {
        stateHeader.push_back(i == 0 ? "stand" : "st" + std::to_string(i));
        actions.push_back(i < 2 ? "act_job1_" + std::to_string(i) : "");
        effects.push_back("fx_job1_" + std::to_string(i));
        sounds.push_back(i == 0 ? "snd_job1_stand" : "");
    }
    // Several rows are irregular on purpose of the lookups: wujiang_liubei fills 3 of 7 columns,
    // fogFx at level 1 holds "x" where its neighbours hold digits, and the scale of wep_sword is
    // "2", "x" and a blank. Materials come in three shapes too: one for the whole model, head and
    // body apart, or the head alone.
    return {
        {"graphicMatrix",
         {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx", "actorShadow",
          "actorRenderQueue", "fullQiFx", "hasLightmap"},
         {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
          {"1", "1", "0", "1", "0", "1", "0", "x", "1", "0", "0", "1"},
          {"2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}}},
        {"actor",
         {"actorName", "job", "modName", "headFullName", "actorType", "freePower", "starExtraPower"},
         {{"wujiang_guanyu", "job1", "guanyu", "head_guanyu", "3", "10", "2"},
          {"wujiang_zhangfei", "job1", "zhangfei", "head_zhangfei", "1", "", "3"},
          {"wujiang_liubei", "job1", "liubei"},
          {"wujiang_caocao", "job1", "caocao"},
          {"soldier_60", "job60", "s60"},
          {"soldier_61", "job61", "s61"}}},
        {"actor_mod",
         {"modName", "allMatFullName", "headMatFullName", "bodyMatFullName"},
         {{"mod_job1_guanyu", "mat_guanyu_all", "", ""},
          {"mod_job1_zhangfei", "", "mat_zf_head", "mat_zf_body"},
          {"mod_job1_liubei", "", "mat_lb_head", ""}}},
        {"actor_uimod",
         {"modName", "allMatFullName", "headMatFullName", "bodyMatFullName"},
         {{"mod_job1_guanyu", "mat_guanyu_ui", "", ""}}},
        {"actor_res",
         {"actorName", "a0", "a1", "a2", "a3", "extra"},
         {{"wujiang_zhangfei", "", "res_a1", "", "res_a3", "res_extra"}}},
        {"job1_state", stateHeader, {actions, effects, sounds}},
        {"skill_res",
         {"skillName", "actionFullName", "fxFullName", "other"},
         {{"skill_job1_slash", "act_slash", "fx_slash", "not_added"}}},
        {"equip_mod",
         {"equipName", "modFullName", "matFullName", "fxName", "scaleX", "scaleY", "scaleZ"},
         {{"wep_sword", "mod_wep_sword", "mat_sword", "fx_wep_glow", "2", "x", ""},
          {"wep_shield", "mod_wep_shield", "mat_sword", "", "1", "1", "1"}}},
        {"skill_buff_res",
         {"id", "fxFullName"},
         {{"0", "fx_buff_0"}, {"3", "fx_buff_3"}, {"51", "fx_buff_51"}, {"52", "fx_buff_52"}}},
        {"wujiangfx",
         {"key", "head", "chest", "shoulderL", "shoulderR", "waist", "forearmL", "forearmR", "foot"},
         {{"wujiang_guanyu_5", "fx_person_head", "fx_person_chest", "fx_person_shoulder", "", "fx_person_waist",
           "fx_person_arm", "", "fx_person_foot"}}},
        {"wujiangfx_zd", {"key", "c1", "c2"}, {{"wujiang_guanyu_5", "fx_zd_1", "fx_zd_2"}}},
        {"sound_state", {"actorName", "hitFullName", "note"}, {{"wujiang_guanyu", "snd_hit", "snd_note"}}},
        {"dub_res", {"actorName", "voiceFullName"}, {{"wujiang_guanyu", "dub_guanyu"}}},
        {"scene",
         {"sceneName", "lightmap1FullName", "lightmap2FullName"},
         {{"scene_X", "lm_day_scene_X", ""}, {"scene_Y", "lm_a", "lm_b"}}},
        {"equip", {"id", "iconFullName"}, {{"equip_helm", "icon_helm"}}},
        {"skill", {"id", "iconFullName"}, {{"skill_slash", "icon_slash"}}},
    };
}

/// Builds the pack, the tables, the configuration and the stand-ins; an Engine with the bundle
/// manager and the object cache.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings file has to be on disk before Reload below reads it.
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                                     R"({"maxGraphicLevel": 2, "waitSec": 3, "countSec": 5, "targetFPS": 30})"));
        Settings::Reload();
        // The ready-made packs must be in the persistent folder before the manager's Init runs.
        std::filesystem::copy(ZEV_MODEL_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        // Init is a routine that advances with the frames, so the engine is stepped until it is
        // done; the bound turns a hang into a failure.
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound));
        // Comes after Init because it ends by handing the name mapping to the manager.
        WritePack();
        UseTables(ModelTables());
        FillStandIns();
    }

    void TearDown() override
    {
        // The tables are held outside the fixture, so they are taken down here and not by a
        // member's destructor.
        DropTables();
        Settings::Reload();
    }

    // May be called again inside a test to swap the fixture's tables for others.
    void UseTables(const std::vector<RowTable>& tables)
    {
        const auto root = MakeRowRoot(tables);
        UseTableRoot(root);
    }

    // Stores the node as a template and adds its mapping line: scene_X becomes
    // "scene_X,Sources/Product/Model/scene_X.prefab". The node's own name serves as the asset
    // name.
    void AddTemplate(ResourcePackWriter& writer, std::string& mapping, const nlohmann::json& node)
    {
        const std::string name = node["name"];
        const std::string path = "Sources/Product/Model/" + name + ".prefab";
        const std::string json = node.dump();
        ASSERT_TRUE(writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
        mapping += name + "," + path + "\r\n";
    }

    // The same for assets with typed fields. It writes the path into the asset as well, so that it
    // agrees with the entry in the pack.
    void AddDescription(ResourcePackWriter& writer, std::string& mapping, Asset& asset, const std::string& ext)
    {
        const std::string path = "Sources/Product/Model/" + asset.name + ext;
        asset.path = path;
        ASSERT_TRUE(writer.AddAsset(path, asset).ok());
        mapping += asset.name + "," + path + "\r\n";
    }

    void WritePack()
    {
        ResourcePackWriter writer("Sources/Product/Model");
        // Depth-first this gives four renderers: ground, house, roof, rock. The lightmap tests
        // count on that number and order, so a further renderer here breaks their lists.
        AddTemplate(writer, mapping,
                    Node("scene_X", false,
                         {Node("ground", true), Node("house", true, {Node("roof", true)}),
                          Node("combine", false, {Node("rock", true)})}));
        // The "lm3" in the name is what asks for three lightmaps.
        AddTemplate(writer, mapping, Node("scene_X_lm3", false, {Node("ground", true)}));
        // The part names follow the material shapes in actor_mod: a whole-model part here, head
        // and body for zhangfei, only a head for liubei.
        AddTemplate(writer, mapping, ModelNode("mod_job1_guanyu", {"guanyu_all"}));
        AddTemplate(writer, mapping, ModelNode("mod_job1_zhangfei", {"zf_head", "zf_body"}));
        AddTemplate(writer, mapping, ModelNode("mod_job1_liubei", {"lb_head"}));
        // A model with bones but without parts, and so without a single renderer.
        AddTemplate(writer, mapping, ModelNode("mod_job1_caocao", {}));
        // Weapons carry a renderer on their root, so a material can be bound to them; the effects
        // below are bare nodes.
        for (const char* name : {"mod_wep_sword", "mod_wep_shield"})
            AddTemplate(writer, mapping, Node(name, true));
        for (const char* name : {"fx_wep_glow", "fx_person_head", "fx_person_chest", "fx_person_shoulder",
                                 "fx_person_waist", "fx_person_arm", "fx_person_foot"})
            AddTemplate(writer, mapping, Node(name, false));
        // The six differ in name only, so tests tell them apart by name. "tex_base" is just a
        // reference: no texture of that name goes into this pack.
        for (const char* name :
             {"mat_guanyu_all", "mat_guanyu_ui", "mat_zf_head", "mat_zf_body", "mat_lb_head", "mat_sword"})
        {
            Material material;
            material.name = name;
            material.shader = "Zev/UnitBody";
            material.SetMainTexture("tex_base");
            AddDescription(writer, mapping, material, ".mat");
        }
        // The day and night names follow the pattern that lightmap binding looks for; lm_a and
        // lm_b are the pair that the scene table lists for scene_Y.
        for (const char* name : {"lm_day_scene_X", "lm_night_scene_X", "lm_night_scene_X_lm3_1",
                                 "lm_night_scene_X_lm3_2", "lm_night_scene_X_lm3_3", "tex_other", "lm_a", "lm_b"})
        {
            Texture texture;
            texture.name = name;
            texture.width = 4;
            texture.height = 4;
            AddDescription(writer, mapping, texture, ".png");
        }
        // Written once all assets are added. The file's path is the writer's root in lower case.
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/model").ok());
        manager->LoadAssetMapping(mapping);
    }

    /// Maps more names beside the fixture's (a new mapping replaces the whole old one).
    void MapMore(const std::string& lines) { manager->LoadAssetMapping(mapping + lines); }

    // Fills the delegates that the model code calls for animation, weapons, shadows and effects.
    // Some of the lambdas hold this, so they may run only while the fixture lives.
    void FillStandIns()
    {
        UnitDelegate::decorateAnimation = [](GameObject& obj) -> Component*
        {
            // Decorating twice gives the same component, so the calls recorded so far are kept.
            if (auto* found = obj.GetComponent<StandInAnimation>())
                return found;
            return &obj.AddComponent<StandInAnimation>();
        };
        UnitDelegate::bindAniAndFx =
            [](GameObject& obj, int32_t id, const Text& action, float fade, const Text& fx, const Text&)
        {
            // Needs a decorated object. std::to_string prints six decimals, so a fade of 0.25 ends
            // the line as "0.250000".
            obj.GetComponent<StandInAnimation>()->calls.push_back("bind " + std::to_string(id) + " " + action.str() +
                                                                  " " + fx.str() + " " + std::to_string(fade));
        };
        UnitDelegate::play = [](GameObject& obj, int32_t id, bool randomStart, bool fade)
        {
            // The two flags are written as digits without a gap: a random start without fade for
            // id 3 reads "play 3 10".
            obj.GetComponent<StandInAnimation>()->calls.push_back("play " + std::to_string(id) + " " +
                                                                  std::to_string(randomStart) + std::to_string(fade));
        };
        auto decorate = [this](Transform& hand, const Text& weaponName, int32_t camp) -> Component*
        {
            // A hand holds one weapon: a binder already there is returned unchanged, even when
            // another weapon name is asked for.
            for (Transform* child : hand.children())
                if (auto* binder = child->gameObject().GetComponent<StandInWeaponBinder>())
                    return binder;
            const Ref<IResTable> table = ResTableContainer::GetTable(Text("equip_mod"));
            // The table leads from weapon to model, wep_sword to mod_wep_sword. The model must be
            // cached; otherwise nothing is attached and the result is null.
            GameObject* weapon = cache->CreateObject(table->Get(weaponName, Text("modFullName")).view(), true);
            if (!weapon)
                return nullptr;
            weapon->transform().SetParent(&hand, false);
            auto& binder = weapon->AddComponent<StandInWeaponBinder>();
            binder.weaponName = weaponName.str();
            binder.camp = camp;
            return &binder;
        };
        UnitDelegate::decorateWeapon = decorate;
        // Both weapon delegates share one lambda; the extra flag of this one is not recorded.
        UnitDelegate::decorateWeaponData = [decorate](Transform& hand, const Text& weaponName, int32_t camp, bool)
        { return decorate(hand, weaponName, camp); };
        UnitDelegate::decoratePlaneShadow = [](GameObject& obj, float height)
        {
            // The height counts only when the shadow is added. A later change has to go through
            // setShadowHeight.
            if (!obj.GetComponent<StandInShadow>())
                obj.AddComponent<StandInShadow>().height = height;
        };
        UnitDelegate::setShadowHeight = [](GameObject& obj, float height)
        {
            auto* shadow = obj.GetComponent<StandInShadow>();
            if (shadow)
                shadow->height = height;
            // Tells the caller whether there was a shadow to change.
            return shadow != nullptr;
        };
        // A recognisable name, so tests can see that the special effects were asked for.
        UnitDelegate::addSpecialFxNames = [](List<Text>& names) { names.Add(Text("fx_special")); };
        EffectHooks::hasEffectPlayer = [] { return true; };
        EffectHooks::playLocalFx = [this](const Text& name, Handle<Transform> parent, auto, std::function<bool()> halt,
                                          auto) -> Handle<GameObject>
        {
            // Reads as the effect's name, " on " and the parent node's name, or "none" for an
            // empty handle.
            localFx.push_back(name.str() + " on " + (parent ? parent->gameObject().name : std::string("none")));
            // Kept so that a test can ask later whether the effect should stop. It has the same
            // index as its line in localFx.
            halts.push_back(std::move(halt));
            // The empty handle means callers get no effect object to work with.
            return {};
        };
    }

    void StepFrames(int32_t n) { engine.RunFrames(n); }
    // Steps the engine until the completion callback has run; false means the frame bound ran out
    // first. Call it before creating objects from these names.
    bool Cache(std::vector<std::string> names, std::string group = "test")
    {
        bool finished = false;
        cache->CacheAssets(
            false, std::move(group), nullptr, [&finished] { finished = true; }, std::move(names));
        return engine.RunUntil([&finished] { return finished; }, DefaultFrameBound);
    }

    // Declared before engine, so the folder is set up first and outlives everything the engine
    // does in it.
    ScopedDataRoot dataRoot{"zev-models"};
    Engine engine;
    // This pointer and cache are borrowed: the components belong to objects in engine.
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
    std::string mapping; ///< the fixture pack's asset mapping
    std::vector<std::string> localFx;
    std::vector<std::function<bool()>> halts;
};
} // namespace zev::testing
