#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <functional>

namespace zev
{
class GameObject;
class SceneSoldierAniRec; // one decorative soldier's animation record (battle presentation)

/// The one hook of the scene decoration: starts the idle and victory animations of a scene's
/// decorative soldiers. Filled after the hot update; main thread only.
class CoreDelegate final
{
public:
    CoreDelegate() = default;

    inline static Hook<void(Handle<GameObject> scene, const List<Ref<SceneSoldierAniRec>>& soldiers)>
        playSceneSoldierAni;

    static void Clear();
    /// Every hook, tied; hooks filled under an Engine end with it.
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
