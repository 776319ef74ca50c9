#pragma once

#include "engine/base/vector.h"
#include "engine/physics/collider.h"

namespace zev
{
/// An upright capsule that walks rather than falls: a collider the queries see like a capsule along y.
class CharacterController final : public Collider
{
public:
    Vector3 center;
    float height = 2;
    float radius = 0.5f;

    [[nodiscard]] detail::WorldShape WorldShape() const override;
};
} // namespace zev
