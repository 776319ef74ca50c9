#pragma once

// Test-only: the effect pack part with the stage on top: a second bundle written in code with the buff
// effects, a weapon model and a looping chain; the tables the stage reads ("spec_fx_res", "skill_buff_res",
// "equip_mod", "graphicMatrix") and the graphics configuration; a unit stand-in with its anchors.

#include "battle/level/level_testing.h"
#include "battle/stage/stage_unit.h"
#include "battle/units/battle_testing.h"
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/quality_manager.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// A battle unit as the stage sees it: anchors are children named after them, the feet are the root.
class StageUnitStandIn final : public Behaviour, public StageUnit
{
public:
    bool alive = true;

    void Awake() override
    {
        for (const char* name : {"Top", "Chest", "PropL", "PropR"})
            engineObject(name);
    }
    [[nodiscard]] bool IsAlive() const override { return alive; }
    [[nodiscard]] Vector2 Pos() const override
    {
        const Vector3 p = transform().position();
        return {p.x, p.z};
    }
    [[nodiscard]] Transform* Top() const override { return transform().Find("Top"); }
    [[nodiscard]] Transform* Chest() const override { return transform().Find("Chest"); }
    [[nodiscard]] Transform* Foot() const override { return &transform(); }
    [[nodiscard]] Transform* LeftHand() const override { return transform().Find("PropL"); }
    [[nodiscard]] Transform* RightHand() const override { return transform().Find("PropR"); }

private:
    void engineObject(const char* name)
    {
        GameObject& child = gameObject().world().CreateObject(name);
        child.transform().SetParent(&transform(), false);
    }
};

/// The stage fixture with the stage's tables, settings and second bundle (written before the pack part starts).
class StageTest : public BattleStageTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteBattleSettings(1));
        UseTables(StageTables());
        packPart.Start();
        WriteStageBundle();
        bool finished = false;
        cache->CacheAssets(
            false, "stage", nullptr, [&finished] { finished = true; },
            {"fx_buff_a", "fx_buff_b", "fx_buff_c", "fx_buff_d", "fx_buff_hand", "fx_chain", "mod_sword"});
        ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound));
    }

    void TearDown() override
    {
        DropTables();
        Settings::Reload();
    }

    static void UseTables(const std::vector<TableDef>& tables)
    {
        const auto root = MakeRoot(tables);
        UseTableRoot(root);
    }

    /// Buffs: 40, 35 and 30 at the head (rows read downwards, so 40 comes first), 20 at the hands, 10 at the chest;
    /// 5 without a row, 6 with a negative position, 7 with position 4, 8 with an unreadable position.
    static std::vector<TableDef> StageTables()
    {
        std::vector<std::vector<std::string>> special;
        for (int i = 0; i < 14; ++i)
            special.push_back({std::to_string(i), i == 3 ? "" : "fx_sf_" + std::to_string(i)});
        return {
            Rows("spec_fx_res", {"id", "fxFullName"}, special),
            Rows("skill_buff_res", {"id", "fx", "pos", "tip"},
                 {{"10", "fx_buff_d", "1", "t10"},
                  {"20", "fx_buff_hand", "3", "t20"},
                  {"30", "fx_buff_b", "0", "t30"},
                  {"35", "fx_buff_c", "0", "t35"},
                  {"40", "fx_buff_a", "0", "t40"},
                  {"6", "fx_buff_a", "-1", ""},
                  {"7", "fx_buff_a", "4", ""},
                  {"8", "fx_buff_a", "x", ""}}),
            Rows("equip_mod", {"id", "modFullName", "matFullName"},
                 {{"wep_sword", "mod_sword", ""}, {"wep_ghost", "mod_ghost", ""}}),
            Rows("graphicMatrix",
                 {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx", "actorShadow",
                  "actorRenderQueue", "fullQiFx", "hasLightmap"},
                 {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                  {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}}),
        };
    }

    void WriteStageBundle()
    {
        ResourcePackWriter writer("Sources/Product/Stage");
        std::string mapping;
        auto add = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Stage/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        for (const char* name : {"fx_buff_a", "fx_buff_b", "fx_buff_c", "fx_buff_d", "fx_buff_hand"})
            add(name, std::string(R"({"name":")") + name +
                          R"(","components":[{"type":"ParticleSystem","duration":1,"loop":true,"startLifetime":1}]})");
        add("fx_chain", R"({"name":"fx_chain"})");
        add("mod_sword", R"({"name":"mod_sword","pos":[5,5,5],"components":[{"type":"BoxCollider"}],)"
                         R"("children":[{"name":"blade"}]})");
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/stage").ok());
        mapping += BattleBundleMapping();
        manager->LoadAssetMapping(mapping);
    }

    StageUnitStandIn& MakeUnit(const std::string& name, Vector3 at = {})
    {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<StageUnitStandIn>();
    }

    /// The live children of node named name.
    static int32_t ChildrenNamed(const Transform& node, const std::string& name)
    {
        int32_t count = 0;
        for (const Transform* child : node.children())
            count += child->gameObject().name == name && !child->gameObject().IsPendingDestroy() ? 1 : 0;
        return count;
    }
};
} // namespace zev::testing
