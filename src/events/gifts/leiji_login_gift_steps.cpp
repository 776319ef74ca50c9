/*
 * Reads the player's VIP level through the shared facade, giving 0 while the facade or its player
 * info is missing.
 */
#include "events/gifts/leiji_login_gift_steps.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/player_info.h"

namespace zev::events
{
int32_t PlayerVip()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    return facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}
} // namespace zev::events
