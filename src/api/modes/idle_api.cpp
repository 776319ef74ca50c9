#include "api/modes/idle_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/campaign.h"

#include <string>
#include <utility>

namespace zev
{
void ZevEnterGuanQia(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<GuajiResp> onFinished,
                     IdleAction onError)
{
    facade.ZevHttpRequest<GuajiPlayerInfo, GuajiResp>(Text(std::string(RequestName::EnterGuanQia)), std::move(lineUp),
                                                      std::move(onFinished), std::move(onError));
}

void ZevGuajiWuJiangLevelUp(ZevHttpWrapper& facade, Ref<LevelData> level, IdleAnswer<PlayerData> onFinished,
                            IdleAction onError)
{
    facade.ZevHttpRequest<LevelData, PlayerData>(Text(std::string(RequestName::UpdateWuJiangLevel)), std::move(level),
                                                 std::move(onFinished), std::move(onError));
}

void ZevGuanQiaDebugData(ZevHttpWrapper& facade, Ref<GuajiPlayerInfo> lineUp, IdleAnswer<PlayerData> onFinished,
                         IdleAction onError)
{
    facade.ZevHttpRequest<GuajiPlayerInfo, PlayerData>(Text(std::string(RequestName::GuanQiaDebugData)),
                                                       std::move(lineUp), std::move(onFinished), std::move(onError));
}

void ZevGuajiBossFightEnd(ZevHttpWrapper& facade, Ref<GuajiBossBattleEndReq> end,
                          IdleAnswer<GuajiBossBattleEndResp> onFinished, IdleAction onError)
{
    facade.ZevHttpRequest<GuajiBossBattleEndReq, GuajiBossBattleEndResp>(
        Text(std::string(RequestName::FightEnd)), std::move(end), std::move(onFinished), std::move(onError));
}
} // namespace zev
