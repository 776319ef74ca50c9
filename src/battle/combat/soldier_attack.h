#pragma once

#include "battle/units/soldier.h"

#include <cstdint>

namespace zev::combat
{
/// The Attack state: strikes the unit's target at its attack interval. The unit owns the body's run, which ends
/// before the unit does.
StateRoutine DoAttack(Soldier& unit, int32_t routineId, Soldier::Param param);
/// One swing of the combo: the clip with its hit window, the weapons on inside it.
void DoMeleeAttack(Soldier& unit, Soldier& enemy, int32_t aniId);
/// One shot: the clip, and at its animation time flyStart the projectile toward the enemy's chest.
void DoRangeAttack(Soldier& unit, Soldier& enemy, int32_t aniId, float flyStart);
/// Flies the clip's effect from the shooting pivot toward targetPos as a hit source of the current round, for
/// at most Soldier::FLY_LIFE_SEC; a routine of the unit.
Routine DoFlyTo(Soldier& unit, int32_t aniId, Vector3 targetPos);
} // namespace zev::combat
