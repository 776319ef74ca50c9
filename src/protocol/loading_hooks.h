#pragma once

#include "core/hook_registry.h"

namespace zev
{
/// The busy indicator and the input blocker that the transport and the windows show while they wait; the
/// window layer binds them. Main thread only.
struct LoadingHooks final
{
    using BoolGetter = Hook<bool()>;
    using Action = Hook<void()>;

    inline static Action showLoading; // counted: each show needs a hide
    inline static Action hideLoading; // the count never goes below zero
    inline static Action hideLoadAll;
    inline static Action showLoadCollider;
    inline static Action hideLoadCollider;
    inline static BoolGetter isLoadShow;

    static auto Members()
    {
        return ZEV_HOOKS(showLoading, hideLoading, hideLoadAll, showLoadCollider, hideLoadCollider, isLoadShow);
    }
    static void Clear() { detail::PutHooks<LoadingHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
