#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zev
{
class Behaviour;
class GameObject;
class Routine;
class RoutineHandle;
class Transform;
class TypeInfo;
class World;

namespace detail
{
struct RoutineState;
class RoutineScheduler;

enum StepBits : uint8_t
{
    StepUpdate = 1,
    StepLateUpdate = 2,
    StepFixedUpdate = 4,
};
} // namespace detail

/// Whether a component came with its template or was added while the game ran (the pools ask).
enum class ComponentOrigin : uint8_t
{
    Runtime,
    Template,
};

/// A part of a scene object; owned by its GameObject, dies with it or by Destroy.
class Component : public Object
{
public:
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Transform& transform() const;
    /// The object's name and tag.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] std::string DisplayName() const override;
    [[nodiscard]] std::string DeadName() const override;
    [[nodiscard]] ComponentOrigin origin() const { return originKind; }
    /// Its registered type, or null for a type that was never registered.
    [[nodiscard]] const TypeInfo* typeInfo() const { return type; }
    /// The registered type name, else the C++ name.
    [[nodiscard]] std::string TypeName() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

    template <class T> [[nodiscard]] bool Is(bool exact = false) const
    {
        return exact ? typeid(*this) == typeid(T) : dynamic_cast<const T*>(this) != nullptr;
    }

    // Forwarded to the object (defined in game_object.h).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    explicit Component(detail::LifeBlock* sharedLife) : Object(sharedLife) {}

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    GameObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    ComponentOrigin originKind = ComponentOrigin::Runtime;
    bool destroyed = false;
};

/// A component with an enabled flag and lifecycle steps. The engine calls, per behaviour:
///   1. Awake      once, when its object is first active in the hierarchy (disabled or not)
///   2. OnEnable   each time it becomes enabled on an active object
///   3. Start      once, at the first Start phase after its first enabling
///   4. FixedUpdate, Update, LateUpdate  every frame while enabled and active, from the frame after
///                 it was created; only to types that override them (LateUpdate only while wanted)
///   5. OnDisable  each time it stops being enabled or active (routines stop on deactivation only)
///   6. OnDestroy  once, when destroyed after having woken
class Behaviour : public Component
{
public:
    [[nodiscard]] bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    [[nodiscard]] bool isActiveAndEnabled() const { return live; }
    /// Whether the per-frame steps reach it now: started, active and enabled. A walk of a step under way reaches
    /// only those that took steps when it began and still do at their turn.
    [[nodiscard]] bool takesSteps() const { return listed; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnPause(bool paused) { (void)paused; }
    /// Whether that step in the frame the clock is at would change nothing: asked by Engine::SkipIdleFrames with
    /// no phase running. Each answers for its own step only: a subclass that adds a step is due every frame for
    /// it until it answers; one that overrides an answered step answers again.
    [[nodiscard]] virtual bool FixedUpdateIdle() const { return false; }
    [[nodiscard]] virtual bool UpdateIdle() const { return false; }
    [[nodiscard]] virtual bool LateUpdateIdle() const { return false; }

    /// Runs the body's first step now, up to its first co_await. An inactive or dying host refuses:
    /// it logs an error and returns a done handle.
    RoutineHandle StartRoutine(Routine body);
    /// A named start first stops this host's running routines of that name.
    RoutineHandle StartRoutine(std::string name, Routine body);
    /// A named start that keeps the running ones of that name.
    RoutineHandle StartRoutineAlongside(std::string name, Routine body);
    void StopRoutine(const RoutineHandle& routine);
    /// Stops every routine of that name on this host.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    /// Calls this behaviour's registered handler `method` (no argument) after `delay` seconds of scaled time
    /// (at once when not above 0), then every `rate` seconds. It is a routine named `method`: a new invoke of the
    /// name replaces the running one, and it ends with the host like any routine.
    void InvokeRepeating(std::string method, float delay, float rate);
    /// Ends the repetition of `method` (every routine of that name).
    void CancelInvoke(std::string_view method);
    [[nodiscard]] int32_t RunningRoutineCount() const { return static_cast<int32_t>(routines.size()); }

protected:
    /// A type that needs its LateUpdate only now and then signs off, and up again when it needs it: a crowd
    /// then pays nothing for it in the frames between. Signing up within the late-update walk still gets the
    /// step there, in the place it would have had.
    void WantLateUpdate(bool want);

private:
    friend class GameObject;
    friend class World;
    friend class detail::RoutineScheduler;

    bool enabledFlag = true;
    bool awoken = false;
    bool live = false; // OnEnable ran and OnDisable has not since
    bool started = false;
    bool startPending = false;
    bool listed = false; // in the per-frame step lists
    bool lateIdle = false; // signed off its LateUpdate
    uint8_t steps = 0;
    int32_t executionOrder = 0;
    uint64_t enableSeq = 0; // order of first enabling
    std::vector<detail::RoutineState*> routines;
};

/// Stands in for a component whose type a template names but no code registers.
class MissingComponent final : public Component
{
public:
    std::string typeName;
};

namespace detail
{
// Only types that override a per-frame step receive it: the step lists stay short.
template <class T> constexpr uint8_t StepMaskOf()
{
    if constexpr (!std::is_base_of_v<Behaviour, T>)
        return 0;
    else
    {
        uint8_t mask = 0;
        if constexpr (requires { &T::Update; })
        {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
                mask |= StepUpdate;
        }
        else
            mask |= StepUpdate;
        if constexpr (requires { &T::LateUpdate; })
        {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                mask |= StepLateUpdate;
        }
        else
            mask |= StepLateUpdate;
        if constexpr (requires { &T::FixedUpdate; })
        {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
                mask |= StepFixedUpdate;
        }
        else
            mask |= StepFixedUpdate;
        return mask;
    }
}
} // namespace detail
} // namespace zev
