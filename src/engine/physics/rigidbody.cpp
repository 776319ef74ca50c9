/*
 * Forces, velocity changes and moves are stored as they arrive and consumed by Step, so forces
 * given between two steps add up while a later MovePosition replaces an earlier one. Each request
 * also wakes the body, because a sleeping kinematic one is outside the registry's walk.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

namespace zev
{
void Rigidbody::SetKinematic(bool value)
{
    kinematic = value;
    if (!value)
        Wake();
}

void Rigidbody::Wake()
{
    // A disabled body is not listed, so its request stays stored without entering the walk.
    if (listed && !awake)
        detail::PhysicsRegistry::Wake(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    // Forgotten by the next step on a kinematic body, which has to take part in it for that.
    Wake();
    const float m = mass > 0 ? mass : 1.0f;
    switch (mode)
    {
    case ForceMode::Force:
        pendingForce += force;
        break;
    case ForceMode::Acceleration:
        // Cancels Step's division by mass: at mass 2, acceleration 3 is stored as 6, and 6 * dt /
        // 2 adds 3 * dt.
        pendingForce += force * m;
        break;
    case ForceMode::Impulse:
        pendingVelocity += force / m;
        break;
    case ForceMode::VelocityChange:
        pendingVelocity += force;
        break;
    }
}

void Rigidbody::MovePosition(Vector3 position)
{
    movePosition = position;
    hasMove = true;
    Wake();
}

void Rigidbody::OnEnable()
{
    detail::PhysicsRegistry::Add(*this);
}

void Rigidbody::OnDisable()
{
    detail::PhysicsRegistry::Remove(*this);
}

void Rigidbody::Step(float dt, Vector3 gravity)
{
    if (hasMove)
    {
        // Taken before the kinematic return; a dynamic body then integrates onward from the new
        // position.
        hasMove = false;
        transform().SetPosition(movePosition);
    }
    if (kinematic)
    {
        // Dropped so they cannot burst out once the body turns dynamic.
        pendingForce = {};
        pendingVelocity = {};
        return;
    }
    const float m = mass > 0 ? mass : 1.0f;
    Vector3 v = velocity + pendingVelocity + pendingForce * (dt / m);
    if (useGravity)
        v += gravity * dt;
    pendingForce = {};
    pendingVelocity = {};
    // Dividing never reverses the motion for non-negative drag: drag 50 at dt 0.02 halves the
    // speed.
    v = v / (1.0f + drag * dt);
    // Frozen axes are cleared last, after gravity and forces have been added.
    if (constraints & FreezePositionX)
        v.x = 0;
    if (constraints & FreezePositionY)
        v.y = 0;
    if (constraints & FreezePositionZ)
        v.z = 0;
    velocity = v;
    Transform& t = transform();
    t.SetPosition(t.position() + v * dt);
}

ZEV_REGISTER_TYPE(Rigidbody)
    .Property("mass", &Rigidbody::mass)
    .Property("drag", &Rigidbody::drag)
    .Property("angularDrag", &Rigidbody::angularDrag)
    .Property("useGravity", &Rigidbody::useGravity)
    .Property(
        "isKinematic", [](const Rigidbody& b) { return detail::PropertyCodec<bool>::Write(b.isKinematic()); },
        [](Rigidbody& b, const Variant& v)
        {
            // An unreadable value leaves the current state unchanged.
            bool value = false;
            if (detail::PropertyCodec<bool>::Read(v, value))
                b.SetKinematic(value);
            else
                detail::WarnPropertyValue("isKinematic", v);
        })
    .Property("constraints", &Rigidbody::constraints)
    .Property("velocity", &Rigidbody::velocity);
} // namespace zev
