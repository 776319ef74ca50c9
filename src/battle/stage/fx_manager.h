#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class ParticleSystem;
class Routine;
class Transform;

/// The one service that shows effects in the 3D world. Each play takes an instance of the named template from the
/// object cache, places it in the world or under a parent, activates it and keeps it while it exists, is active,
/// its halt test answers false and it loops or one of its emitters is alive; then the finish action runs and the
/// instance is freed (destroyed, not pooled). An effect without emitters counts as looping. One routine per effect
/// runs on this service; its first check runs inside the play call. A singleton on the boot object; main thread.
class FXManager final : public SingletonBehaviour<FXManager>
{
public:
    using Behaviour::Start; // the lifecycle step, beside the private Start of one run
    using Emitters = std::vector<ParticleSystem*>;
    /// Called once before the instance is activated, with the emitters collected from it.
    using StartAction = std::function<void(GameObject& fx, const Emitters& systems)>;
    /// Asked once per frame; true ends the effect.
    using HaltTest = std::function<bool()>;
    /// Called when an effect ends while its instance still exists.
    using FinishAction = std::function<void()>;

    static constexpr int32_t CacheCapacity = 512;
    static constexpr int32_t EmitterCapacity = 8;

    /// Fills the local effect hook (windows, models) and the stage's unit hooks.
    void AfterAwake() override;

    // Every play returns the instance, or null after the error "no fx with name " + name.

    /// At a world position, identity rotation, no parent.
    GameObject* PlayWorld(std::string_view fxFullName, Vector3 worldPos, HaltTest userHalt, FinishAction onFinish);
    GameObject* PlayWorld(std::string_view fxFullName, Vector3 worldPos, StartAction onStart, HaltTest userHalt,
                          FinishAction onFinish);
    /// Under parent at its local origin, identity local rotation; it moves and scales with the parent.
    GameObject* PlayLocal(std::string_view fxFullName, Transform* parent, HaltTest userHalt, FinishAction onFinish);
    GameObject* PlayLocal(std::string_view fxFullName, Transform* parent, StartAction onStart, HaltTest userHalt,
                          FinishAction onFinish);
    GameObject* PlayLocal(std::string_view fxFullName, Transform* parent, Vector3 localPos, Quaternion localRotation,
                          StartAction onStart, HaltTest userHalt, FinishAction onFinish);
    /// As PlayLocal, but refused when parent already has a direct child of the effect's name: the new instance is
    /// then freed at once, without finish action. It goes on while its own flag is active, even under a hidden
    /// parent.
    GameObject* PlayLocalNoPreempt(std::string_view fxFullName, Transform* parent, HaltTest userHalt,
                                   FinishAction onFinish);

    /// Stops every effect routine without finish actions, frees every instance that still exists, empties cache.
    void HaltAll();

    /// Whether any present emitter of the list is alive (its own particles, children not counted).
    [[nodiscard]] static bool IsPlaying(const std::vector<Handle<ParticleSystem>>& systems);
    [[nodiscard]] static bool IsPlaying(const Emitters& systems);
    /// Whether any present emitter of the list loops.
    [[nodiscard]] static bool IsLoop(const Emitters& systems);
    static void Stop(const Emitters& systems);
    /// Appends root's own emitter, then those of each child's subtree in child order (pre-order).
    static void CollectEmitters(GameObject* root, Emitters& systems);
    /// False, logged, for a missing instance; its own emitter alive with its children, else any child subtree
    /// playing by the same rule.
    [[nodiscard]] static bool IsPlaying(GameObject* instance);

    /// The instances of the effects that run now (ended runs drop their entries).
    [[nodiscard]] const std::vector<Handle<GameObject>>& cache() const { return cacheValue; }
    [[nodiscard]] int32_t PlayingCount() const;

private:
    struct Run;
    enum class Verdict : uint8_t;
    /// An instance from the cache for the run; null (logged) when there is none or this service is off.
    GameObject* Take(Run& run);
    GameObject* Start(Run run);
    /// Both routines: DoPlay, and with noPreempt DoPlayNoPreempt (name test, own active flag).
    Routine DoPlay(Run run, bool noPreempt);
    Verdict Check(Run& run, bool noPreempt);
    static bool AnyAlive(Run& run);
    /// Frees the instance and drops its entry; with finish, the finish action runs first.
    void End(Run& run, bool finish);
    void Forget(const Handle<GameObject>& fx);

    std::vector<Handle<GameObject>> cacheValue;
};
} // namespace zev
