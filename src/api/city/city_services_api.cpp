#include "api/city/city_services_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/account.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"

#include <string_view>
#include <utility>

namespace zev
{
namespace
{
constexpr RequestFlags Silent{.showLoading = false, .retry = false};

template <class Resp>
void AskPlain(ZevHttpWrapper& facade, std::string_view name, CityReply<Resp> onFinished, CityError onError)
{
    facade.ZevHttpRequest<ServerAccept, Resp>(Text(name), MakeRef<ServerAccept>(), std::move(onFinished),
                                              std::move(onError));
}
} // namespace

void ZevGetCenterNotice(ZevHttpWrapper& facade, CityReply<ZevCenterNotice> onFinished, CityError onError)
{
    facade.ZevHttpRequest<ServerAccept, ZevCenterNotice>(Text(RequestName::GetCenterNotice), MakeRef<ServerAccept>(),
                                                         std::move(onFinished), std::move(onError), Silent);
}

void ZevPlayerFeedback(ZevHttpWrapper& facade, Ref<UpdateBugReq> req, CityReply<UpdateBugRes> onFinished,
                       CityError onError)
{
    facade.ZevHttpRequest<UpdateBugReq, UpdateBugRes>(Text(RequestName::PlayerFeedback), std::move(req),
                                                      std::move(onFinished), std::move(onError), Silent);
}

void ZevRepassword(ZevHttpWrapper& facade, Ref<ZevChangePasswordReq> req, CityReply<ZevChangePasswordResp> onFinished,
                   CityError onError)
{
    facade.ZevHttpRequest<ZevChangePasswordReq, ZevChangePasswordResp>(Text(RequestName::Repassword), std::move(req),
                                                                       std::move(onFinished), std::move(onError));
}

void ZevInitLegion(ZevHttpWrapper& facade, CityReply<ZevInitLegionResp> onFinished, CityError onError)
{
    AskPlain<ZevInitLegionResp>(facade, RequestName::InitLegion, std::move(onFinished), std::move(onError));
}

void ZevSnowManInit(ZevHttpWrapper& facade, CityReply<SnowmanInitResp> onFinished, CityError onError)
{
    AskPlain<SnowmanInitResp>(facade, RequestName::SnowManInit, std::move(onFinished), std::move(onError));
}

void ZevArrowByGrasShipInit(ZevHttpWrapper& facade, CityReply<CaoChuanJieJianInitResp> onFinished, CityError onError)
{
    AskPlain<CaoChuanJieJianInitResp>(facade, RequestName::ArrowByGrasShipInit, std::move(onFinished),
                                      std::move(onError));
}

void ZevAllOfTheArmedForcesInit(ZevHttpWrapper& facade, CityReply<DaYanSanJunInitResp> onFinished, CityError onError)
{
    AskPlain<DaYanSanJunInitResp>(facade, RequestName::AllOfTheArmedForcesInit, std::move(onFinished),
                                  std::move(onError));
}

void ZevGetActivityList(ZevHttpWrapper& facade, CityReply<TotalDataResp> onFinished, CityError onError)
{
    auto request = MakeRef<firstJiaNianHuaReq>();
    request->timesup = false;
    facade.ZevHttpRequest<firstJiaNianHuaReq, TotalDataResp>(Text(RequestName::GetActivityList), std::move(request),
                                                             std::move(onFinished), std::move(onError));
}
} // namespace zev
