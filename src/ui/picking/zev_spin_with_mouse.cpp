/*
 * Rotates a transform by the horizontal part of each drag step, preferring target, then the
 * transform stored in Start.
 */
#include "ui/picking/zev_spin_with_mouse.h"

#include "engine/base/quaternion.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace zev
{
void ZevSpinWithMouse::Start()
{
    mTrans = Handle<Transform>(transform());
}

void ZevSpinWithMouse::OnDrag(Vector2 delta)
{
    if (ui::UiSystem* system = ui::UiSystem::Current())
        if (ui::Touch* touch = system->events().CurrentTouch())
            touch->MarkAsDrag();
    Transform* turned = target ? target.Get() : (mTrans ? mTrans.Get() : &transform());
    const float angle = -0.5f * delta.x * speed;
    // Multiplying from the left turns about the parent's up axis, even when the object is tilted.
    // At speed 1, a delta.x of 10 gives -5 degrees.
    turned->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::up()) * turned->localRotation());
}

ZEV_REGISTER_TYPE(ZevSpinWithMouse).Property("speed", &ZevSpinWithMouse::speed);
} // namespace zev
