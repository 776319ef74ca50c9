#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"

namespace zev
{
class Component;
class Transform;

/// What the stage's effects and decorators read of a battle unit: its life, its ground position and its anchor
/// objects. The unit component implements it beside its engine base, so a handle to that component can be
/// turned back into this view (Of). Main thread only.
class StageUnit
{
public:
    virtual ~StageUnit() = default;

    /// Life above 0.
    [[nodiscard]] virtual bool IsAlive() const = 0;
    /// Ground position (x, z).
    [[nodiscard]] virtual Vector2 Pos() const = 0;
    /// Anchors: above the head, at the chest, at the feet (the root) and at the two hands; null when missing.
    [[nodiscard]] virtual Transform* Top() const = 0;
    [[nodiscard]] virtual Transform* Chest() const = 0;
    [[nodiscard]] virtual Transform* Foot() const = 0;
    [[nodiscard]] virtual Transform* LeftHand() const = 0;
    [[nodiscard]] virtual Transform* RightHand() const = 0;

    /// The unit behind a live component handle; null when it is gone or is no unit.
    [[nodiscard]] static StageUnit* Of(const Handle<Component>& unit);
    /// The component that carries the unit; null for none.
    [[nodiscard]] static Component* ComponentOf(StageUnit* unit);
    /// The unit is there and its life is above 0.
    [[nodiscard]] static bool Alive(const Handle<Component>& unit);
};
} // namespace zev
