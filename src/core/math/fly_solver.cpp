/*
 * Solves and steps projectile flights. A gravity flight is solved once for the g that brings it to
 * the target's height on arrival, then advanced each frame by the current time source's delta; a
 * straight flight needs just a direction. The static functions leave vy, g and the pose with the
 * caller, and the two solver classes keep that state between frames and pass it to the same steps.
 * Both classes do nothing without a shooter.
 */
#include "core/math/fly_solver.h"

#include "core/anim/time_source.h"
#include "engine/base/log.h"
#include "engine/base/same_bits.h"

#include <cmath>
#include <string>
#include <utility>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
/// g from Δy = flySpeedY·t + g·t²/2, or 0 when the flight takes no (or no finite) time.
float SolveGravity(float horizontal, float vertical, float flySpeed, float flySpeedY)
{
    const float t = horizontal / flySpeed;
    // Written as a negated comparison so that NaN, from 0 / 0, is caught too; a positive distance
    // at zero speed gives infinity and fails the second test.
    if (!(t > 0.0f) || !std::isfinite(t))
    {
        LogWarning("FlySolver: no flight time (horizontal distance " + std::to_string(horizontal) + ", speed " +
                   std::to_string(flySpeed) + "), flying without gravity");
        return 0.0f;
    }
    // The launch equation solved for g. With distance 10, speed 10, launch speed 5 and a target at
    // equal height, t = 1 and g = (0 - 5) * 2 / 1 = -10.
    return (vertical - t * flySpeedY) * 2.0f / (t * t);
}

// Splits the way to the target into a signed height and a flat vector: a delta of (3, 8, 4) gives
// vertical 8 and horizontal (3, 0, 4), whose length is 5.
void SplitDelta(Vector3 startPos, Vector3 targetPos, float& vertical, Vector3& horizontal)
{
    const Vector3 delta = targetPos - startPos;
    const Vector3 up = Vector3::up();
    vertical = Vector3::Dot(delta, up);
    horizontal = delta - up * vertical;
}
} // namespace

namespace
{
void DirectStep(Vector3 dir, float flySpeed, FlyPose& trans)
{
    trans.position = trans.position + dir * flySpeed * CurrentTimeSource().deltaTime();
}
} // namespace

void FlySolver::DirectFlyUpdate(Vector3 dir, float flySpeed, FlyPose& trans)
{
    DirectStep(dir, flySpeed, trans);
    trans.rotation = Quaternion::LookRotation(dir);
}

void FlySolver::GrvFlyInit(Vector3 startPos, Vector3 targetPos, float flySpeed, float flySpeedY, float& g)
{
    Vector3 dir_xz;
    GrvFlyInit(startPos, targetPos, flySpeed, flySpeedY, g, dir_xz);
}

void FlySolver::GrvFlyInit(Vector3 startPos, Vector3 targetPos, float flySpeed, float flySpeedY, float& g,
                           Vector3& dir_xz)
{
    float vertical = 0;
    Vector3 horizontal;
    SplitDelta(startPos, targetPos, vertical, horizontal);
    g = SolveGravity(horizontal.magnitude(), vertical, flySpeed, flySpeedY);
    dir_xz = horizontal.normalized();
}

void FlySolver::GrvFlyUpdate(float g, float flySpeed, Vector3 dir_xz, float& vy, FlyPose& trans)
{
    const float dt = CurrentTimeSource().deltaTime();
    const Vector3 v = Vector3(0, vy, 0) + dir_xz * flySpeed;
    // Uses vy before gravity changes it below, so the projectile faces the way it moves in this
    // very step.
    trans.rotation = Quaternion::LookRotation(v, Vector3::up());
    trans.position = trans.position + v * dt;
    vy = vy + g * dt;
}

void FlySolver::GryFlyInit(Vector2 startPos, Vector2 targetPos, float flySpeed, float flySpeedY, float& g)
{
    // The absolute distance keeps the flight time positive for a target at a smaller x.
    g = SolveGravity(std::fabs(targetPos.x - startPos.x), targetPos.y - startPos.y, flySpeed, flySpeedY);
}

void FlySolver::GryFlyUpdate(float g, float flySpeed, float& vy, Vector2& pos)
{
    const float dt = CurrentTimeSource().deltaTime();
    pos = pos + Vector2(flySpeed, vy) * dt;
    vy = vy + dt * g;
}

DirectFlySolver::DirectFlySolver(Ref<FlyShooter> s, Vector3 targetPos) : shooter(std::move(s))
{
    // Reads the member, as s has been moved from. The pivot is sampled here once, so later
    // movement of the shooter does not bend the flight.
    if (shooter)
        dir = (targetPos - shooter->ShootPivotPosition()).normalized();
}

void DirectFlySolver::Update(FlyPose& trans)
{
    if (!shooter)
        return;
    DirectStep(dir, shooter->RangeFlySpeed(), trans);
    // hasLook forces the first computation, as dir could equal the initial lookDir. After that a
    // change to the public dir member is noticed by its bits.
    if (!hasLook || !SameBits(dir, lookDir))
    {
        look = Quaternion::LookRotation(dir);
        lookDir = dir;
        hasLook = true;
    }
    // Written every frame, even when the look is reused, because the pose belongs to the caller
    // and may differ from call to call.
    trans.rotation = look;
}

GravityFlySolver::GravityFlySolver(Ref<FlyShooter> s, Vector3 targetPos) : shooter(std::move(s))
{
    if (!shooter)
        return;
    // Must be set before GrvFlyInit, which takes vy as the launch speed to solve g with.
    vy = shooter->RangeFlySpeedY();
    GrvFlyInit(shooter->ShootPivotPosition(), targetPos, shooter->RangeFlySpeed(), vy, g, dir_xz);
}

void GravityFlySolver::Update(FlyPose& trans)
{
    if (!shooter)
        return;
    GrvFlyUpdate(g, shooter->RangeFlySpeed(), dir_xz, vy, trans);
}
} // namespace zev::LocalUtils::AdditionalMath
