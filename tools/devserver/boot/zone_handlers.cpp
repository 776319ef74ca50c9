/*
 * Enters a zone for the session's account: the requested name is looked up among the account's
 * zones, then kept as the last zone and put in the session, where the role handlers read it. The
 * reply says whether a role must still be named and where to post next.
 */
#include "devserver/boot/zone_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "engine/base/log.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/zone.h"

#include <string>

namespace zev::devserver
{
namespace
{
ReplyOf<ZevLoginZoneResponse> DoChooseZone(ZevLoginZoneRequest& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    auto zones = context.accounts.ZonesFor(accountId);
    if (!zones)
    {
        LogError("devserver: " + std::string(Requests::DoChooseZone.name) + ": " + zones.error().message);
        return HandlerReply::Error(ServerCode::unkownError, "the zones cannot be read");
    }
    for (const AccountZone& zone : *zones)
    {
        if (zone.zone.name != request.zone.view())
            continue;
        // A failure to keep the last zone is only logged, and the zone is entered all the same.
        if (auto kept = context.accounts.SetLastZone(accountId, zone.zone.name); !kept)
            LogError("devserver: " + std::string(Requests::DoChooseZone.name) + ": " + kept.error().message);
        context.session.zone = zone.zone.name;
        ZevLoginZoneResponse reply;
        reply.needNickName = zone.nickName.empty();
        // Every zone lives on this server: the client keeps posting where it already does.
        const std::string_view host = context.Header("Host");
        reply.url = Text("http://" + std::string(host.empty() ? "127.0.0.1" : host) + "/");
        return ReplyOf(reply);
    }
    // An unknown zone leaves the session's zone as it was.
    return HandlerReply::Error(ServerCode::ZONE_NOT_EXIST, "no such zone");
}
} // namespace

void RegisterZoneHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevLoginZoneRequest>(Requests::DoChooseZone, DoChooseZone);
}
} // namespace zev::devserver
