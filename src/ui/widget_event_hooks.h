/*
 * Lets widgets report events through static hooks, without including the window code that binds
 * them. Each hook passes the object and a name; selection, text input and keys add one value.
 */
#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>

namespace zev
{
class GameObject;

/// Widget events, routed to the active window; the window controller binds them. Main thread only.
struct WidgetEventHooks final
{
    using WidgetEvent = Hook<void(Handle<GameObject> object, const Text& name)>;

    inline static WidgetEvent OnHover;
    inline static WidgetEvent OnLeave;
    inline static WidgetEvent OnPress;
    inline static WidgetEvent OnRelease;
    inline static WidgetEvent OnClick;
    inline static WidgetEvent OnSubmit;
    inline static WidgetEvent OnDoubleClick;
    inline static Hook<void(Handle<GameObject>, const Text& name, bool selected)> OnSelect;
    inline static Hook<void(Handle<GameObject>, const Text& name, const Text& text)> OnInput;
    inline static Hook<void(Handle<GameObject>, const Text& name, int32_t keyCode)> OnKey;

    static auto Members()
    {
        // A hook added above must be named here too, since the registry helpers learn the set from
        // this list.
        return ZEV_HOOKS(OnHover, OnLeave, OnPress, OnRelease, OnClick, OnSubmit, OnDoubleClick, OnSelect, OnInput,
                         OnKey);
    }
    static void Clear() { detail::PutHooks<WidgetEventHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
