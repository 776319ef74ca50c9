/*
 * Sells chat lines on three channels, each priced at one trumpet of its own kind. PaidChat checks
 * the request, then silence, then stock; a line that passes is paid for, written to chat_lines and
 * last of all entered in ChatGrants, where Take can use it up. Silence and an empty stock give
 * ordinary replies with the trumpet counts filled in, while bad requests and failed storage give
 * errors.
 */
#include "devserver/social/paid_chat_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/inventory.h"
#include "protocol/requests/chat.h"

#include <cstdio>
#include <functional>

namespace zev::devserver
{
namespace
{
// The null for other groups doubles as the test for a paid channel. A channel added here also
// needs its counter in PaidChat's `counts`, or the reply would not tell its stock.
const char* TrumpetOf(int32_t group)
{
    switch (group)
    {
    case ChatGroup::ChatGroup_Zone:
        return "item_xiaohao_xiaolaba";
    case ChatGroup::ChatGroup_AllZone:
        return "item_xiaohao_dalaba";
    case ChatGroup::ChatGroup_Vip:
        return "item_xiaohao_jinlaba";
    default:
        return nullptr;
    }
}

// As the zone's other chat lines keep their time: fixed width, so the texts sort in time order.
std::string PaidChatTimeText(int64_t ms)
{
    // At least fifteen digits, zeros in front: 1700000000123 becomes "001700000000123". The
    // longest int64_t text, 20 characters with its sign, still fits.
    char text[24];
    std::snprintf(text, sizeof text, "%015lld", static_cast<long long>(ms));
    return text;
}

Result<int32_t> CountOf(Database& db, const PlayerScope& p, const char* itemId)
{
    auto item = FindStockItem(db, p, Text(itemId));
    if (!item)
        return item.error();
    // A player without such a stack has a null item here, which counts as 0 and is no error.
    return *item ? (*item)->count : 0;
}

ReplyOf<ZevChatInfo> PaidChat(ZevDoChatReq& req, RequestContext& context, ChatGrants& grants)
{
    const char* trumpet = TrumpetOf(req.chatType);
    if (!trumpet)
        return BadRequestReply(context, "not a paid chat channel");
    if (req.content.IsNullOrEmpty())
        return BadRequestReply(context, "an empty chat line");
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const std::string playerId = PlayerIdOf(p->accountId);
    ZevChatInfo reply;
    reply.serverTime = context.now;
    // Reads the three stocks from the database at each call, so it has to run after the spending:
    // with 2 small trumpets, an accepted zone line answers 1.
    const auto counts = [&]() -> Result<void>
    {
        for (auto [group, count] : {std::pair{ChatGroup::ChatGroup_Zone, &reply.num_xiaolaba},
                                    {ChatGroup::ChatGroup_AllZone, &reply.num_dalaba},
                                    {ChatGroup::ChatGroup_Vip, &reply.num_jinlaba}})
        {
            auto n = CountOf(context.database, *p, TrumpetOf(group));
            if (!n)
                return n.error();
            *count = *n;
        }
        return {};
    };
    if (const int32_t hours = grants.SilencedHours(p->zone, playerId); hours > 0)
    {
        reply.silenced = true;
        reply.silenceHour = hours;
        if (auto filled = counts(); !filled)
            return ServerFailure(context.name, filled.error());
        return ReplyOf(reply);
    }
    auto item = FindStockItem(context.database, *p, Text(trumpet));
    if (!item)
        return ServerFailure(context.name, item.error());
    if (*item && (*item)->count > 0)
    {
        (*item)->count -= 1;
        if (auto put = PutStockCount(context.database, *p, *item); !put)
            return ServerFailure(context.name, put.error());
        // Lines are numbered per zone. COALESCE turns the null MAX of a zone without lines into 0,
        // so its first line is 1.
        auto last = context.database.Query("SELECT COALESCE(MAX(line), 0) FROM chat_lines WHERE zone = ?", {p->zone});
        if (!last)
            return ServerFailure(context.name, last.error());
        if (auto added =
                context.database.Execute("INSERT INTO chat_lines VALUES (?, ?, ?, ?, ?, ?, ?)",
                                         {p->zone, SqlInt((*last)[0][0]) + 1, int64_t{req.chatType}, p->state.nickName,
                                          req.content.str(), PaidChatTimeText(context.now), playerId});
            !added)
            return ServerFailure(context.name, added.error());
        // Granted only once the line is stored, so an early return above leaves nothing for Take.
        grants.Grant(p->zone, playerId, req.chatType);
        reply.success = true;
    }
    if (auto filled = counts(); !filled)
        return ServerFailure(context.name, filled.error());
    return ReplyOf(reply);
}
} // namespace

void ChatGrants::Grant(const std::string& zone, const std::string& playerId, int32_t group)
{
    std::lock_guard lock(mutex);
    ++unused[{zone, playerId, group}];
}

bool ChatGrants::Take(const std::string& zone, const std::string& playerId, int32_t group)
{
    std::lock_guard lock(mutex);
    const auto it = unused.find({zone, playerId, group});
    if (it == unused.end() || it->second <= 0)
        return false;
    // Two grants make 2: the first Take leaves 1, the second erases the entry and a third finds
    // none. Erasing at 0 keeps used-up keys from piling up in the map.
    if (--it->second == 0)
        unused.erase(it);
    return true;
}

void ChatGrants::Silence(const std::string& zone, const std::string& playerId, int32_t hours)
{
    std::lock_guard lock(mutex);
    if (hours > 0)
        silenced[{zone, playerId}] = hours;
    else
        silenced.erase({zone, playerId});
}

int32_t ChatGrants::SilencedHours(const std::string& zone, const std::string& playerId) const
{
    std::lock_guard lock(mutex);
    const auto it = silenced.find({zone, playerId});
    return it == silenced.end() ? 0 : it->second;
}

void RegisterPaidChatHandlers(HandlerTable& table, std::shared_ptr<ChatGrants> grants)
{
    // The handler holds its own shared_ptr, so the grants live as long as it does.
    table.RegisterTyped(Requests::DoNewChat, [grants](ZevDoChatReq& req, RequestContext& context) -> ReplyOf<ZevChatInfo> { return PaidChat(req, context, *grants); });
}
} // namespace zev::devserver
