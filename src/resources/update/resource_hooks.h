#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "protocol/messages/requests.h"

namespace zev
{
struct CheckResourceReq;
struct CheckResourceResp;

/// What the hot update asks of the layers above it. The check runs before the facade exists, and its library sits
/// below the facade: the facade's library binds the send (the composition). Hooks filled under an Engine end with
/// it. Main thread only.
struct ResourceHooks final
{
    /// Sends the resource check with its descriptor's flags; false when it was not sent, and the answer is never
    /// called. Empty: logged once, not sent.
    inline static Hook<bool(Ref<CheckResourceReq> request, OnServerResponse<CheckResourceResp> onResponse)>
        checkResource;

    static auto Members() { return ZEV_HOOKS(checkResource); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
