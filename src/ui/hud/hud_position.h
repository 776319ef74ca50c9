#pragma once

#include "engine/base/vector.h"

namespace zev
{
class Camera;
class Transform;

/// Where a HUD piece over a 3D node goes: the node's world position at the given world height, seen by the
/// game camera and placed through the HUD camera, divided by the UI scale and floored, z 0. visible: the
/// game camera is orthographic or the point lies ahead of it and, with onlyInView, the viewport point lies
/// strictly inside (0, 1) on both axes. Without a node or a camera, (−10000, 0, 0) and not visible.
struct HudPosition
{
    Vector3 position;
    bool visible = false;
};

[[nodiscard]] HudPosition CalcHudPosition(const Transform* node, float height, const Camera* gameCamera,
                                          const Camera* hudCamera, bool onlyInView);
} // namespace zev
