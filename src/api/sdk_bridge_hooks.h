#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The publisher SDK bridge's values that the facade sends; the boot binds them. Main thread only.
struct SdkBridgeHooks final
{
    inline static Hook<Text()> Channel;
    inline static Hook<Text()> SubChannel;
    inline static Hook<Text()> Plat;
    inline static Hook<Text()> Udid;
    inline static Hook<Text()> Position;
    /// The request name of the publisher login (the bridge's loginUrl).
    inline static Hook<Text()> LoginUrl;

    static auto Members() { return ZEV_HOOKS(Channel, SubChannel, Plat, Udid, Position, LoginUrl); }
    static void Clear() { detail::PutHooks<SdkBridgeHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
