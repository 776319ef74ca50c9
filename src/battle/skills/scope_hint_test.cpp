/*
 * Checks the hints against a small battlefield: which marker appears, where and how large it is,
 * and which units end up lit. Each test places units, loads one skill, fills in the data its scope
 * reads and only then calls Create, since the hint takes its sizes while it is built. HintScope
 * and StopHint or Recycle follow, with the highlight list and the live markers inspected in
 * between.
 */
#include "battle/skills/scope_hint.h"
#include "battle/skills/skill_fx_testing.h"
#include "battle/units/skill_collider_new.h"
#include "core/math/param_box_data.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using LocalUtils::AdditionalMath::ParamBoxData;
using testing::SkillFxTest;

class ScopeHintTest : public SkillFxTest
{
protected:
    /// A charge skill of the scope; its hint is made afresh by each test.
    SoldierSkill& Skill(Soldier& unit, int32_t scope)
    {
        auto d = Def("main", SkillData::TRIGGER_QI, 10);
        d->damFactor = 1;
        d->scopeType = scope;
        Load(unit, {d}, 0);
        return *unit.skills->GetSkill(0);
    }

    // Must run before the hint is created, because HintArea reads type and parameters in its
    // constructor. The order of param depends on the type: a circle has its radius first, a sector
    // its angle first and radius third.
    static void Box(SoldierSkill& sk, int32_t type, std::vector<float> param)
    {
        auto box = MakeRef<ParamBoxData>();
        box->type = type;
        for (float v : param)
            box->param.Add(v);
        sk.sData->paramBoxData = box;
    }

    // Compares identity through the handle, so an entry counts only if it still leads to this very
    // unit.
    bool Lit(const Soldier& unit) const
    {
        const auto& lit = level->SkillHighlight().highlighted;
        return std::any_of(lit.begin(), lit.end(), [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
    }
};

TEST_F(ScopeHintTest, AnEnemyWorldBoxLiesAtTheAimPointTurnedWithTheCampAndLightsTheEnemiesItTouches)
{
    Soldier& unit = Placed(CampType::Black, 1000, {0, 0});
    // With the aim point at (3, -8) and a radius of 2, this unit is about 1.12 away and so inside,
    // while the one at (10, 10) is more than 19 away.
    Soldier& near = Placed(CampType::Red, 1000, {3.5f, -7});
    Soldier& far = Placed(CampType::Red, 1000, {10, 10});
    SoldierSkill& sk = Skill(unit, SkillData::SCOPE_PARAM_BOX_WORLD);
    Box(sk, ParamBoxData::TYPE_CIRCLE, {2});
    auto hint = ScopeHint::Create(sk);
    ASSERT_NE(hint, nullptr);
    hint->HintScope(nullptr, {3, -8});
    GameObject* marker = hint->groundScope.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name, "sh_yuan");
    EXPECT_TRUE(marker->activeSelf());
    const Vector3 p = marker->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, ScopeHint::GROUND_Y);
    EXPECT_FLOAT_EQ(p.z, -8);
    // The Black camp faces -z, which is why its marker is turned by half a circle.
    EXPECT_NEAR(marker->transform().eulerAngles().y, 180, 0.01f);
    // The circle marker is scaled by its diameter, so a radius of 2 gives 4.
    EXPECT_FLOAT_EQ(marker->transform().localScale().x, 4);
    EXPECT_TRUE(Lit(near));
    EXPECT_FALSE(Lit(far));
    hint->StopHint();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ScopeHintTest, UnsupportedAreasAreLoggedAndShowNothing)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    Soldier& enemy = Placed(CampType::Black, 1000, {0, 1});
    struct Case
    {
        int32_t scope;
        int32_t boxType;
        std::vector<float> param;
        const char* error;
    };
    // The sector has an angle without a marker, the single scope ignores the box it is given, and
    // the last scope yields no hint at all.
    const Case cases[] = {
        {SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_SECTOR, {120, 0, 5}, "Unsupported degree 120 for hint"},
        {SkillData::SCOPE_SINGLE, ParamBoxData::TYPE_CIRCLE, {2}, ""},
        {SkillData::SCOPE_NONE, 0, {}, "skill setting is wrong. it's neither dam & debuff skill, nor enbuffs."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scope);
        SoldierSkill& sk = Skill(unit, c.scope);
        Box(sk, c.boxType, c.param);
        LogCapture log;
        auto hint = ScopeHint::Create(sk);
        if (*c.error)
        {
            EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        }
        // Create returns null for the last case, so the hint may only be used behind this check.
        if (hint)
            hint->HintScope(nullptr, {0, 1}); // a single-target hint without a target shows nothing either
        EXPECT_TRUE(!hint || !hint->groundScope.Get());
        EXPECT_FALSE(Lit(enemy));
        EXPECT_TRUE(Live("sh_aim").empty());
    }
    // A parameter-box hint on a skill of another scope.
    SoldierSkill& sk = Skill(unit, SkillData::SCOPE_ALL);
    LogCapture log;
    // Built directly because Create would choose HintAimAll for this scope and never reach the
    // parameter-box check.
    HintArea wrong(sk, HintArea::Kind::ParamBox);
    EXPECT_TRUE(log.Contains(LogType::Error, "HintParamBox can only support ParamBox type  rather than 2"));
}

TEST_F(ScopeHintTest, EveryEnemyGetsAnAimMarkerWhileTheHintShowsAndNoneAfter)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    for (int i = 0; i < 5; ++i)
        Placed(CampType::Black, 1000, {static_cast<float>(i), 8});
    SoldierSkill& sk = Skill(unit, SkillData::SCOPE_ALL);
    auto hint = ScopeHint::Create(sk);
    // The hint for all enemies ignores the aim point, so a skill without one can pass NoPoint.
    hint->HintScope(nullptr, {SoldierSkill::NoPoint, SoldierSkill::NoPoint});
    EXPECT_EQ(Live("sh_aim").size(), 5u);
    EXPECT_EQ(level->SkillHighlight().highlighted.size(), 5u);
    hint->StopHint();
    EXPECT_TRUE(Live("sh_aim").empty());
}

TEST_F(ScopeHintTest, ASweepsLineIsAsLongAsTwoAndAHalfSecondsOfMeanSpeedAndAsWideAsTheProjectile)
{
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    Soldier& ahead = Placed(CampType::Black, 1000, {0, 29});
    Soldier& aside = Placed(CampType::Black, 1000, {2, 10});
    SoldierSkill& sk = Skill(unit, SkillData::SCOPE_FLY_COLLIDER_BOX);
    // The speeds 10 and 14 average 12, and 12 times 2.5 seconds gives the expected length of 30.
    // The enemy at z 29 is therefore just within reach.
    for (float v : {0.0f, 10.0f, 0.3f, 14.0f})
        sk.sData->flyInfo.Add(v);
    struct Case
    {
        const char* fx;
        float width;
    };
    for (const Case c : {Case{"fx_fly", 1}, Case{"fx_box", 1.5f}, Case{"fx_capsule", 0}})
    {
        SCOPED_TRACE(c.fx);
        // The width is measured from this effect while the hint is built, so the name has to be
        // set before Create.
        sk.flyFxFullName = c.fx;
        LogCapture log;
        auto hint = ScopeHint::Create(sk);
        ASSERT_NE(hint->groundScope.Get(), nullptr);
        const Vector3 scale = hint->groundScope.Get()->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.width);
        EXPECT_FLOAT_EQ(scale.z, 30);
        // The capsule is the one collider here that cannot be measured; it leaves a line of width
        // 0, which still has its full length but lights nobody.
        EXPECT_EQ(log.Contains(LogType::Error, "collider type CapsuleCollider is not supported"), c.width == 0);
        hint->HintScope(nullptr, {});
        EXPECT_EQ(Lit(ahead), c.width > 0);
        // At x 2 this unit stands at least 1.25 beside the widest line, whose edge is at 0.75.
        EXPECT_FALSE(Lit(aside));
        // HintScope only adds to the highlights, so without this the unit ahead would still be lit
        // from the box case when the capsule case expects it dark.
        level->SkillHighlight().Clear();
        hint->Recycle();
    }
}

TEST_F(ScopeHintTest, ACarriedColliderBoxTurnsWithItsUnit)
{
    Soldier& unit = Placed(CampType::Red, 1000, {1, 5});
    unit.transform().SetRotation(Quaternion::Euler(0, 180, 0)); // facing -z
    Soldier& inside = Placed(CampType::Black, 1000, {1, 0.5f});
    Soldier& behind = Placed(CampType::Black, 1000, {1, 8});
    SoldierSkill& sk = Skill(unit, SkillData::SCOPE_STATIC_COLLIDER_BOX);
    GameObject& obj = engine.CreateObject("collider");
    auto& box = obj.AddComponent<BoxCollider>();
    // Turned with the unit, the centre's z of 3 becomes -3, so the area starts at 5 - 3 = 2. With
    // a length of 4 it ends at z -2, and its width of 2 spans x 0 to 2.
    box.center = {0, 1, 3};
    box.size = {2, 1, 4};
    // The hint looks for the BoxCollider on the object that carries this component, so both must
    // sit on the same one and be in place before Create.
    sk.skillCollider = Handle<ISkillCollider>(obj.AddComponent<SkillColliderNew>());
    auto hint = ScopeHint::Create(sk);
    ASSERT_NE(hint->groundScope.Get(), nullptr);
    // A collider that is not global gets the line marker; the rectangle marker is for global ones.
    EXPECT_EQ(hint->groundScope.Get()->name, "sh_zhixian");
    hint->HintScope(nullptr, {});
    const Vector3 p = hint->groundScope.Get()->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, ScopeHint::GROUND_Y);
    EXPECT_NEAR(p.z, 2, 1e-4f);
    EXPECT_TRUE(Lit(inside)); // the rectangle runs from z 2 towards -z
    EXPECT_FALSE(Lit(behind));
}
} // namespace
} // namespace zev
