#pragma once

#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
class CrowdIndex;

/// A battle unit's place on the ground (x, z) and its one write: the unit's own functions, its systems and its
/// tests all move it through MoveTo, so whatever follows units by place sees every move (the camp's CrowdIndex
/// links itself here). The model's transform follows where the mover sets it. Main thread only.
class GroundPlace
{
public:
    [[nodiscard]] Vector2 GroundPos() const { return pos; }
    void MoveTo(Vector2 ground);
    /// A body radius the unit now has: the camp's index keeps its bound of bodies above every one of them.
    void BodyIs(float radius);

private:
    friend class CrowdIndex;
    Vector2 pos;
    CrowdIndex* crowd = nullptr; // the index listing this unit, which unlinks it when it forgets it
    int32_t crowdSlot = -1;
};
} // namespace zev
