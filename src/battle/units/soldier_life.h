#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Engine;
}

namespace zev::life
{
// The unit's lifecycle: a pooled unit revives, is placed and sized, and clears or hands back its state.

/// Waking, by whoever adds the unit to its model, at once (binding does): the skill tick's timer, the skill manager,
/// the buff set, and a seat at the end of its engine's roll of woken units. The roll's order is the order in which the
/// engine first enabled the units, since each unit is enabled as it is added; a second call seats nobody again.
void Wake(Soldier& unit);
/// The skill tick: every Soldier::SkillTickSeconds of a started, living unit, the skill manager's frame, then the
/// model root back on the ground. The roll runs it over its units right after the update walk (the frame hooks of
/// its phase), each unit that took steps when the walk began and still does at its turn, in roll order: the units
/// the engine's own walk would have updated, in its order.
void SkillTick(Soldier& unit);
/// The units of the engine's roll, in roll order, none given up.
[[nodiscard]] std::vector<Soldier*> RollOf(Engine& engine);
/// A pooled unit's next life: a new id, fresh fight data and skills, its volumes on again.
void Revive(Soldier& unit, const WarriorData& wd);
/// On the ground at (posX, posY), facing and moving along motionDir; scene models stay where the scene has them.
void Place(Soldier& unit, float posX, float posY, Vector2 motionDir);
/// The model's scale; body, height (and with withAtkRange the reach) follow it, but a door's.
void ReScale(Soldier& unit, Vector3 scale, bool withAtkRange);
void Resize(Soldier& unit, float newHeight, float newRadius, float newAtkRange);
/// Out of the fight: volumes off, marching and attack states stopped, the skill slow released when it is this unit's.
void ClearState(Soldier& unit);
void RecycleState(Soldier& unit, bool stopAll);
/// Cleared and, with an object cache, its model handed back unbound.
void Recycle(Soldier& unit);
/// One more round of attacks or skills; with accQi the skills' energy of a round.
void IncRound(Soldier& unit, bool accQi);
/// The payload of message 115: [unit, kind of hit, amount].
[[nodiscard]] Variant DecreaseBloodPayload(Soldier& unit, Soldier::HitDamType type, int32_t amount);
} // namespace zev::life
