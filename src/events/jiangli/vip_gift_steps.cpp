/*
 * Reads the player record and VIP level through the facade; with no facade or record, Player()
 * gives null and VipLevel() gives 0.
 */
#include "events/jiangli/vip_gift_steps.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/player_info.h"

namespace zev::events
{
const ZevPlayerInfo* Player()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo().get() : nullptr;
}

int32_t VipLevel()
{
    const ZevPlayerInfo* player = Player();
    return player ? player->VipLevel : 0;
}
} // namespace zev::events
