#pragma once

#include "battle/units/soldier.h"

namespace zev::ai
{
/// The unit's steering, made on first use (it reads the camp's forward direction).
[[nodiscard]] SoldierSteer& Steer(Soldier& unit);
/// Moves the character controller by the velocity over the frame time.
void Move(Soldier& unit);
[[nodiscard]] Vector2 SmoothedHead(Soldier& unit);

[[nodiscard]] Soldier* SearchEnemy(Soldier& unit);
[[nodiscard]] Soldier* InRangeEnemy(Soldier& unit);
[[nodiscard]] bool CanLock(const Soldier* target);
[[nodiscard]] bool IsInAtkRange(Soldier& unit, Soldier& target);
/// Whether IsInAtkRange would answer false without changing anything: the target has no range box, or a round
/// one out of the unit's reach and its steering made.
[[nodiscard]] bool SurelyOutOfAtkRange(const Soldier& unit, const Soldier& target);
[[nodiscard]] bool CanRevenge(const Soldier& unit, const Soldier* enemy);
[[nodiscard]] bool HasBrotherBetween(const Soldier& unit, const Soldier& target);
/// Whether a camp-mate's body blocks the way dir over dist; the unit's way blockers are tried first.
[[nodiscard]] bool IsObstacled(const Soldier& unit, Vector2 dir, float dist);
bool Linecast(const Soldier& unit, Vector2 start, Vector2 end, Vector2& hitPoint, Vector2& hitCenter);
[[nodiscard]] Vector2 GetTurnDirOf(const Soldier& unit, Vector2 targetDir, bool& isRight);
[[nodiscard]] Vector2 TrackTurnDirOf(Vector2 targetDir, bool right);
void AjustGo(Soldier& unit);
Vector2 AjustMove(Soldier& unit);
void GetPlayerPosition(const Soldier& unit, Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange);
void Seek(Soldier& unit, Soldier& target);
void Taunt(Soldier& unit, float radius);
} // namespace zev::ai
