#pragma once

#include "battle/units/soldier.h"

#include <cstdint>

namespace zev::ai
{
/// The marching system's commands to a unit's states: stand ready, march down the road, be thrown up.
void Prepare(Soldier& unit);
void Forward(Soldier& unit);
void FloatUp(Soldier& unit, float floatForce, float floatForceSec, float gravity);
/// The Idle, gate idle and Move states: bodies of the unit's states, which the unit runs and outlives.
StateRoutine DoIdle(Soldier& unit, int32_t routineId, Soldier::Param param);
StateRoutine DoDoorIdle(Soldier& unit, int32_t routineId, Soldier::Param param);
StateRoutine DoMove(Soldier& unit, int32_t routineId, Soldier::Param param);
} // namespace zev::ai
