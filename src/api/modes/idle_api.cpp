/*
 * Pairs each idle campaign call with its request descriptor and hands it to the facade, storing
 * nothing along the way.
 */
#include "api/modes/idle_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/campaign.h"
#include "protocol/requests/campaign.h"

#include <utility>

namespace zev
{
void ZevEnterGuanQia(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<GuajiResp> onFinished,
                     IdleAction onError)
{
    facade.ZevHttpRequest(Requests::EnterGuanQia, std::move(lineUp), std::move(onFinished), std::move(onError));
}

// The PlayerData in the reply goes to the callback only; a caller that wants it kept has to do
// that itself.
void ZevGuajiWuJiangLevelUp(ZevHttpWrapper& facade, Ref<LevelData> level, IdleAnswer<PlayerData> onFinished,
                            IdleAction onError)
{
    facade.ZevHttpRequest(Requests::UpdateWuJiangLevel, std::move(level), std::move(onFinished), std::move(onError));
}

// Sends the same GuajiPlayerInfo record as ZevEnterGuanQia, but is answered with PlayerData and
// not GuajiResp.
void ZevGuanQiaDebugData(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<PlayerData> onFinished,
                         IdleAction onError)
{
    facade.ZevHttpRequest(Requests::GuanQiaDebugData, std::move(lineUp), std::move(onFinished), std::move(onError));
}

void ZevGuajiBossFightEnd(ZevHttpWrapper& facade, Ref<GuajiBossBattleEndReq> end,
                          IdleAnswer<GuajiBossBattleEndResp> onFinished, IdleAction onError)
{
    facade.ZevHttpRequest(Requests::FightEnd, std::move(end), std::move(onFinished), std::move(onError));
}
} // namespace zev
