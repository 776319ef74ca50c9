/*
 * Finds the running level through its hook, giving null while the hook is empty, and reduces a
 * unit's position to ground coordinates.
 */
#include "battle/stage/battle_camera_level.h"

#include "core/hook_registry.h"
#include "engine/component.h"
#include "engine/transform.h"

#include <tuple>

namespace zev
{
BattleCameraLevel* BattleCameraLevel::Current()
{
    return BattleCameraLevelHook::current ? BattleCameraLevelHook::current() : nullptr;
}

Vector2 BattleCameraLevel::UnitPos(const Behaviour& unit) const
{
    const Vector3 p = unit.transform().position();
    return {p.x, p.z};
}

bool BattleCameraLevelHook::RegisterWithEngine()
{
    return ResetWithEngine<BattleCameraLevelHook>("BattleCameraLevelHook");
}

// Initializing this constant runs the registration, with no explicit call.
const bool BattleCameraLevelHook::resetWithEngine = RegisterWithEngine();
} // namespace zev
