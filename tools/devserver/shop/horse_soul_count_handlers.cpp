/*
 * Answers how many pieces of one mount the session's player has in stock. The player is loaded
 * from the request context, his stock's souls are read from the database and the matching counts
 * are added up; nothing is written.
 */
#include "devserver/shop/horse_soul_count_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/shop.h"

namespace zev::devserver
{
namespace
{
ReplyOf<ZevHorseSoulCountResp> CheckHorseSoulCount(ZevHorseSoulCountReq& request, RequestContext& context)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto souls = StockHorseSouls(context.database, *p);
    if (!souls)
        return ServerFailure(context.name, souls.error());
    ZevHorseSoulCountResp reply;
    // Null entries are skipped, and matching entries add up: two of them with 2 and 3 pieces give
    // 5.
    for (const Ref<ZevHorseSoul>& soul : *souls)
        if (soul && soul->horseName == request.horseName)
            reply.count += soul->count;
    return ReplyOf(reply);
}
} // namespace

void RegisterHorseSoulCountHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevHorseSoulCountReq>(Requests::CheckHorseSoulCount, &CheckHorseSoulCount);
}
} // namespace zev::devserver
