#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zev
{
/// The battle mode of a level (the level's `Mode`); tables name the modes by these exact names.
enum class LevelMode : int32_t
{
    None = 0,
    PVE = 1,
    PVP = 2,
    PVE_ART = 3,
    PVE_SHOWSKILL = 4,
    PVE_ALLWAYSATTACK = 5,
    PVE_PROLOGUE = 6,
    PVE_LIEZHUAN = 7,
    PVE_WORLDBOSS = 8,
    PVP_TONGTIAN = 9,
    PVE_DEF = 10,
    PVE_SIEGE = 11,
    PVE_HEROS = 12,
    PVE_GUOGUAN = 13,
    PVE_LIMIT_WORLDBOSS = 14,
};
constexpr int32_t LevelModeCount = 15;

/// The side of a unit: red is the player's.
enum class CampType : int32_t
{
    Red = 0,
    Black = 1,
};

/// The enumerator's name ("PVE_SHOWSKILL"); empty outside the enumeration.
[[nodiscard]] std::string_view LevelModeName(LevelMode mode);
/// Modes 2, 4, 7, 9 and 12, which are fought and filmed like PVP.
[[nodiscard]] bool IsPVPLikeMode(LevelMode mode);
} // namespace zev
