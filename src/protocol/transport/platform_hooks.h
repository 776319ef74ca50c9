#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

namespace zev
{
/// The platform bridge's values of the device, the channel, the zone and the player, which the transport, the
/// update check and the checks send. The boot binds them from the SDK bridge and the scene completion. Main thread
/// only.
struct PlatformHooks final
{
    using TextGetter = Hook<Text()>;

    inline static TextGetter channel;
    inline static TextGetter subChannel;
    inline static TextGetter platform;
    inline static TextGetter idfa;
    inline static TextGetter androidid;
    inline static TextGetter googleParam;
    inline static TextGetter imei;
    inline static TextGetter udid;
    inline static TextGetter zoneTag;
    inline static TextGetter playerId;
    inline static TextGetter serverDbName;

    static auto Members()
    {
        return ZEV_HOOKS(channel, subChannel, platform, idfa, androidid, googleParam, imei, udid, zoneTag, playerId,
                         serverDbName);
    }
    static void Clear() { detail::PutHooks<PlatformHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
