#pragma once

#include "battle/units/soldier.h"

#include <array>
#include <cstdint>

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
/// A unit's last casts that hit, each with the controller that stopped it as it stood then: a cast with the same ends,
/// radius, way, reach and layer, while that controller keeps its world pose (its transform's stamp), its sizes and
/// layer and stays solid, is stopped by it again, so the answer needs no sweep. Kept by a state whose unit casts the
/// same ways frame after frame.
struct KeptCasts
{
    /// A cast's inputs by their bits: the start, the capsule's height and radius, the way, the reach, the layer.
    using Cast = std::array<uint32_t, 9>;
    struct Hit
    {
        Cast cast{};
        Handle<Collider> by;
        uint32_t stamp = 0; // of its transform
        std::array<uint32_t, 5> sizes{}; // center, height, radius
        int32_t layer = -1;
    };
    std::array<Hit, 4> hits;
    uint32_t next = 0;
};
/// As IsObstacled, answered from kept where one of its casts is sure to hit again.
[[nodiscard]] bool IsObstacled(const Soldier& unit, Vector2 dir, float dist, KeptCasts& kept);
/// As HasBrotherBetween, its cast answered from kept where it can.
[[nodiscard]] bool HasBrotherBetween(const Soldier& unit, const Soldier& target, KeptCasts& kept);
bool Linecast(const Soldier& unit, Vector2 start, Vector2 end, Vector2& hitPoint, Vector2& hitCenter);
[[nodiscard]] Vector2 GetTurnDirOf(const Soldier& unit, Vector2 targetDir, bool& isRight);
[[nodiscard]] Vector2 TrackTurnDirOf(Vector2 targetDir, bool right);
void AjustGo(Soldier& unit);
Vector2 AjustMove(Soldier& unit);
void GetPlayerPosition(const Soldier& unit, Soldier*& lastMelee, Soldier*& headMelee, Soldier*& headRange);
void Seek(Soldier& unit, Soldier& target);
void Taunt(Soldier& unit, float radius);
} // namespace zev::ai
