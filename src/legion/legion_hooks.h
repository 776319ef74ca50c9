#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// What the legion windows ask of the libraries above them: the chat's legion channel. An empty hook logs
/// once and does nothing. Main thread only; filled hooks end with their Engine.
struct LegionHooks final
{
    /// Switches the chat's legion channel to the legion of that id (decimal text; none when the player left).
    inline static Hook<void(const Text& legionId)> resetLegionChat;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
