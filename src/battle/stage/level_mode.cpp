/*
 * Maps battle modes to their names and picks out those treated like PVP.
 */
#include "battle/stage/level_mode.h"

#include <array>

namespace zev
{
namespace
{
// Indexed by the enumerator's value, so the order must follow LevelMode: entry 4 is PVE_SHOWSKILL.
constexpr std::array<std::string_view, LevelModeCount> Names = {
    "None",         "PVE",           "PVP",
    "PVE_ART",      "PVE_SHOWSKILL", "PVE_ALLWAYSATTACK",
    "PVE_PROLOGUE", "PVE_LIEZHUAN",  "PVE_WORLDBOSS",
    "PVP_TONGTIAN", "PVE_DEF",       "PVE_SIEGE",
    "PVE_HEROS",    "PVE_GUOGUAN",   "PVE_LIMIT_WORLDBOSS",
};
} // namespace

std::string_view LevelModeName(LevelMode mode)
{
    const auto i = static_cast<int32_t>(mode);
    // The upper bound is exclusive: 14 gives the last name, 15 and negatives an empty view.
    return i >= 0 && i < LevelModeCount ? Names[static_cast<size_t>(i)] : std::string_view();
}

bool IsPVPLikeMode(LevelMode mode)
{
    switch (mode)
    {
    case LevelMode::PVP:
    case LevelMode::PVE_SHOWSKILL:
    case LevelMode::PVE_LIEZHUAN:
    case LevelMode::PVP_TONGTIAN:
    case LevelMode::PVE_HEROS:
        return true;
    default:
        return false;
    }
}
} // namespace zev
