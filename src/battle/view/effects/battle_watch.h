#pragma once

namespace zev
{
struct UnitDied;
struct UnitHit;

/// Registers the screen's watchers of the battle: what a player sees and hears of each event the fight emits.
/// Called once by the program's composition; `zev simulate` and the rules' tests fight unwatched.
void WatchBattles();

/// The hit effect, the flinch's voice line and the striker's hit sound of one strike.
void ShowHit(const UnitHit& hit);

/// The fallen unit's voice line stops and its death cry plays.
void ShowDeath(const UnitDied& death);
} // namespace zev
