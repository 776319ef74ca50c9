/*
 * Forwards the session's requests to the facade, each with its descriptor from Requests, which
 * also settles the reply type. The callbacks are moved straight into the facade without a folding
 * handler between, so the caller gets the reply as the facade delivers it. Two of the operations
 * build a ServerAccept around one text, while the other two send the message the caller made.
 */
#include "api/city/session_windows_api.h"

#include "api/facade_fields.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/account.h"
#include "protocol/requests/common.h"
#include "protocol/requests/dev_state.h"
#include "protocol/requests/zone.h"

#include <utility>

namespace zev
{
void ZevEnterCreateRole(ZevHttpWrapper& facade, Ref<ZevEnterCreateRoleReq> req, SessionReply<ServerAccept> onFinished,
                        SessionError onError)
{
    facade.ZevHttpRequest(Requests::EnterCreateRole, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevRealNameAuth(ZevHttpWrapper& facade, Ref<RealNameReq> req, SessionReply<RealNameInfo> onFinished,
                     SessionError onError)
{
    facade.ZevHttpRequest(Requests::RealNameAuth, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevGameQuit(ZevHttpWrapper& facade, SessionReply<ServerAccept> onFinished, SessionError onError)
{
    auto req = MakeRef<ServerAccept>();
    // The player record may be missing when the game quits, so it is tested before its id is read;
    // the notice goes out either way.
    req->accStr = FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->playerId : Text("");
    facade.ZevHttpRequest(Requests::Gamequit, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevDevSampleState(ZevHttpWrapper& facade, const Text& state, SessionReply<ServerAccept> onFinished,
                       SessionError onError)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = state;
    facade.ZevHttpRequest(Requests::DevSampleState, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
