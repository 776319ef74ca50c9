#pragma once

// Test-only: the binding part with the effect service, quality levels 0 (every switch off) and 1 (every switch
// on), the ready marker, star and weapon effects (looping, so they last until stopped), voice lines, a sword with
// a renderer, and a unit model built in code with head and body renderers; plus a runtime skill stand-in.

#include "battle/stage/fx_manager.h"
#include "battle/units/i_skill.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/unit_binding_testing.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "resources/audio_manager.h"
#include "resources/quality_manager.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// A runtime skill whose answers a test sets and whose calls it counts.
class TestSkill final : public ISkill
{
public:
    Component* GetOwner() override { return owner; }
    bool IsRed() override { return red; }
    bool IsOwnerAlive() override { return alive; }
    void IncRound(bool) override { ++rounds; }
    void IncMultiSkillRound() override { ++stages; }
    void PlaySkillBoxEnableSound() override { ++sounds; }
    bool HasWeaponFrameTest() override { return weaponFrameTest; }
    bool HasDamage() override { return damage; }

    Component* owner = nullptr;
    bool red = true;
    bool alive = true;
    bool weaponFrameTest = false;
    bool damage = true;
    int32_t rounds = 0;
    int32_t stages = 0;
    int32_t sounds = 0;
};

/// The binding fixture with the effect service, the audio manager, the shaders and the looks' tables and pack
/// entries.
class LooksTest : public SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        if (HasFatalFailure())
            return;
        fx = &engine.CreateObject("FXManager").AddComponent<FXManager>();
        audio = &engine.CreateObject("AudioManager").AddComponent<AudioManager>();
        audio->SetSoundEnabled(true);
        ASSERT_TRUE(Shader::UseTable(
            R"({"shaders": [{"name": "My/Mobile/Person"}, {"name": "My/Mobile/PersonTinted"},)"
            R"({"name": "My/Mobile/PersonAlpha"}, {"name": "My/Mobile/PersonSilhouette"}, {"name": "My/Mobile/Weapon"},)"
            R"({"name": "My/Mobile/WeaponTinted"}, {"name": "My/Mobile/WeaponAlpha"}]})"));
        QualityManager::ReloadQualityVars(1);
    }

    /// The looks' tables beside the binding ones; a test fixture may change them.
    std::vector<TableDef> ExtraTables() override
    {
        std::vector<std::string> on{"1"};
        std::vector<std::string> off{"0"};
        for (int32_t i = 0; i < 11; ++i)
        {
            on.emplace_back("1");
            off.emplace_back("0");
        }
        return {
            Rows("graphicMatrix",
                 {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx", "actorShadow",
                  "actorRenderQueue", "fullQiFx", "hasLightmap"},
                 {off, on}),
            Rows("spec_fx_res", {"id", "fxFullName"}, {{"10", "fx_fullqi"}}),
            Rows("wujiangfx_zd", {"id", "head", "chest", "shoulderL", "shoulderR", "waist", "forearmL", "forearmR"},
                 {{"looker_2", "fx_star", "fx_star", "", "", "", "fx_arm", ""}}),
            Rows("dub_res",
                 {"actorName", "main", "mainD", "win", "winD", "a1", "a1D", "a2", "a2D", "a3", "a3D", "a4", "a4D",
                  "hurt", "hurtD", "die", "dieD"},
                 {{"looker", "dub_main", "0.5", "dub_win", "", "dub_a1", "0.1", "dub_a2", "0.2", "dub_a3", "0.3",
                   "dub_a4", "x", "dub_hurt", "0", "", ""}}),
        };
    }

    void AddAssets(ResourcePackWriter& writer, std::string& mapping, std::vector<std::string>& names) override
    {
        auto prefab = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Battle/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
            names.push_back(name);
        };
        for (const char* effect : {"fx_fullqi", "fx_star", "fx_arm", "fx_glow"})
            prefab(effect, std::string(R"({"name":")") + effect +
                               R"(","components":[{"type":"ParticleSystem","duration":1,"loop":true,)"
                               R"("startLifetime":1}]})");
        prefab("mod_sword", R"({"name":"mod_sword","components":[{"type":"BoxCollider"},{"type":"Renderer"}]})");
        for (const char* line : {"dub_main", "dub_win", "dub_a1", "dub_a2", "dub_a3", "dub_a4", "dub_hurt"})
        {
            AudioClip clip;
            clip.length = 1.5f;
            const std::string path = std::string("Sources/Product/Battle/") + line + ".ogg";
            ASSERT_TRUE(writer.AddAsset(path, clip).ok());
            mapping += std::string(line) + "," + path + "\r\n";
            names.emplace_back(line);
        }
    }

    GameObject& Child(GameObject& parent, const char* name, bool withRenderer = false)
    {
        GameObject& c = engine.CreateObject(name);
        c.transform().SetParent(&parent.transform());
        if (withRenderer)
            c.AddComponent<Renderer>();
        return c;
    }
    /// A model with head and body renderers, a head, a chest, a left forearm and both hands.
    GameObject& Model()
    {
        GameObject& model = engine.CreateObject("model");
        model.AddComponent<Animation>();
        GameObject& chest = Child(Child(model, "Bip01 Spine"), "Bip01 Spine1");
        Child(chest, "Bip01 Head");
        Child(chest, "Bip01 L Forearm");
        Child(Child(chest, "Bip01 R Hand"), "PropR");
        Child(Child(chest, "Bip01 L Hand"), "PropL");
        Child(model, "m_head", true);
        Child(model, "m_body", true);
        return model;
    }
    /// A unit named "looker" of star 2 with swords in both hands.
    Soldier& Looker(int32_t flag = 0, const char* name = "looker")
    {
        auto wd = Data(name, flag);
        wd->data->star = 2;
        wd->hasLeftHandWeapon = wd->hasRightHandWeapon = true;
        wd->leftHandWeapon = MakeRef<WeaponData>(Text("sword"));
        wd->rightHandWeapon = MakeRef<WeaponData>(Text("sword"));
        return binding::Attach(*wd, CampType::Red, Model());
    }
    /// The direct children of t named name.
    static int32_t ChildrenNamed(const Transform& t, const std::string& name)
    {
        int32_t n = 0;
        for (const Transform* c : t.children())
            n += c->gameObject().name == name ? 1 : 0;
        return n;
    }

    FXManager* fx = nullptr;
    AudioManager* audio = nullptr;
};
} // namespace zev::testing
