#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <functional>

namespace zev
{
class GameObject;
class ParticleSystem;
class Transform;

/// The local effect player, which the battle's effect manager binds. Main thread only.
struct EffectHooks final
{
    using PlayFxLocal =
        Hook<Handle<GameObject>(const Text& fxFullName, Handle<Transform> parent,
                                std::function<void(Handle<GameObject>, const List<Handle<ParticleSystem>>&)> onStart,
                                std::function<bool()> userHalt, std::function<void()> onFinish)>;

    inline static PlayFxLocal playLocalFx;

    static auto Members() { return ZEV_HOOKS(playLocalFx); }
    static void Clear() { detail::PutHooks<EffectHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
