#pragma once

#include "battle/units/soldier.h"

#include <cstdint>

namespace zev::clips
{
// The attack combo's clips: each call takes the next attack of the combo and wraps after the last.

/// The uniform draw (0 to 1) that picks a clip of a state of several: the battle's seeded generator, since which
/// swing a unit makes decides its timing; without a seeded battle, the engine's global one.
[[nodiscard]] float Draw();
/// The clip of the next ranged attack.
int32_t GetRangeAttackAniId(Soldier& unit);
/// The clip of the next melee attack in aniId; true when the combo wrapped to its first attack.
bool GetMeleeAttackAni(Soldier& unit, int32_t& aniId);
} // namespace zev::clips
