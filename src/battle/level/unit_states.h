#pragma once

namespace zev
{
class Soldier;
} // namespace zev

namespace zev::frame
{
/// The frame runner, above the battle's systems: binds each of the unit's states to the system that runs it (the
/// marching states of ai/, the attack and the deaths of combat/) and starts the first, then the unit's skills; a second
/// call does nothing. A begun unit's skill tick runs from its engine's roll of woken units (life::SkillTick,
/// units/soldier_life.h), which binding seated it in, so units that no level drives tick alike.
void Begin(Soldier& unit);
} // namespace zev::frame
