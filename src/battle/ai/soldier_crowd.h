#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <functional>

namespace zev::ai
{
/// The Crowd and FloatUp states: bodies of the unit's states, which the unit runs and outlives.
StateRoutine DoCrowd(Soldier& unit, int32_t routineId, Soldier::Param param);
StateRoutine DoFloatUp(Soldier& unit, int32_t routineId, Soldier::Param param);
/// The displacement routines, which the unit runs (StartCoroutine) and outlives.
Routine DoPushback(Soldier& unit, Vector2 dir, float dist, float duringTime, bool useCC);
Routine DoBlowAway(Soldier& unit, Vector2 forceDir, float height, float upDist, float downDist, float upTime,
                   float fallTime, int32_t upTween, int32_t downTween, int32_t upTweenXZ, int32_t downTweenXZ);
Routine DoForce(Soldier& unit, Vector3 forceDir, float force, float duringTime, std::function<bool()> canRun);
} // namespace zev::ai
