/*
 * Connects the detail window's hooks to the rest of the game: item use goes to the SDK report, and
 * a changed general to the main city's refresh. Both hooks can be cleared together through the
 * list in Members.
 */
#include "generals/cards/wujiang_detail_hooks.h"

#include "boot/gen_sdk_helper.h"
#include "core/hook_registry.h"
#include "core/main_city_hooks.h"

#include <tuple>

namespace zev
{
// A new hook has to be added to this list, or Clear will not reach it.
auto WuJiangDetailHooks::Members()
{
    return ZEV_HOOKS(useItem, refreshMainWuJiang);
}

void WuJiangDetailHooks::RegisterProgramHooks()
{
    useItem = [](const Text& serverId, const Text& serverName, const Text& playerId, const Text& playerName,
                 const Text& category, const Text& itemId, const Text& itemName, int32_t amount)
    {
        // Without an SDK helper the report is still made, with an empty user id.
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        GenSDKHelper::ReportItemUse(SdkRole{serverId, serverName, sdk ? sdk->userId : Text(""), playerId, playerName},
                                    category, itemId, itemName, amount);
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
