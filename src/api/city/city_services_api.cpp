/*
 * Turns each service window's call into one ZevHttpRequest on the facade, pairing a constant from
 * Requests with a message and moving the caller's two callbacks through. Calls with nothing to say
 * send a fresh ServerAccept as the body, while the feedback and the password change forward the
 * message the caller filled in. No state is kept between calls, so the calls may come in any
 * order.
 */
#include "api/city/city_services_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/account.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/account.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/legion.h"
#include "protocol/requests/startup.h"

#include <utility>

namespace zev
{
void ZevGetCenterNotice(ZevHttpWrapper& facade, CityReply<ZevCenterNotice> onFinished, CityError onError)
{
    // No template arguments are spelled out: the message types follow from the arguments, so a
    // changed CityReply type changes the call too.
    facade.ZevHttpRequest(Requests::GetCenterNotice, MakeRef<ServerAccept>(), std::move(onFinished),
                          std::move(onError));
}

void ZevPlayerFeedback(ZevHttpWrapper& facade, Ref<UpdateBugReq> req, CityReply<UpdateBugRes> onFinished,
                       CityError onError)
{
    // The move gives up this function's share of the message; a caller that kept its own Ref still
    // points at the same object.
    facade.ZevHttpRequest(Requests::PlayerFeedback, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevRepassword(ZevHttpWrapper& facade, Ref<ZevChangePasswordReq> req, CityReply<ZevChangePasswordResp> onFinished,
                   CityError onError)
{
    facade.ZevHttpRequest(Requests::Repassword, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevInitLegion(ZevHttpWrapper& facade, CityReply<ZevInitLegionResp> onFinished, CityError onError)
{
    facade.ZevHttpRequest(Requests::InitLegion, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevSnowManInit(ZevHttpWrapper& facade, CityReply<SnowmanInitResp> onFinished, CityError onError)
{
    facade.ZevHttpRequest(Requests::SnowManInit, MakeRef<ServerAccept>(), std::move(onFinished), std::move(onError));
}

void ZevArrowByGrasShipInit(ZevHttpWrapper& facade, CityReply<CaoChuanJieJianInitResp> onFinished, CityError onError)
{
    facade.ZevHttpRequest(Requests::ArrowByGrasShipInit, MakeRef<ServerAccept>(), std::move(onFinished),
                          std::move(onError));
}

void ZevAllOfTheArmedForcesInit(ZevHttpWrapper& facade, CityReply<DaYanSanJunInitResp> onFinished, CityError onError)
{
    facade.ZevHttpRequest(Requests::AllOfTheArmedForcesInit, MakeRef<ServerAccept>(), std::move(onFinished),
                          std::move(onError));
}

void ZevGetActivityList(ZevHttpWrapper& facade, CityReply<TotalDataResp> onFinished, CityError onError)
{
    // This request carries a field, so it needs its own message type instead of the bare
    // ServerAccept.
    auto request = MakeRef<firstJiaNianHuaReq>();
    request->timesup = false;
    facade.ZevHttpRequest(Requests::GetActivityList, std::move(request), std::move(onFinished), std::move(onError));
}
} // namespace zev
