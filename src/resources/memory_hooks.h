#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/text.h"

namespace zev
{
class ResRoot; // the table root of ResTableContainer (game data), which names it ResTableContainer::ResRoot

/// The memory-saving mode and the clean-ups that free what the windows loaded; the boot binds them. Main thread only.
struct MemoryHooks final
{
    using LoadResRoot = Hook<Ref<ResRoot>(const Text& tblName, bool decode)>;
    using BoolGetter = Hook<bool()>;
    using Action = Hook<void()>;

    /// The start-up's memory-saving mode (a device below "minClearMemSize" MB); unfilled, false.
    inline static BoolGetter NeedSaveMem;
    inline static Action clearAtlas;
    inline static Action clearStarResource;
    inline static LoadResRoot loadResRoot;

    static auto Members() { return ZEV_HOOKS(NeedSaveMem, clearAtlas, clearStarResource, loadResRoot); }
    static void Clear() { detail::PutHooks<MemoryHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
