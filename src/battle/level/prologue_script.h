#pragma once

// The prologue script's working state and its shared steps (src/battle/level/prologue_level.cpp, the phases up to
// the tap's aftermath in prologue_opening.cpp).

#include "battle/level/prologue_cast.h"
#include "engine/base/vector.h"
#include "engine/routine.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace zev
{
class LevelBehaviour;
class Soldier;

namespace prologue
{
constexpr Vector2 Ahead{0, 1};
constexpr Vector2 Back{0, -1};
constexpr float ScriptVision = 0.1f;

/// The script's working state; it lives as long as the script, and clip callbacks hold it weakly.
struct Prologue
{
    explicit Prologue(LevelBehaviour& level_) : level(level_) {}

    LevelBehaviour& level;
    Cast cast;
    std::set<int32_t> ran; ///< the phases whose block has run
    int32_t finalClips = 0;
};
using Shared = std::shared_ptr<Prologue>;

struct Placement
{
    Role role;
    Vector2 at;
};

struct Move
{
    Role role;
    Vector2 from;
    Vector2 to;
};

/// Appends the unit to the player units unless it is listed already.
void AddPlayer(LevelBehaviour& level, Soldier& unit);
void Place(Cast& cast, const std::vector<Placement>& placements, Vector2 facing);
void Shake(float strength, float seconds);
void EffectAt(const char* name, Vector3 at);
/// The role's unit made from the player's warriors; null, logged once, when it cannot be made.
Soldier* Create(Prologue& p, Role role, const char* part);
/// Several units moved together over one span of real time; the script waits for the move.
Routine MoveTogether(Shared p, std::vector<Move> moves, Vector2 facing, float seconds);

// The opening, phases 0 to 8.
void PhaseZero(Prologue& p);
void PhaseOne(Prologue& p);
Routine PhaseTwo(Shared p);
void PhaseFour(Prologue& p);
Routine PhaseFive(Shared p);
Routine PhaseSeven(Shared p);
Routine PhaseEight(Shared p);
} // namespace prologue
} // namespace zev
