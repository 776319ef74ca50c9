#pragma once

#include "core/singleton.h"
#include "engine/base/vector.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class ParticleSystem;
class Routine;
class Transform;

/// Plays effects from the object cache's templates and gives each instance back to the cache once it has ended:
/// when it is gone or inactive, when its halt test answers true, or when none of its particle systems is alive
/// (a looping system stays alive until stopped). The first check is one frame after the start; one routine per
/// effect runs on this service. Main thread only.
class FXManager final : public SingletonBehaviour<FXManager>
{
public:
    using StartAction = std::function<void(GameObject& fx, const std::vector<ParticleSystem*>& systems)>;
    using HaltTest = std::function<bool()>;
    using FinishAction = std::function<void()>;

    /// An instance of the effect under parent at its local origin, without rotation; none, after the error
    /// "no fx with name " + name, when the cache cannot make it. onStart runs before the instance is activated.
    GameObject* PlayLocal(std::string_view fxName, Transform* parent, StartAction onStart, HaltTest halt,
                          FinishAction onFinish);
    GameObject* PlayLocal(std::string_view fxName, Transform* parent, HaltTest halt, FinishAction onFinish)
    {
        return PlayLocal(fxName, parent, nullptr, std::move(halt), std::move(onFinish));
    }
    /// The same at a world position, without parent.
    GameObject* PlayWorld(std::string_view fxName, Vector3 position, StartAction onStart, HaltTest halt,
                          FinishAction onFinish);
    GameObject* PlayWorld(std::string_view fxName, Vector3 position, HaltTest halt, FinishAction onFinish)
    {
        return PlayWorld(fxName, position, nullptr, std::move(halt), std::move(onFinish));
    }
    /// As PlayLocal, unless parent already has a child of the effect's name: then the new instance is freed at
    /// once and nothing plays.
    void PlayLocalNoPreempt(std::string_view fxName, Transform* parent, HaltTest halt, FinishAction onFinish);
    /// Stops every effect routine and frees every effect still playing; no finish action runs.
    void HaltAll();

    [[nodiscard]] int32_t PlayingCount() const;

private:
    GameObject* Make(std::string_view fxName, Transform* parent);
    GameObject* Begin(GameObject* fx, Transform* parent, const Vector3* position, StartAction onStart, HaltTest halt,
                      FinishAction onFinish);
    Routine Keep(Handle<GameObject> fx, std::vector<Handle<ParticleSystem>> systems, HaltTest halt,
                 FinishAction onFinish);

    std::vector<Handle<GameObject>> playing;
};
} // namespace zev
