#include "api/facade_hooks.h"

#include "api/city/inventory_api.h"
#include "api/facade_warning_hooks.h"
#include "api/generals/generals_api.h"
#include "api/resource_check_api.h"
#include "api/zev_http_wrapper.h"
#include "protocol/transport/http_hooks.h"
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
    // The transport also ends requests that no facade sent (the start-up's, before the facade is made).
    HttpHooks::HitHttpTag = []
    {
        if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
            facade->SetReqTag();
    };
    // Where no road shows the facade's warnings, each is confirmed at once: the caller hears of the failure.
    FacadeWarningHooks::ShowWarning = [](const Text&, const Text&, const Text&, std::function<void()> onSure)
    {
        if (onSure)
            onSure();
    };
}
} // namespace zev
