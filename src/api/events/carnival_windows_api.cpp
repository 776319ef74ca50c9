#include "api/events/carnival_windows_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/recharge.h"

#include <utility>

namespace zev
{
void ZevGetSigleActivity(ZevHttpWrapper& facade, int32_t type, CarnivalReply<SigleActivityResp> onFinished,
                         CarnivalError onError)
{
    auto request = MakeRef<SigleActivityReq>();
    request->type = type;
    facade.ZevHttpRequest(Requests::GetSigleActivity, std::move(request), std::move(onFinished), std::move(onError));
}

void ZevGetDailyTaskGift(ZevHttpWrapper& facade, Ref<GetHuoDongTaskGiftReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetDailyTaskGift, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevGetDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                       CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetDuiHuanGift, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevGetAccDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                          CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::GetAccDuiHuanGift, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevArrowByGrasShipDonate(ZevHttpWrapper& facade, CarnivalReply<BuildCaoChuanJieJianResp> onFinished,
                              CarnivalError onError)
{
    auto request = MakeRef<ServerAccept>();
    if (const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo())
        request->accStr = player->playerId;
    facade.ZevHttpRequest(Requests::ArrowByGrasShipDonate, std::move(request), std::move(onFinished),
                          std::move(onError));
}

void ZevArrowByGrasShipActivityReward(ZevHttpWrapper& facade, Ref<CaoChuanJieJianTargertRewardReq> req,
                                      CarnivalReply<CaoChuanJieJianTarfgerRewardResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest(Requests::ArrowByGrasShipActivityReward, std::move(req), std::move(onFinished),
                          std::move(onError));
}
} // namespace zev
