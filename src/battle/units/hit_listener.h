#pragma once

#include "core/decorate_behaviour.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/physics/trigger_receiver.h"

#include <cstdint>
#include <unordered_map>

namespace zev
{
class Collider;
class GameObject;
class Soldier;

/// The hit volume of a unit, on its child "hitListener" on the camp's secondary body layer: turns weapons,
/// skill hit boxes and projectiles of the other camp entering it into hits on its unit, at most one per
/// attacker and attack round (weapons and boxes by the attacker's round, projectiles by the round they were
/// shot in), and reports friends that jam a marching unit to the level. Main thread only.
class HitListener final : public DecorateBehaviour, public TriggerReceiver
{
public:
    static constexpr const char* ObjectName = "hitListener";

    HitListener() : TriggerReceiver(HearsEnter) {}

    static HitListener& DecorateWithBoxCollider(Soldier& soldier, float mass, Vector3 center, Vector3 size);
    static HitListener& DecorateWithCapsuleCollider(Soldier& soldier, float mass, float height, float bodyRadius);
    static void SetBoxCollider(GameObject& obj, Vector3 center, Vector3 size);
    static void SetCapsuleCollider(GameObject& obj, float height, float bodyRadius);
    /// Tells the physics the pairs of battle layers whose touches no listener reacts to, each with a side that holds
    /// triggers alone, so that the trigger pass does not follow them.
    static void IgnoreUnheardLayers();

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    Handle<Soldier> soldier;
    std::unordered_map<int32_t, int32_t> lastHitRound;
    std::unordered_map<int32_t, int32_t> lastSkillHitRound;

private:
    static HitListener& MakeOn(Soldier& soldier, float mass);
    /// Records round under attackerId; false when that attacker already hit in this round or a later one.
    static bool FirstInRound(std::unordered_map<int32_t, int32_t>& rounds, int32_t attackerId, int32_t round);
};
} // namespace zev
