#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Collider;

namespace detail
{
/// The trigger pass, run after each physics step. A pair of colliders qualifies when both are enabled on
/// active objects, their layers collide, at least one is a trigger and at least one side has a rigid body
/// (kinematic counts) or is a character controller. Enter fires when a qualifying pair overlaps now and
/// did not at the last pass, Stay while it goes on, Exit when the overlap ends; a pair ended by disabling,
/// deactivation or destruction is dropped without an Exit. Pairs go by (lower id, higher id), the lower
/// side first. Each collider's shape is taken once per pass and only boxes that meet along the widest axis are
/// compared; a collider's receivers are taken when the pass first sends to it, so one added by a callback
/// hears from the next pass on.
class TriggerPass final
{
public:
    void Run(const std::vector<Collider*>& colliders);
    [[nodiscard]] size_t PairCount() const { return pairs.size(); }

private:
    struct Pair
    {
        int32_t lowId;
        int32_t highId;
        Handle<Collider> low;
        Handle<Collider> high;
    };
    std::vector<Pair> pairs; // by (lowId, highId)
};
} // namespace detail
} // namespace zev
