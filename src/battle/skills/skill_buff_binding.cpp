/*
 * Fills the hooks through which buffs and units call into the skill code, and moves a fleeing unit
 * by one frame. Each hook receives its unit as an argument and captures nothing, so a single
 * binding serves all units. FleeStep is reached through one of these hooks and can also be called
 * directly.
 */
#include "battle/skills/skill_buff_binding.h"

#include "battle/ai/soldier_steer.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_parts.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_hooks.h"
#include "engine/transform.h"

#include <cmath>

namespace zev
{
void FleeStep(Soldier& unit)
{
    const BattleField* level = BattleField::Current();
    unit.Play(Soldier::Ani_run, false, true);
    SoldierSteer& steer = ai::Steer(unit);
    // The heading is set before Update, so that this frame's steering already works with the way
    // back.
    steer.GoAlong(-BattleField::GetForward(unit.camp));
    steer.Update();
    const Vector3 at = unit.transform().position();
    Vector2 ground{at.x, at.z};
    const bool outOfWall = level && level->TestIfOutOfWall(ground);
    unit.MoveTo(ground);
    // A unit found outside also has its transform set to the same ground point, at height 0.
    if (outOfWall)
        unit.transform().SetPosition({ground.x, 0, ground.y});
    const Vector2 head = steer.SmoothedHead();
    // A heading of almost zero length gives no direction to look along, so the unit then keeps its
    // present rotation.
    if (std::abs(head.x) > 0.001f || std::abs(head.y) > 0.001f)
        unit.transform().SetRotation(Quaternion::LookRotation({head.x, 0, head.y}));
}

void BindSkillBuffHooks()
{
    BuffUnitHooks::addQi = [](Soldier& unit, float qi)
    {
        // A unit without a skill manager is passed over silently, here and in the next two hooks.
        if (unit.skills)
            unit.skills->AddQi(qi);
    };
    BuffUnitHooks::upSkillDamage = [](Soldier& unit, const std::string& skillName, int64_t damage)
    {
        if (unit.skills)
            unit.skills->UpSkillDamage(skillName, damage);
    };
    BuffUnitHooks::releaseTriggerSkill = [](Soldier& unit, int32_t skillId)
    {
        if (unit.skills)
            unit.skills->ReleaseTriggerSkill(skillId);
    };
    // Gives -1 for a unit that has no skill manager.
    BuffUnitHooks::getTriggerSkillIdAndPrepare = [](Soldier& unit, int32_t skillId)
    { return unit.skills ? unit.skills->GetTriggerSkillIdAndPrepare(skillId) : -1; };
    BuffUnitHooks::fleeStep = [](Soldier& unit) { FleeStep(unit); };
    UnitSkillHooks::isSkillMsg = [](const Soldier& unit, int32_t routineId)
    { return skills::IsSkillMsg(unit, routineId); };
    UnitSkillHooks::canBeInterrupted = [](const Soldier& unit) { return skills::CanBeInterrupted(unit); };
    UnitSkillHooks::roundSkillId = [](Soldier& unit) { return skills::RoundSkillId(unit); };
    UnitSkillHooks::poundSkillId = [](Soldier& unit) { return skills::PoundSkillId(unit); };
    UnitSkillHooks::accSkillHurt = [](Soldier& unit, float dHp) { skills::AccSkillHurt(unit, dHp); };
    UnitSkillHooks::accQiByDamage = [](Soldier& unit, float dHp) { skills::AccQiByDamage(unit, dHp); };
    UnitSkillHooks::accQiByEnemyDead = [](Soldier& unit) { skills::AccQiByEnemyDead(unit); };
    UnitSkillHooks::setSkillGrade = [](Soldier& unit, int32_t grade) { skills::SetSkillGrade(unit, grade); };
    UnitHitHooks::bySkill = [](Soldier& unit, const Ref<ISkill>& skill)
    {
        // A null skill, or another kind of ISkill, fails the cast and causes no hit.
        if (auto* runtime = dynamic_cast<SoldierSkill*>(skill.get()))
            skills::HitBySkill(unit, *runtime);
    };
}
} // namespace zev
