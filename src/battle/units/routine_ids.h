#pragma once

#include <cstdint>

namespace zev
{
/// Routine ids by layer; each layer starts after the end marker of the one it derives from. Message ids share
/// this space: a command whose id is a state's routine id asks for that state.
struct RoutineId_CB
{
    static constexpr int32_t WaitFor = 1;
    static constexpr int32_t End_CB = 2;
};

struct RoutineId_AB : RoutineId_CB
{
    static constexpr int32_t End_AB = 3;
};

/// A unit's states; its skill of index i runs under Skill + i.
struct RoutineId_Soldier : RoutineId_AB
{
    static constexpr int32_t StartNormal = 4;
    static constexpr int32_t Idle = 4;
    static constexpr int32_t Attack = 5;
    static constexpr int32_t Dead = 6;
    static constexpr int32_t Crowd = 7;
    static constexpr int32_t Move = 8;
    static constexpr int32_t AutoRevive = 9;
    static constexpr int32_t FloatUp = 10;
    static constexpr int32_t EndNormal = 10;
    static constexpr int32_t Skill = 11;
};

/// A gate binds only these, with Dead at the unit's id 6.
struct RoutineId_Door : RoutineId_AB
{
    static constexpr int32_t Idle = 4;
};
} // namespace zev
