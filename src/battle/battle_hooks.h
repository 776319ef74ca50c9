#pragma once

#include <cstdint>

namespace zev
{
/// The generals of one country-war team: the country-war screens' class-wide total, from which a battle's end
/// counts the dead.
constexpr int32_t CountryWarTeamWuJiangCount = 5;

/// Fills the hooks the battle answers for the layers below it: the unit animation component for the model
/// code, the battle camera's close, the halt of every effect, the server-run battle start and the
/// country-war team size; and registers the screen's watchers of the fight's events and its reading of taps. Called once by the
/// program's start, under its Engine; each hook finds its owner when called.
void InstallBattleHooks();
} // namespace zev
