#include "api/city/session_windows_api.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"

#include <utility>

namespace zev
{
namespace
{
constexpr RequestFlags Silent{.showLoading = false, .retry = false};
} // namespace

void ZevEnterCreateRole(ZevHttpWrapper& facade, Ref<ZevEnterCreateRoleReq> req, SessionReply<ServerAccept> onFinished,
                        SessionError onError)
{
    facade.ZevHttpRequest<ZevEnterCreateRoleReq, ServerAccept>(Text(RequestName::EnterCreateRole), std::move(req),
                                                               std::move(onFinished), std::move(onError), Silent);
}

void ZevRealNameAuth(ZevHttpWrapper& facade, Ref<RealNameReq> req, SessionReply<RealNameInfo> onFinished,
                     SessionError onError)
{
    // Not replayed: kept as the server expects.
    facade.ZevHttpRequest<RealNameReq, RealNameInfo>(Text(RequestName::RealNameAuth), std::move(req),
                                                     std::move(onFinished), std::move(onError),
                                                     RequestFlags{.retry = false});
}

void ZevGameQuit(ZevHttpWrapper& facade, SessionReply<ServerAccept> onFinished, SessionError onError)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = facade.state.playerInfo ? facade.state.playerInfo->playerId : Text("");
    facade.ZevHttpRequest<ServerAccept, ServerAccept>(Text("gamequit"), std::move(req), std::move(onFinished),
                                                      std::move(onError), Silent);
}

void ZevDevSampleState(ZevHttpWrapper& facade, const Text& state, SessionReply<ServerAccept> onFinished,
                       SessionError onError)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = state;
    facade.ZevHttpRequest<ServerAccept, ServerAccept>(Text("devSampleState"), std::move(req), std::move(onFinished),
                                                      std::move(onError), Silent);
}
} // namespace zev
