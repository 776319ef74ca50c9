#include "generals/cards/wujiang_detail_hooks.h"

#include "boot/gen_sdk_helper.h"
#include "core/hook_registry.h"
#include "core/main_city_hooks.h"

#include <tuple>

namespace zev
{
auto WuJiangDetailHooks::Members()
{
    return ZEV_HOOKS(useItem, refreshMainWuJiang);
}

void WuJiangDetailHooks::RegisterProgramHooks()
{
    useItem = [](const Text& serverId, const Text& serverName, const Text& playerId, const Text& playerName,
                 const Text& category, const Text& itemId, const Text& itemName, int32_t amount)
    {
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->useItem(SdkRole{serverId, serverName, sdk->userId, playerId, playerName}, category, itemId, itemName,
                         amount);
    };
    refreshMainWuJiang = [](const Text& wuJiangName) { MainCityHooks::refreshWuJiang(wuJiangName); };
}

void WuJiangDetailHooks::Clear()
{
    detail::PutHooks<WuJiangDetailHooks>(nullptr);
}

bool WuJiangDetailHooks::RegisterWithEngine()
{
    return ResetWithEngine<WuJiangDetailHooks>("WuJiangDetailHooks");
}

const bool WuJiangDetailHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
