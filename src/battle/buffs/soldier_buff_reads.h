#pragma once

namespace zev
{
class Soldier;
} // namespace zev

namespace zev::buffs
{
/// The buffs system's questions of a unit's control state: what its buffs and its hit reaction allow. A unit
/// without buffs answers by its hit reaction alone.
[[nodiscard]] bool IsStunned(const Soldier& unit);
[[nodiscard]] bool CanNotMove(const Soldier& unit);
[[nodiscard]] bool IsSilenced(const Soldier& unit);
/// Neither hidden nor a beast companion.
[[nodiscard]] bool CanBeLocked(const Soldier& unit);
/// Whether a normal hit may play the hurt clip: the level's mode allows it, the unit neither attacks, reels nor is
/// stunned, and its skills may be broken off.
[[nodiscard]] bool CanPlayNormalHitAni(const Soldier& unit);
/// Ends every buff record of the unit.
void Terminate(Soldier& unit);
} // namespace zev::buffs
