#pragma once

#include "core/hook_registry.h"
#include "engine/base/vector.h"

#include <functional>

namespace zev
{
class Component;
class GameObject;

/// What the floating texts and name bars need of the battle, filled by the battle layer: the unit on a
/// target object and where units and the battle camera are. Unfilled, no object is a unit and the camera
/// stands at the origin. Main thread only.
class HudDelegate final
{
public:
    /// The battle unit component on the object, or null.
    inline static Hook<Component*(GameObject& target)> findSoldier;
    /// A unit's ground position (x and y).
    inline static Hook<Vector3(Component& soldier)> soldierPos;
    inline static Hook<Vector3()> battleCameraPos;

    static void Clear();
    static auto Members() { return ZEV_HOOKS(findSoldier, soldierPos, battleCameraPos); }

private:
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
