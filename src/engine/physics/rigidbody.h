#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>

namespace zev
{
namespace detail
{
class PhysicsRegistry;
}

enum class ForceMode : uint8_t
{
    Force,          ///< mass · distance / s², over the next fixed step
    Acceleration,   ///< distance / s², over the next fixed step, whatever the mass
    Impulse,        ///< mass · distance / s, at once
    VelocityChange, ///< distance / s, at once, whatever the mass
};

/// Axes a body may not move or turn along; bits, combined with |.
enum RigidbodyConstraints : int32_t
{
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

/// A body the physics step moves. Each fixed step, after FixedUpdate, a dynamic body (not kinematic)
/// takes gravity and the forces added since the last step into its velocity, is slowed by its drag,
/// v ← v / (1 + drag·dt), and moves by v·dt; frozen axes keep velocity 0 there. A position given to
/// MovePosition is taken at the next step by kinematic and dynamic bodies alike. Rotation is not simulated. A kinematic
/// body with nothing to take is left out of the step.
class Rigidbody final : public Behaviour
{
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    int32_t constraints = RigidbodyConstraintsNone;
    Vector3 velocity;

    [[nodiscard]] bool isKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Moves the body to the world position at the next physics step.
    void MovePosition(Vector3 position);
    /// Whether a MovePosition waits for the next step.
    [[nodiscard]] bool HasPendingMove() const { return hasMove; }

    void OnEnable() override;
    void OnDisable() override;

    /// One physics step of dt seconds (the engine calls it; tests may too).
    void Integrate(float dt, Vector3 gravity)
    {
        if (kinematic && !hasMove)
        {
            pendingForce = {};
            pendingVelocity = {};
            return;
        }
        Step(dt, gravity);
    }

private:
    friend class detail::PhysicsRegistry;

    /// After its step: whether the next has nothing to do for it (kinematic, no move waiting; the step forgot the
    /// forces), until a force, a move or turning dynamic wakes it.
    [[nodiscard]] bool Asleep() const { return kinematic && !hasMove; }

    void Step(float dt, Vector3 gravity);
    /// Into the step's walk, while enabled.
    void Wake();

    Vector3 pendingForce;    // mass · distance / s², for the next step
    Vector3 pendingVelocity; // distance / s, added at the next step
    Vector3 movePosition;
    bool hasMove = false;
    bool kinematic = false;
    bool listed = false; // enabled, among the physics' bodies
    bool awake = false;  // in the step's walk
};
} // namespace zev
