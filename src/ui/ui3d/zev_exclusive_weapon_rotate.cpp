/*
 * Adds a small yaw step to the object's local rotation on each update while Rotate is set.
 */
#include "ui/ui3d/zev_exclusive_weapon_rotate.h"

#include "engine/base/quaternion.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevExclusiveWeaponRotate::Update()
{
    if (!Rotate)
        return;
    Transform& t = transform();
    // Scaled by frame time: at 30 degrees per second a 0.02 s frame adds 0.6 degrees.
    const float degrees = static_cast<float>(RotateSpeed) * Time::deltaTime();
    t.SetLocalRotation(t.localRotation() * Quaternion::Euler({0, degrees, 0}));
}

ZEV_REGISTER_TYPE(ZevExclusiveWeaponRotate)
    .Property("Rotate", &ZevExclusiveWeaponRotate::Rotate)
    .Property("RotateSpeed", &ZevExclusiveWeaponRotate::RotateSpeed);
} // namespace zev
