#pragma once

#include "engine/base/vector.h"
#include "engine/physics/collider.h"

#include <array>
#include <cstdint>

namespace zev
{
/// An upright capsule that walks rather than falls: a collider the queries see like a capsule along y.
class CharacterController final : public Collider
{
public:
    /// What a Move touched.
    enum CollisionFlags : uint8_t
    {
        None = 0,
        Sides = 1,
    };

    detail::Marked<Vector3> center{sizesStamp, {}};
    detail::Marked<float> height{sizesStamp, 2};
    detail::Marked<float> radius{sizesStamp, 0.5f};

    [[nodiscard]] detail::WorldShape WorldShape() const override;
    /// WorldShape, read where it is kept (valid until the controller or its transform next changes): the casts read
    /// every brother's shape they meet and need no copy of it.
    [[nodiscard]] const detail::WorldShape& KeptWorldShape() const { return KeptShape().shape; }
    [[nodiscard]] float LocalReach() const override;

    /// Moves the object by motion, then pushes it out of the solid colliders it overlaps: up to four passes
    /// over them in id order, each push along the shortest way out across the ground (never up or down).
    /// Solid means enabled on an active object, not a trigger, not on this object, and on a layer that
    /// collides with this one. A disabled controller moves nothing.
    CollisionFlags Move(Vector3 motion);

    /// The box over the ground of its volume as the queries see it now (x0, z0 the least corner), for the physics
    /// index: an upright capsule reaches far up but little aside. Gives BoxesMade.
    uint32_t GroundBox(float& x0, float& z0, float& x1, float& z1) const;
    /// How many times the box GroundBox gives was worked out, as of now: while the count holds, so does the box.
    [[nodiscard]] uint32_t BoxesMade() const;

    static constexpr int32_t MaxPasses = 4;

private:
    /// The world shape, its reach and its box over the ground as last worked out, with the world pose and sizes
    /// they were made from: while those hold bit for bit, so do they. Every unit's moves read each neighbour's.
    struct Kept
    {
        // First, beside the sizes: the physics index's step asks every controller whether its box holds, which reads
        // these and the sizes' bits alone.
        bool valid = false;
        uint32_t stamp = 0; // the transform's world stamp when from was last read
        uint32_t made = 0;  // the boxes worked out, for BoxesMade
        std::array<uint32_t, 15> from{}; // the bits of position, rotation, scale, center, height, radius
        detail::WorldShape shape;
        // The shape's center from the object, and its segment's half: while only the position changes, the shape
        // is these beside the new position, as its making would give it bit for bit.
        Vector3 offset;
        Vector3 along;
        float halfLength = 0; // of the segment, which its turn points
        float reach = 0; // LocalReach in world units
        float minX = 0;
        float maxX = 0;
        float minZ = 0;
        float maxZ = 0;
    };
    [[nodiscard]] const Kept& KeptShape() const;
    /// The kept shape stands for the transform's world values and the sizes as they are now.
    [[nodiscard]] bool KeptHolds() const;
    /// KeptShape after the transform's place alone was set since it was last up to date.
    const Kept& KeptAfterMove() const;
    /// The kept shape's segment and boxes at the place (x, y, z), from its kept offset and half segment.
    void PlaceKept(float x, float y, float z) const;

    mutable Kept kept;
};
} // namespace zev
