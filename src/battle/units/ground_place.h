#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class CrowdIndex;
class Transform;

/// A battle unit's place: on the ground (x, z), which the camp's CrowdIndex follows (it links itself here), and its
/// model root (the body the physics and the view see). Every write of either goes through Move, whose forms are the
/// ones below: the unit's own functions, its systems and its tests all move it there, so whatever follows units by
/// place sees every move. A character controller's move (the physics' own) is taken to the ground by the mover's
/// sync, MoveTo(ground). Main thread only.
class GroundPlace
{
public:
    GroundPlace(const GroundPlace&) = delete;
    GroundPlace& operator=(const GroundPlace&) = delete;
    GroundPlace(GroundPlace&&) = delete;
    GroundPlace& operator=(GroundPlace&&) = delete;

    [[nodiscard]] Vector2 GroundPos() const { return pos; }
    /// The place on the ground alone: a sync after the body moved, or a move the body follows later.
    void MoveTo(Vector2 ground) { Move(&ground, nullptr); }
    /// The place on the ground and the model root at body.
    void MoveTo(Vector2 ground, Vector3 body) { Move(&ground, &body); }
    /// The model root alone: a height, a sink, or a step that the next sync takes to the ground.
    void MoveBody(Vector3 body) { Move(nullptr, &body); }
    /// A body radius the unit now has: the camp's index keeps its bound of bodies above every one of them.
    void BodyIs(float radius);

protected:
    GroundPlace() = default;
    ~GroundPlace() = default;
    /// The model root that Move places.
    [[nodiscard]] virtual Transform& PlacedBody() = 0;

private:
    friend class CrowdIndex;
    /// The one write of a unit's place, the ground first; a null part stays where it is.
    void Move(const Vector2* ground, const Vector3* body);

    Vector2 pos;
    CrowdIndex* crowd = nullptr; // the index listing this unit, which unlinks it when it forgets it
    int32_t crowdSlot = -1;
};
} // namespace zev
