#include "api/events/carnival_windows_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"

#include <utility>

namespace zev
{
void ZevGetSigleActivity(ZevHttpWrapper& facade, int32_t type, CarnivalReply<SigleActivityResp> onFinished,
                         CarnivalError onError)
{
    auto request = MakeRef<SigleActivityReq>();
    request->type = type;
    facade.ZevHttpRequest<SigleActivityReq, SigleActivityResp>(Text(RequestName::GetSigleActivity), std::move(request),
                                                               std::move(onFinished), std::move(onError));
}

void ZevGetDailyTaskGift(ZevHttpWrapper& facade, Ref<GetHuoDongTaskGiftReq> req,
                         CarnivalReply<ZevGetHuoDongGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest<GetHuoDongTaskGiftReq, ZevGetHuoDongGiftResp>(Text("GetDailyTaskGift"), std::move(req),
                                                                        std::move(onFinished), std::move(onError));
}

void ZevGetDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                       CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest<rightActivityClickReq, DuiHuanGiftResp>(Text(RequestName::GetDuiHuanGift), std::move(req),
                                                                  std::move(onFinished), std::move(onError));
}

void ZevGetAccDuiHuanGift(ZevHttpWrapper& facade, Ref<rightActivityClickReq> req,
                          CarnivalReply<DuiHuanGiftResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest<rightActivityClickReq, DuiHuanGiftResp>(Text(RequestName::GetAccDuiHuanGift), std::move(req),
                                                                  std::move(onFinished), std::move(onError));
}

void ZevArrowByGrasShipDonate(ZevHttpWrapper& facade, CarnivalReply<BuildCaoChuanJieJianResp> onFinished,
                              CarnivalError onError)
{
    auto request = MakeRef<ServerAccept>();
    if (const Ref<ZevPlayerInfo>& player = facade.ZevPlayerInfo())
        request->accStr = player->playerId;
    facade.ZevHttpRequest<ServerAccept, BuildCaoChuanJieJianResp>(
        Text(RequestName::ArrowByGrasShipDonate), std::move(request), std::move(onFinished), std::move(onError));
}

void ZevArrowByGrasShipActivityReward(ZevHttpWrapper& facade, Ref<CaoChuanJieJianTargertRewardReq> req,
                                      CarnivalReply<CaoChuanJieJianTarfgerRewardResp> onFinished, CarnivalError onError)
{
    facade.ZevHttpRequest<CaoChuanJieJianTargertRewardReq, CaoChuanJieJianTarfgerRewardResp>(
        Text(RequestName::ArrowByGrasShipActivityReward), std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
