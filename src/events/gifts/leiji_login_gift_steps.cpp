#include "events/gifts/leiji_login_gift_steps.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/player_info.h"

namespace zev::events
{
int32_t PlayerVip()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}
} // namespace zev::events
