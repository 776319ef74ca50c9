#pragma once

#include "core/ref.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace zev::LocalUtils::AdditionalMath
{
/// The projectile's transform as the solvers move it: world position and rotation.
struct FlyPose
{
    Vector3 position;
    Quaternion rotation;
};

/// What a solver reads of the shooting unit, anew each frame where it matters.
class FlyShooter
{
public:
    virtual ~FlyShooter() = default;
    [[nodiscard]] virtual Vector3 ShootPivotPosition() const = 0; // the launch point, world space
    [[nodiscard]] virtual float RangeFlySpeed() const = 0;        // horizontal, units per second
    [[nodiscard]] virtual float RangeFlySpeedY() const = 0;       // vertical launch speed, units per second
};

/// Moves a projectile one frame of scaled game time at a time; arrival is the caller's to detect.
class FlySolver
{
public:
    virtual ~FlySolver() = default;
    virtual void Update(FlyPose& trans) = 0;

    /// One straight step along dir, then the projectile looks along dir.
    static void DirectFlyUpdate(Vector3 dir, float flySpeed, FlyPose& trans);

    /// Solves g so that an arc launched upward at flySpeedY reaches the target's height after covering the
    /// horizontal distance at flySpeed. With no flight time (no horizontal distance, or no positive speed)
    /// there is nothing to solve: g is 0 and the step is logged.
    static void GrvFlyInit(Vector3 startPos, Vector3 targetPos, float flySpeed, float flySpeedY, float& g);
    static void GrvFlyInit(Vector3 startPos, Vector3 targetPos, float flySpeed, float flySpeedY, float& g,
                           Vector3& dir_xz);
    /// One explicit Euler step: move with this frame's velocity, then apply gravity to vy.
    static void GrvFlyUpdate(float g, float flySpeed, Vector3 dir_xz, float& vy, FlyPose& trans);

    /// The same arc in a side view: x horizontal, y up.
    static void GryFlyInit(Vector2 startPos, Vector2 targetPos, float flySpeed, float flySpeedY, float& g);
    static void GryFlyUpdate(float g, float flySpeed, float& vy, Vector2& pos);
};

/// A straight flight whose direction is fixed at construction; the speed is the shooter's current one.
class DirectFlySolver final : public FlySolver
{
public:
    DirectFlySolver(Ref<FlyShooter> shooter, Vector3 targetPos);
    /// DirectFlyUpdate along dir; the look along it is worked out again only when dir changed.
    void Update(FlyPose& trans) override;

    Ref<FlyShooter> shooter;
    Vector3 dir;

private:
    // The look along lookDir, bit for bit the same as LookRotation's for the same dir: every frame of a flight
    // asked it of one direction.
    Vector3 lookDir;
    Quaternion look;
    bool hasLook = false;
};

/// A gravity arc whose g and direction are fixed at construction; the horizontal speed is read every frame.
class GravityFlySolver final : public FlySolver
{
public:
    GravityFlySolver(Ref<FlyShooter> shooter, Vector3 targetPos);
    void Update(FlyPose& trans) override;

    Ref<FlyShooter> shooter;
    float vy = 0;
    Vector3 dir_xz;
    float g = 0;
};
} // namespace zev::LocalUtils::AdditionalMath
