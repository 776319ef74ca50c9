#pragma once

#include "core/text.h"
#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class WuJiangStateSource;
struct CountryWarFormation;

// Readings of a war team that need the facade's caches and the situation state.

/// `CountryWarFormation::FormationFight`: the fight of every general the cache holds (others add nothing),
/// times the strategist-skill coefficient of the formation, truncated.
[[nodiscard]] int32_t FormationFight(const CountryWarFormation& team, const WuJiangStateSource& source);
[[nodiscard]] int32_t FormationFight(const CountryWarFormation& team);

/// `CountryWarFormation::FormationCaptainName`: the first general's name, or the player's own head picture
/// for a team without generals.
[[nodiscard]] Text FormationCaptainName(const CountryWarFormation& team, const WuJiangStateSource& source);
[[nodiscard]] Text FormationCaptainName(const CountryWarFormation& team);

/// `CountryWarFormation::InStartCity`: the team stands in its own country's start city; false while no
/// situation reply has named the player's country.
[[nodiscard]] bool InStartCity(const CountryWarFormation& team);

/// The lead general of the player's main formation; empty without one.
[[nodiscard]] Text MainBossId();

/// One drawing of a march, as the map computes it.
struct CountryWarTeamMoveInfo
{
    Vector3 m_CurrentPos;
    Vector3 m_TargetPos;
    float m_DurationTime = 0;
    bool m_Reverse = false; // toward smaller x
};
} // namespace zev
