#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
struct ZevPlayerInfo; // protocol/messages/player_info.h: the cached player record of the facade

/// The facade's player caches as the windows below it read them, and the logout's reset of them; the facade
/// binds them. Main thread only.
struct PlayerCacheHooks final
{
    using Action = Hook<void()>;

    inline static Hook<Ref<ZevPlayerInfo>()> getPlayerInfo;
    inline static Hook<int32_t(const Text& wujiangName)> getJiangLingCount;
    inline static Hook<int32_t(const Text& wujiangName)> getJiangHunCount;
    inline static Hook<int32_t(const Text& itemName)> getPackageItemNum;
    inline static Action clearStatus; // the logout reset

    static auto Members()
    {
        return ZEV_HOOKS(getPlayerInfo, getJiangLingCount, getJiangHunCount, getPackageItemNum, clearStatus);
    }
    static void Clear() { detail::PutHooks<PlayerCacheHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
