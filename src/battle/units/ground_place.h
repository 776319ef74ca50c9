#pragma once

#include "engine/base/vector.h"

namespace zev
{
/// A battle unit's place on the ground (x, z) and its one write: the unit's own functions, its systems and its
/// tests all move it through MoveTo, so whatever follows units by place sees every move. The model's transform
/// follows where the mover sets it. Main thread only.
class GroundPlace
{
public:
    [[nodiscard]] Vector2 GroundPos() const { return pos; }
    void MoveTo(Vector2 ground) { pos = ground; }

private:
    Vector2 pos;
};
} // namespace zev
