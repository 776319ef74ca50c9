/*
 * Answers the request for the horse pieces a player holds by loading his stock record, reading his
 * piece stacks from the database and copying the held ones into the reply; it writes nothing.
 */
#include "devserver/generals/horse_bag_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"

namespace zev::devserver
{
namespace
{
ReplyOf<ZevCheckHorseSoulResp> CheckHorseSoul(ServerAccept&, RequestContext& context)
{
    // Both loads can fail, and each failure returns at once under the request's name, so no
    // half-filled list goes out.
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto souls = StockHorseSouls(context.database, *player);
    if (!souls)
        return ServerFailure(context.name, souls.error());
    ZevCheckHorseSoulResp reply;
    // A stack used up by a compound stays stored at 0; the bag lists only pieces held.
    for (auto& soul : *souls)
        if (soul && soul->count > 0)
            reply.horseSouls.Add(std::move(soul));
    return ReplyOf(reply);
}
} // namespace

void RegisterHorseBagHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::CheckHorseSoul, &CheckHorseSoul);
}
} // namespace zev::devserver
