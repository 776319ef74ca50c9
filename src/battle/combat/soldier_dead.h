#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <memory>

namespace zev::combat
{
/// The Dead state: plays the death, sends 112, sinks and sends 113 (gates stay). A body of the unit's states.
StateRoutine DoDead(Soldier& unit, int32_t routineId, Soldier::Param param);
/// The AutoRevive state: keeps the fox companion beside its summoner while its life refills.
StateRoutine DoAutoRevive(Soldier& unit, int32_t routineId, Soldier::Param param);
/// The fox companion's life refill in one-second steps while its summoner lives; clears reviving at its end.
Routine OnReviveHp(Soldier& unit, Handle<Soldier> owner, std::shared_ptr<bool> reviving);
/// The end of a battle: a living winner waits for its skill when asked, stops its states, then plays its
/// victory; a living loser stops everything and stands ready.
void Win(Soldier& unit, bool dub, bool waitSkillToFinish);
Routine DoWin(Soldier& unit, bool dub, bool waitSkillToFinish);
void Lose(Soldier& unit);
} // namespace zev::combat
