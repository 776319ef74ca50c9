/*
 * Checks the looks functions on units bound to small models in a test engine. Shader, colour and
 * queue writes show at once, so they are read straight from the materials; effects and freed
 * weapons are checked after some frames, by counting children or binders. Reloading quality level
 * 0 turns off the switches that gate the effects and the render queue, and level 1 turns them on
 * again. Several tests plant a value by hand or save a pointer first, so that a needless second
 * write or rebuild would show. The last test covers the skill side of the preview reload.
 */
#include "battle/buffs/soldier_buffs.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_looks_testing.h"
#include "core/layer_manager.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using Look = Soldier::ShaderType;

class SoldierLooksTest : public testing::LooksTest
{
protected:
    static std::array<float, 4> Rgba(const Vector4& c) { return {c.x, c.y, c.z, c.w}; }
    // Both overloads dereference the handle and the renderer unchecked, so a test must know that
    // the part exists and is drawn before it asks for the material.
    static Material& Of(const Handle<Transform>& carrier)
    {
        return carrier->gameObject().GetComponent<Renderer>()->material();
    }
    static Material& Of(const Handle<WeaponBinder>& weapon)
    {
        return weapon->gameObject().GetComponent<Renderer>()->material();
    }
};

TEST_F(SoldierLooksTest, EachLookSetsItsShadersOnceAndNormalRestoresThem)
{
    Soldier& unit = Looker();
    // An assert, not an expectation: the lines below dereference all four handles.
    ASSERT_TRUE(unit.headMat && unit.bodyMat && unit.leftWeapon && unit.rightWeapon);

    looks::SwitchShader(unit, Look::Freeze);
    EXPECT_EQ(unit.nowShader, Look::Freeze);
    for (Material* m : {&Of(unit.headMat), &Of(unit.bodyMat)})
    {
        EXPECT_EQ(m->shader, "My/Mobile/PersonTinted");
        EXPECT_EQ(m->colors.at("_TintColor"), Rgba(Soldier::FREEZE_COLOR));
    }
    for (Material* m : {&Of(unit.leftWeapon), &Of(unit.rightWeapon)})
    {
        EXPECT_EQ(m->shader, "My/Mobile/WeaponTinted");
        EXPECT_EQ(m->colors.at("_TintColor"), Rgba(Soldier::FREEZE_COLOR));
    }
    // The same look again changes nothing.
    Of(unit.headMat).shader = "other";
    // The planted shader name works as a marker: had the call applied Freeze again, it would read
    // "My/Mobile/PersonTinted".
    looks::SwitchShader(unit, Look::Freeze);
    EXPECT_EQ(Of(unit.headMat).shader, "other");

    // Normal differs from the current look, so this call goes through and also overwrites the
    // planted name.
    looks::SwitchShader(unit, Look::Normal);
    EXPECT_EQ(Of(unit.headMat).shader, "My/Mobile/Person");
    EXPECT_EQ(Of(unit.bodyMat).shader, "My/Mobile/Person");
    EXPECT_EQ(Of(unit.rightWeapon).shader, "My/Mobile/Weapon");

    looks::SwitchShader(unit, Look::Hiding);
    EXPECT_EQ(Of(unit.bodyMat).shader, "My/Mobile/PersonAlpha");
    EXPECT_EQ(Of(unit.bodyMat).colors.at("_Color"), Rgba(Soldier::HIDE_MAIN_COLOR));
    EXPECT_EQ(Of(unit.bodyMat).colors.at("_Emission"), Rgba(Soldier::HIDE_EMISSION_BODY_COLOR));
    EXPECT_EQ(Of(unit.leftWeapon).shader, "My/Mobile/WeaponAlpha");
    EXPECT_EQ(Of(unit.leftWeapon).colors.at("_COLOR"), Rgba(Soldier::HIDE_MAIN_COLOR));
    EXPECT_EQ(Of(unit.leftWeapon).colors.at("_Emission"), Rgba(Soldier::HIDE_EMISSION_WEP_COLOR));

    // Shining lights the person only: the weapons keep the shader they had.
    looks::SwitchShader(unit, Look::Shine);
    EXPECT_EQ(Of(unit.headMat).shader, "My/Mobile/PersonSilhouette");
    EXPECT_EQ(Of(unit.headMat).colors.at("_TintColor"), Rgba(Soldier::SHINE_COLOR));
    // This shader dates from the Hiding step above, since the Shine row has no weapon shader.
    EXPECT_EQ(Of(unit.leftWeapon).shader, "My/Mobile/WeaponAlpha");
}

TEST_F(SoldierLooksTest, SceneModelsAndTheWaterBossNeverChangeShader)
{
    struct Case
    {
        int32_t flag;
        const char* name;
    };
    // One case per reason to refuse: flag 16 marks a mesh that belongs to the scene, and the
    // second name contains the boss's name with a suffix, which the substring match must still
    // catch.
    const Case cases[] = {{16, "looker"}, {0, "wujiang_bigboss_shuishen_2"}};
    for (const Case& c : cases)
    {
        Soldier& unit = Looker(c.flag, c.name);
        looks::SwitchShader(unit, Look::Freeze);
        EXPECT_EQ(unit.nowShader, Look::Normal) << c.name;
        EXPECT_EQ(Of(unit.headMat).shader, "") << c.name;
    }
}

TEST_F(SoldierLooksTest, TheRenderQueueChangesOnlyWithTheQualitySwitchOn)
{
    Soldier& unit = Looker();
    looks::RenderLastQueue(unit);
    EXPECT_EQ(unit.renderQueue, 4000);
    EXPECT_EQ(Of(unit.headMat).renderQueue, 4000);
    EXPECT_EQ(Of(unit.rightWeapon).renderQueue, 4000);
    // The queue it already has: nothing is written.
    Of(unit.headMat).renderQueue = 1;
    // Equal to the recorded queue, so the call must return before it reaches the materials; the
    // planted 1 would otherwise become 4000.
    looks::SetRenderQueue(unit, 4000);
    EXPECT_EQ(Of(unit.headMat).renderQueue, 1);

    // With the switch off the request for 2000 is dropped whole: neither the unit's field nor its
    // materials move from 4000.
    QualityManager::ReloadQualityVars(0);
    looks::RenderNormalQueue(unit);
    EXPECT_EQ(unit.renderQueue, 4000);
    EXPECT_EQ(Of(unit.bodyMat).renderQueue, 4000);

    // A scene model keeps its queue.
    QualityManager::ReloadQualityVars(1);
    Soldier& scenery = Looker(16);
    looks::RenderLastQueue(scenery);
    // A write would have left 4000 here; 2000 is the queue the unit started with.
    EXPECT_EQ(scenery.renderQueue, 2000);
}

TEST_F(SoldierLooksTest, LightIntensityGoesToTheWholeBodyOrToBothHeadAndBody)
{
    Soldier& unit = Looker();
    looks::SetLocalIntensity(unit, 0.5f);
    EXPECT_FLOAT_EQ(Of(unit.headMat).floats.at("_LocalIntensity"), 0.5f);
    EXPECT_FLOAT_EQ(Of(unit.bodyMat).floats.at("_LocalIntensity"), 0.5f);
    // Only the person is lit; weapon materials never receive the factor.
    EXPECT_EQ(Of(unit.rightWeapon).floats.count("_LocalIntensity"), 0u);

    // A head without a body: nothing is lit.
    GameObject& model = engine.CreateObject("model");
    model.AddComponent<Animation>();
    Child(model, "m_head", true);
    // The model has a head carrier but neither a body nor a whole-body one, which leads to the
    // branch that requires both.
    Soldier& headOnly = binding::Attach(*Data("none"), CampType::Red, model);
    looks::SetLocalIntensity(headOnly, 2);
    EXPECT_EQ(Of(headOnly.headMat).floats.count("_LocalIntensity"), 0u);

    GameObject& whole = engine.CreateObject("whole");
    whole.AddComponent<Animation>();
    Child(whole, "m_all", true);
    // With "m_all" present the unit has a whole-body carrier, and the factor goes there without
    // looking for head or body.
    Soldier& big = binding::Attach(*Data("none"), CampType::Red, whole);
    looks::SetLocalIntensity(big, 3);
    EXPECT_FLOAT_EQ(Of(big.allMat).floats.at("_LocalIntensity"), 3);
}

TEST_F(SoldierLooksTest, TheHitFlashFadesTheTintFromFullToNone)
{
    Soldier& unit = Looker();
    looks::PlayHitHighlightFX(unit, 0.4f); // twelve frames of 1/30 s
    for (Material* m : {&Of(unit.headMat), &Of(unit.bodyMat)})
    {
        EXPECT_EQ(m->colors.at("_TintColor"), Rgba(Soldier::HIT_COLOR));
        // No frame has run yet, so the fade takes its first step, t = 0, inside the call itself.
        EXPECT_FLOAT_EQ(m->floats.at("_TintFactor"), 1);
    }
    // Six of the twelve frames give t = 0.5 and a factor of 1 - 0.5. The tolerance absorbs the
    // rounding of summed frame times.
    engine.RunFrames(6);
    EXPECT_NEAR(Of(unit.headMat).floats.at("_TintFactor"), 0.5f, 0.01f);
    EXPECT_NEAR(Of(unit.bodyMat).floats.at("_TintFactor"), 0.5f, 0.01f);
    // Fourteen frames in all, two past the end: the factor must stop at exactly 0 and not run
    // below it.
    engine.RunFrames(8);
    EXPECT_FLOAT_EQ(Of(unit.headMat).floats.at("_TintFactor"), 0);
    EXPECT_FLOAT_EQ(Of(unit.bodyMat).floats.at("_TintFactor"), 0);
}

TEST_F(SoldierLooksTest, AGateFlashesEveryPartOfItsDoor)
{
    GameObject& model = engine.CreateObject("model");
    model.AddComponent<Animation>();
    GameObject& door = Child(model, "door");
    GameObject& left = Child(door, "left", true);
    GameObject& right = Child(door, "right", true);
    Soldier& gate = binding::Attach(*Data("gate", 16), CampType::Black, model);
    // If the unit were no door, the flash would look for head and body carriers, which this model
    // lacks, and nothing would be tinted.
    ASSERT_TRUE(gate.IsDoor());
    looks::PlayHitHighlightFX(gate, 0.2f);
    // The flash of 0.2 s takes six frames of 1/30 s, so eight carry it past its end.
    engine.RunFrames(8);
    for (GameObject* part : {&left, &right})
    {
        const Material& m = part->GetComponent<Renderer>()->material();
        EXPECT_EQ(m.colors.at("_TintColor"), Rgba(Soldier::HIT_COLOR));
        EXPECT_FLOAT_EQ(m.floats.at("_TintFactor"), 0);
    }
}

TEST_F(SoldierLooksTest, TheReadyMarkerPlaysOnceWhileTheSkillStaysUsable)
{
    Soldier& unit = Looker();
    looks::HintUseMainSkill(unit, true);
    // The second call finds the flag raised and returns, which is why a single marker is counted
    // below.
    looks::HintUseMainSkill(unit, true);
    engine.RunFrames(2);
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 1);
    looks::HintUseMainSkill(unit, false);
    EXPECT_FALSE(unit.hintUseMainSkill);
    // Lowering the flag only makes the effect's end condition true; the marker goes when the
    // following frames act on it.
    engine.RunFrames(2);
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 0);

    // With the full-charge effect switched off nothing shows.
    QualityManager::ReloadQualityVars(0);
    looks::HintUseMainSkill(unit, true);
    engine.RunFrames(2);
    // The flag must stay down, or a later call with the switch on would take the marker for
    // already shown.
    EXPECT_FALSE(unit.hintUseMainSkill);
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 0);
}

/// The special effects table without the full-charge row: its cell is empty.
class ReadyMarkerWithoutEffectTest : public testing::LooksTest
{
protected:
    std::vector<testing::TableDef> ExtraTables() override
    {
        // Keeps the other tables of the base fixture and replaces just this one, leaving a single
        // row that is not the full-charge one.
        std::vector<testing::TableDef> tables = LooksTest::ExtraTables();
        for (testing::TableDef& table : tables)
            if (table.name == "spec_fx_res")
                table = testing::Rows("spec_fx_res", {"id", "fxFullName"}, {{"1", "fx_star"}});
        return tables;
    }
};

TEST_F(ReadyMarkerWithoutEffectTest, AnEmptyEffectNameShowsNothingAndAsksForNothing)
{
    Soldier& unit = Looker();
    // Binding has already hung parts and effects on the unit, so the test compares with a count
    // taken beforehand instead of expecting none.
    const std::size_t children = unit.transform().children().size();
    LogCapture log;
    looks::HintUseMainSkill(unit, true);
    engine.RunFrames(2);
    // The flag follows the skill even with no effect to show, so the table lookup is not repeated
    // on each call.
    EXPECT_TRUE(unit.hintUseMainSkill);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.entries.empty() ? "" : log.entries.front().second);
    EXPECT_EQ(unit.transform().children().size(), children);
    looks::HintUseMainSkill(unit, false);
    EXPECT_FALSE(unit.hintUseMainSkill);
}

TEST_F(SoldierLooksTest, ChangingToTheSameWeaponKeepsItAndAnotherReplacesIt)
{
    Soldier& unit = Looker();
    // Raw pointers are kept to compare identity: a weapon rebuilt under the same name would be a
    // different object.
    WeaponBinder* right = unit.rightWeapon.Get();
    WeaponBinder* left = unit.leftWeapon.Get();
    ASSERT_TRUE(right && left);
    looks::ChangeWeapon(unit, "sword", "sword");
    // Gives a pending removal or replacement a frame to take effect before the pointers are
    // compared.
    engine.RunFrames(1);
    EXPECT_EQ(unit.rightWeapon.Get(), right);
    EXPECT_EQ(unit.leftWeapon.Get(), left);

    looks::ChangeWeapon(unit, "", "blade");
    engine.RunFrames(1);
    EXPECT_EQ(unit.leftWeapon.Get(), left); // an empty name leaves the hand alone
    ASSERT_NE(unit.rightWeapon.Get(), nullptr);
    // Only the start of the name is compared, so whatever follows "mod_blade" does not matter.
    EXPECT_EQ(unit.rightWeapon->gameObject().name.find("mod_blade"), 0u);
    EXPECT_EQ(unit.rightWeaponName, "blade");
    EXPECT_EQ(unit.rightWeapon->gameObject().layer(), LayerManager::GetWeaponLayer(0));
    EXPECT_EQ(unit.rightWeaponPivot->gameObject().GetComponentsInChildren<WeaponBinder>(true).size(),
              1u); // the old one is gone
}

TEST_F(SoldierLooksTest, AWeaponTakesItsScaleAndItsEffectWhileWeaponEffectsAreOn)
{
    Soldier& unit = Looker();
    WeaponBinder& sword = *unit.rightWeapon;
    EXPECT_EQ(sword.transform().localScale(), Vector3(2, 1, 1)); // an unparsable cell reads 1
    engine.RunFrames(1);
    EXPECT_GE(ChildrenNamed(sword.transform(), "fx_glow"), 1);
    // Nothing touches the weapon after this: the running effect has to end through its own
    // condition.
    QualityManager::ReloadQualityVars(0);
    engine.RunFrames(2);
    EXPECT_EQ(ChildrenNamed(sword.transform(), "fx_glow"), 0);
    // Rebinding with the switch off sets the scale again but must start no effect.
    looks::RebindWeaponFx(sword, "sword");
    engine.RunFrames(1);
    EXPECT_EQ(ChildrenNamed(sword.transform(), "fx_glow"), 0);
}

TEST_F(SoldierLooksTest, StarEffectsSitOnTheirPointsOnceAndEndWhenSwitchedOff)
{
    Soldier& unit = Looker();
    ASSERT_TRUE(unit.top && unit.chest && unit.leftForearm);
    looks::PlayFxOfCharacter(unit); // binding played them already: none doubles
    engine.RunFrames(1);
    EXPECT_EQ(ChildrenNamed(*unit.top, "fx_star"), 1);
    EXPECT_EQ(ChildrenNamed(*unit.chest, "fx_star"), 1);
    EXPECT_EQ(ChildrenNamed(*unit.leftForearm, "fx_arm"), 1);
    QualityManager::ReloadQualityVars(0);
    EXPECT_TRUE(looks::HaltFxOfCharacter());
    engine.RunFrames(2);
    EXPECT_EQ(ChildrenNamed(*unit.top, "fx_star"), 0);
    EXPECT_EQ(ChildrenNamed(*unit.leftForearm, "fx_arm"), 0);

    // Another star grade has no row: nothing plays.
    QualityManager::ReloadQualityVars(1);
    // The grade is part of the row key, so the lookup misses. Quality is back on by now, which
    // leaves the missing row as the only reason that nothing plays.
    unit.oriFightData->star = 3;
    looks::PlayFxOfCharacter(unit);
    engine.RunFrames(1);
    EXPECT_EQ(ChildrenNamed(*unit.top, "fx_star"), 0);
}

TEST_F(SoldierLooksTest, ThePreviewArmsTwoGeneralsByGradeAndOthersFromTheirData)
{
    struct Case
    {
        const char* warrior;
        int32_t grade;
        const char* right;
        const char* left;
    };
    // "sword" is what the unit already holds and "blade" is what the data asks for, so each
    // expectation tells whether a hand was kept or changed. The third case shows that below grade
    // 1 the right hand follows the data while the left is still kept.
    const Case cases[] = {{"wujiang_xiaoqiao", 1, "equip1_12_10b", "sword"},
                          {"wujiang_zhugeliang", 1, "equip1_11_12", "sword"},
                          {"wujiang_xiaoqiao", 0, "blade", "sword"},
                          {"wujiang_guanyu", 0, "blade", "blade"}};
    for (const Case& c : cases)
    {
        Soldier& unit = Looker(0, c.warrior);
        unit.grade = c.grade;
        auto wd = Data(c.warrior);
        // Both flags are needed: without them the names come out empty and the hands would keep
        // their swords whatever the data said.
        wd->hasLeftHandWeapon = wd->hasRightHandWeapon = true;
        wd->leftHandWeapon = MakeRef<WeaponData>(Text("blade"));
        wd->rightHandWeapon = MakeRef<WeaponData>(Text("blade"));
        looks::ReloadSoldierFxForShow(unit, *wd);
        EXPECT_EQ(unit.rightWeaponName, c.right) << c.warrior << c.grade;
        EXPECT_EQ(unit.leftWeaponName, c.left) << c.warrior << c.grade; // the two generals keep their left hand
    }
}

TEST_F(SoldierLooksTest, ThePreviewReloadEndsBuffsOnBothSidesAndTakesTheFirstSkillsGrade)
{
    Soldier& unit = Looker();
    Soldier& enemy = Enter(CampType::Black, 10);
    // A new buff set on each of the other two units lets their terminations be told apart: the
    // enemy's must end, the one on the unit's own side must not.
    enemy.buff = std::make_unique<Soldier::Buffs>(enemy);
    Soldier& friendUnit = Enter(CampType::Red, 10);
    friendUnit.buff = std::make_unique<Soldier::Buffs>(friendUnit);
    auto wd = Data("looker");
    auto skill = MakeRef<SkillData>();
    skill->grade = 2;
    wd->skill.Add(skill);
    // Binding may have loaded skills before, so the test looks at the increase and not at a fixed
    // count.
    const int32_t reloads = unit.skills->reloads;
    skills::ReloadSkillForShow(unit, *wd);
    EXPECT_EQ(unit.buff->terminations, 1);
    EXPECT_EQ(enemy.buff->terminations, 1);
    EXPECT_EQ(friendUnit.buff->terminations, 0);
    EXPECT_EQ(unit.grade, 2);
    EXPECT_EQ(unit.skills->reloads, reloads + 1);

    // Without skills only the buffs end.
    skills::ReloadSkillForShow(unit, *Data("looker"));
    // The count reaches 2 because buffs end on each reload, while an empty skill list leaves the
    // skill manager's count where it was.
    EXPECT_EQ(unit.buff->terminations, 2);
    EXPECT_EQ(unit.skills->reloads, reloads + 1);
}
} // namespace
} // namespace zev
