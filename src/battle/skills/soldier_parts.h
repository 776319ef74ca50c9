#pragma once

#include <cstdint>
#include <vector>

namespace zev
{
class Soldier;
struct WarriorData;
} // namespace zev

namespace zev::skills
{
/// Fills UnitLifeHooks and UnitSkillHooks::accQiByRound: the unit's skill manager and buff set made, reloaded,
/// cleared and ticked. The level calls it as it wakes; so does a fixture that binds units without a level.
void BindUnitLifeHooks();
/// The damage each of the unit's skills dealt in this battle, by skill; empty without a skill manager.
[[nodiscard]] std::vector<int64_t> GetSkillDamage(const Soldier& unit);
/// The skill preview's reload: every buff of this unit and of the opposing camp ends; a warrior with skills
/// takes its first skill's grade, its skills and its preview weapons.
void ReloadSkillForShow(Soldier& unit, const WarriorData& wd);
/// The unit's skills at the start of its fight (the frame runner's `frame::Begin` calls it last).
void BeginSkills(Soldier& unit);

// What the systems below the skills ask of them, through UnitSkillHooks (units/unit_hooks.h), which these fill; a
// unit without a skill manager answers false, -1 or nothing.
[[nodiscard]] bool IsSkillMsg(const Soldier& unit, int32_t routineId);
/// The running skills may be broken off and the unit is not invincible.
[[nodiscard]] bool CanBeInterrupted(const Soldier& unit);
[[nodiscard]] int32_t RoundSkillId(Soldier& unit);
[[nodiscard]] int32_t PoundSkillId(Soldier& unit);
void AccSkillHurt(Soldier& unit, float dHp);
void AccQiByDamage(Soldier& unit, float dHp);
void AccQiByEnemyDead(Soldier& unit);
void SetSkillGrade(Soldier& unit, int32_t value);
} // namespace zev::skills
