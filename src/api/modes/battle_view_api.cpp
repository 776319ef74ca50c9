/*
 * Sends three battle ends through the facade's generic request, each under its own descriptor,
 * which ties the request type to the reply type. The callbacks are passed on as they are, with no
 * fold wrapped around them, so a reply reaches the screen without touching a cache here.
 */
#include "api/modes/battle_view_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/legion_war.h"
#include "protocol/requests/melee_pvp.h"

#include <utility>

namespace zev
{
void ZevCrossPvpAllBattleEnd(ZevHttpWrapper& facade, Ref<ZevCrossPvpAllBattleEndReq> req,
                             BattleViewReply<ZevCrossPvpBattleEndResp> onFinished, std::function<void()> onError)
{
    facade.ZevHttpRequest(Requests::CrossPvpAllBattleEnd, std::move(req), std::move(onFinished), std::move(onError));
}

// The reply type is ZevBattleResp; ZevCrossPvpBattleEndResp, despite its name, answers the series
// end above.
void ZevCrossPvpBattleEnd(ZevHttpWrapper& facade, Ref<ZevCrossPvpBattleEndReq> req,
                          BattleViewReply<ZevBattleResp> onFinished, std::function<void()> onError)
{
    facade.ZevHttpRequest(Requests::CrossPvpBattleEnd, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLegionWarBattleEnd(ZevHttpWrapper& facade, Ref<ZevLegionWarBattleEndReq> req,
                           BattleViewReply<ZevLegionWarBattleEndResp> onFinished, std::function<void()> onError)
{
    facade.ZevHttpRequest(Requests::LegionWarBattleEnd, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
