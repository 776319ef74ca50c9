#pragma once

#include "battle/units/soldier.h"
#include "battle/units/state_routine.h"

#include <cstdint>
#include <optional>

namespace zev::ai
{
/// The message handed to a state as its parameters: the move state first, the target second (or none).
[[nodiscard]] CoroutineBehaviour::Param MoveParam(Soldier::MoveState state, Soldier* target = nullptr);
[[nodiscard]] CoroutineBehaviour::Param TargetParam(Soldier* target);
/// The unit of a parameter array's slot; null when it holds none.
[[nodiscard]] Soldier* UnitAt(const CoroutineBehaviour::Param& param, std::size_t index);
[[nodiscard]] Soldier::MoveState MoveStateAt(const CoroutineBehaviour::Param& param);
/// Plays a looping clip; a fresh start begins at a point drawn from the battle's own generator.
void PlayRandomStart(Soldier& unit, int32_t aniId);
/// The state a unit without a target falls back to: Passive and PVZ defend, Alarm idles, Positive marches.
[[nodiscard]] bool IsDefender(const Soldier& unit);
[[nodiscard]] float FrameTime();
/// No fight data or no life left: the state hands over to Dead.
[[nodiscard]] inline bool NoLife(const Soldier& unit)
{
    return unit.Hp() <= 0;
}
void HandOverToDead(Soldier& unit);
/// A unit without life hands over to Dead (true: the state ends). Every state's frame asks, so the ask is inline.
[[nodiscard]] inline bool HandOverIfDead(Soldier& unit)
{
    if (!NoLife(unit))
        return false;
    HandOverToDead(unit);
    return true;
}

/// What a standing or walking state's waiting messages asked for.
struct TakenMessages
{
    std::optional<StateYield> child; // a float-up or skill now running as a child: yield it
    bool moved = false;              // a move handed the unit over to Move: the state ends
};
/// Reads the state's messages in order until a float-up or skill (run at once as a child) or a move (run next);
/// the others are dropped.
[[nodiscard]] TakenMessages TakeMoveOrChildMessages(Soldier& unit, int32_t routineId);
} // namespace zev::ai
