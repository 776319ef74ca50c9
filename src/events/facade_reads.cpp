/*
 * Gives event code short reads of the player and rules records. Each call fetches the facade anew
 * and falls back to 0, an empty list or null when the facade is missing.
 */
#include "events/facade_reads.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

namespace zev::events
{
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}

int32_t PlayerGold()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}

List<Text> WuJiangNames()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, List<Text>::New());
    return GetAllWuJiangNames(*facade);
}

const ZevSysInfo* Rules()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    // The pointer is borrowed from the facade's reference, so use it at once rather than storing
    // it.
    return facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
}
} // namespace zev::events
