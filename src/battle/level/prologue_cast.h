#pragma once

// The units of the prologue script and what it does to them (src/battle/level/prologue_level.cpp).

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zev
{
class LevelBehaviour;
class Soldier;

namespace prologue
{
/// The units the script refers to, by the part of their name it looks for.
enum Role : std::size_t
{
    ZhaoYun,
    WeiYan,
    SoldierA,
    SoldierB,
    SoldierC,
    GuoJia,
    SiMaYi,
    DianWei,
    CaiWenJi,
    XiaHouDun,
    ZhuGeLiang,
    HuangYueYing,
    JiangWei,
    RoleCount,
};

// The unit's standard animations the script plays.
constexpr int32_t AniParry = 5;
constexpr int32_t AniPrepare = 6;
constexpr int32_t AniStand = 7;
constexpr int32_t AniDieBack = 9;

[[nodiscard]] const char* RoleName(Role role);

/// The cast; a role stays empty when the level or the player's warriors lack it.
struct Cast
{
    std::array<Handle<Soldier>, RoleCount> units;
    std::vector<Handle<Soldier>> foot;
    std::array<bool, RoleCount> missingLogged{};

    /// The role's unit, or null; the first miss of each role is logged.
    Soldier* Need(Role role);
};

/// A camp-Red unit in fight mode Positive with local intensity 3.3333333, from the first player warrior definition
/// whose name contains part; null when there is none or its model cannot be made (the caller logs the role).
Soldier* CreatePlayerUnit(LevelBehaviour& level, std::string_view part);
/// Soldiers A, B, C at list positions 0 to 2; from position 3 on, the first of the five generals' name tests that
/// matches (the first unit per general), every other unit a foot soldier.
void PickEnemies(const LevelBehaviour& level, Cast& cast);
/// The clips the script binds to the role's unit (ids above 99).
void BindClips(Soldier& unit, Role role);

/// Routines stopped and character controller off: the script alone moves it.
void Stop(Soldier& unit);
void ControllerOn(Soldier& unit, bool on);
/// The move state with a forward move; a unit whose states the battle start cleared gets them back first.
void MarchForward(Soldier& unit);
void Show(Soldier& unit, bool shown);
/// Plays the clip once (cross-fade, speed 1) and calls then when it has played; a clip the unit cannot play is
/// logged and then runs at once, so nothing waits for it forever.
void PlayOnceThen(Soldier& unit, int32_t once, std::function<void()> then);
void PlayOnceThenPlay(Soldier& unit, int32_t once, int32_t next);
/// Places the unit on the straight line from `from` to `to`, facing, over seconds of real time (no forced last
/// step); onStep runs after each placement.
Routine MoveOver(Handle<Soldier> unit, Vector2 from, Vector2 to, Vector2 facing, float seconds,
                 std::function<void()> onStep = {});
/// The same, started on the unit itself and not waited for.
void StartMoveOver(Soldier& unit, Vector2 from, Vector2 to, Vector2 facing, float seconds);
/// Out of life and reported dead (112), so the level's death handling removes it.
void Die(Soldier& unit);
} // namespace prologue
} // namespace zev
