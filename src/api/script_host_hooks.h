#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// What the facade hands the script host; the scripting library binds it. Main thread only.
struct ScriptHostHooks final
{
    inline static Hook<void(const Text& pb)> GetLuaMainMsgData;
    inline static Hook<void()> RemoveAllLuaAction;

    static auto Members() { return ZEV_HOOKS(GetLuaMainMsgData, RemoveAllLuaAction); }
    static void Clear() { detail::PutHooks<ScriptHostHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
