#pragma once

#include "core/text.h"

namespace zev
{
class Soldier;
} // namespace zev

namespace zev::skills
{
/// The skill system's answers about a unit's main skill; a unit without one answers 0, false or none.
[[nodiscard]] float RageVal(const Soldier& unit);
[[nodiscard]] Text MainSkillName(const Soldier& unit);
[[nodiscard]] bool IsMainSkillReady(const Soldier& unit);
[[nodiscard]] bool IsMainSkillRunning(const Soldier& unit);
[[nodiscard]] float MainSkillReadyRate(const Soldier& unit);
[[nodiscard]] bool CanInterruptEnemyMainSkillRightNow(const Soldier& unit);
void LoseHeart(Soldier& unit);
void SetMainQ(Soldier& unit, float q);
void TryReleaseMainSkill(Soldier& unit);
} // namespace zev::skills
