#include "api/facade_hooks.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/resource_check_api.h"
#include "api/zev_http_wrapper.h"
#include "ui/player_cache_hooks.h"

namespace zev
{
void InstallFacadeHooks()
{
    api::InstallResourceCheck();
    PlayerCacheHooks::getPlayerInfo = []() -> Ref<ZevPlayerInfo>
    {
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade ? facade->ZevPlayerInfo() : nullptr;
    };
    PlayerCacheHooks::getJiangLingCount = [](const Text& wujiangName)
    {
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade ? ZevGetJiangLingCount(*facade, wujiangName) : 0;
    };
    PlayerCacheHooks::getJiangHunCount = [](const Text& wujiangName)
    {
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade ? ZevGetJiangHunCount(*facade, wujiangName) : 0;
    };
    PlayerCacheHooks::getPackageItemNum = [](const Text& itemName)
    {
        const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        return facade ? ZevGetPackageItemNum(*facade, itemName) : 0;
    };
}
} // namespace zev
