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
/// The damage each of the unit's skills dealt in this battle, by skill; empty without a skill manager.
[[nodiscard]] std::vector<int64_t> GetSkillDamage(const Soldier& unit);
/// The skill preview's reload: every buff of this unit and of the opposing camp ends; a warrior with skills
/// takes its first skill's grade, its skills and its preview weapons.
void ReloadSkillForShow(Soldier& unit, const WarriorData& wd);
/// The unit's skills at the start of its fight (the frame runner's `frame::Begin` calls it last).
void BeginSkills(Soldier& unit);
} // namespace zev::skills
