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

    using Question = Hook<bool()>;

    inline static PlayFxLocal playLocalFx;
    /// Whether the player above is there yet: bound from the start to "not yet"; the effect manager binds it when it
    /// binds the player, so a UI effect asked for before the battle's stage exists waits for it.
    static Question hasEffectPlayer;

    static auto Members() { return ZEV_HOOKS(playLocalFx, hasEffectPlayer); }
    /// Back to the bindings from the start.
    static void Clear();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
