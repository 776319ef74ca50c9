#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// What the detail window calls outside its library: the SDK's item-use statistics and the main city's
/// kept models. Empty hooks do nothing; the root set-up fills them. Main thread only; filled hooks end with
/// their Engine.
struct WuJiangDetailHooks final
{
    /// The SDK's item-use hook (zone database and display names, player id and nickname, category, item id,
    /// item name, count).
    inline static Hook<void(const Text& serverId, const Text& serverName, const Text& playerId,
                                     const Text& playerName, const Text& category, const Text& itemId,
                                     const Text& itemName, int32_t amount)>
        useItem;
    /// Drops the main city's kept model of the general so that the city builds it again.
    inline static Hook<void(const Text& wuJiangName)> refreshMainWuJiang;

    /// The program's hooks: the use reported through the SDK bridge (GenSDKHelper::useItem, nothing without it)
    /// and the model refresh through the main city's hook (MainCityHooks::refreshWuJiang, nothing while empty).
    static void RegisterProgramHooks();
    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
