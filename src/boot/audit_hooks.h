#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// Whether the client runs as the store's review build; the boot binds it. Main thread only.
struct AuditHooks final
{
    using BoolGetter = Hook<bool()>;

    inline static BoolGetter showAuditWindow;

    static auto Members() { return ZEV_HOOKS(showAuditWindow); }
    static void Clear() { detail::PutHooks<AuditHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
