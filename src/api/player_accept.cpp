/*
 * Fills a fresh request from the facade's player record at call time, checking for null before
 * reading its id.
 */
#include "api/player_accept.h"

#include "api/zev_http_wrapper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

namespace zev
{
Ref<ServerAccept> PlayerAccept(const ZevHttpWrapper& facade)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = facade.ZevPlayerInfo() ? facade.ZevPlayerInfo()->playerId : Text("");
    return req;
}
} // namespace zev
