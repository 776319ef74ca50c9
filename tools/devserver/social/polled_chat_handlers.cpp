/*
 * Serves chat to a client that polls, with private lines kept here and channel lines passed on to
 * the PlainChat handler. Both ways of speaking look for a small trumpet first, keep the line next
 * and spend the trumpet after that, so a line that could not be kept costs nothing. Private
 * replies are built by Conversation, which reads the lines past a mark in HandedOut and moves the
 * mark on. The send and poll handlers share those marks, so what one has delivered the other does
 * not repeat.
 */
#include "devserver/social/polled_chat_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/requests/chat.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace zev::devserver
{
namespace
{
constexpr const char* SmallTrumpet = "item_xiaohao_xiaolaba";

// As the zone's other chat lines keep their time: fixed width, so the texts sort in time order.
std::string PolledChatTimeText(int64_t ms)
{
    // Pads to fifteen digits; the longest int64_t text, 20 characters with its sign, fits as well.
    char text[24];
    std::snprintf(text, sizeof text, "%015lld", static_cast<long long>(ms));
    return text;
}

/// The player's small trumpets; `item` is their stack (null without one).
Result<int32_t> Trumpets(Database& db, const PlayerScope& p, Ref<ZevPackageItemInfo>& item)
{
    auto found = FindStockItem(db, p, Text(SmallTrumpet));
    if (!found)
        return found.error();
    item = *found;
    return item ? item->count : 0;
}

/// Takes one trumpet of a stack that has one; the stock left.
Result<int32_t> Spend(Database& db, const PlayerScope& p, const Ref<ZevPackageItemInfo>& item)
{
    // Needs a non-null stack with a count of at least 1, which callers make sure of through
    // Trumpets; nothing here stops the count from going below 0.
    item->count -= 1;
    if (auto put = PutStockCount(db, p, item); !put)
        return put.error();
    return item->count;
}

/// By account, zone and the other player: the last private line handed out.
class HandedOut final
{
public:
    int64_t Get(int64_t account, const std::string& zone, const std::string& other)
    {
        std::lock_guard lock(mutex);
        // A key not seen before is created with 0, which lies below the first line number, 1, so
        // such a player gets the conversation from its start. The marks live in memory only and
        // begin anew with each registration.
        return marks[{account, zone, other}];
    }
    void Set(int64_t account, const std::string& zone, const std::string& other, int64_t line)
    {
        std::lock_guard lock(mutex);
        marks[{account, zone, other}] = line;
    }

private:
    std::mutex mutex;
    std::map<std::tuple<int64_t, std::string, std::string>, int64_t> marks;
};

Result<ZevChatInfo> Conversation(Database& db, const PlayerScope& p, const std::string& other, bool all,
                                 HandedOut& handed)
{
    const std::string me = PlayerIdOf(p.accountId);
    const int64_t after = all ? 0 : handed.Get(p.accountId, p.zone, other);
    // The values fill the marks by position: zone, last line had, then the two names in both
    // orders, so that lines of either direction match.
    auto rows = db.Query("SELECT line, sender_id, sender, content, time FROM private_chat_lines WHERE zone = ? AND "
                         "line > ? AND ((sender_id = ? AND receiver_id = ?) OR (sender_id = ? AND receiver_id = ?)) "
                         "ORDER BY line",
                         {p.zone, after, me, other, other, me});
    if (!rows)
        return rows.error();
    ZevChatInfo info;
    // Starts from the old mark so that a poll without new rows writes the same mark back instead
    // of resetting it to 0.
    int64_t last = after;
    for (const SqlRow& row : *rows)
    {
        auto detail = MakeRef<ZevChatDetail>();
        last = SqlInt(row[0]);
        detail->senderId = Text(SqlText(row[1]));
        detail->sender = Text(SqlText(row[2]));
        detail->context = Text(SqlText(row[3]));
        detail->time = Text(SqlText(row[4]));
        // Judged for the player who asks, so the same row is true for its sender and false for the
        // receiver.
        detail->isMy = SqlText(row[1]) == me;
        info.detailList.Add(detail);
    }
    handed.Set(p.accountId, p.zone, other, last);
    info.time = Text("1");
    info.success = true;
    return info;
}

ReplyOf<ZevChatInfo> SingleChat(ZevSingleChatReq& req, RequestContext& context, HandedOut& handed)
{
    const std::string other = req.friendId.str();
    if (req.content.IsNullOrEmpty())
        return BadRequestReply(context, "an empty chat line");
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    if (other.empty() || other == PlayerIdOf(p->accountId))
        return BadRequestReply(context, "no other player named");
    Ref<ZevPackageItemInfo> stack; // no trumpet: no line, and nothing said
    // A missing stack and a count of 0 end alike, in a default reply that is not successful; only
    // a failed lookup is an error. Both arms name ReplyOf because the conditional needs one common
    // type.
    if (auto owned = Trumpets(context.database, *p, stack); !owned || *owned <= 0)
        return owned ? ReplyOf<ZevChatInfo>(ZevChatInfo{}) : ReplyOf<ZevChatInfo>(ServerFailure(context.name, owned.error()));
    // Numbers run per zone and not per conversation, so one pair's lines may have gaps, but they
    // still rise in the order sent.
    auto last =
        context.database.Query("SELECT COALESCE(MAX(line), 0) FROM private_chat_lines WHERE zone = ?", {p->zone});
    if (!last)
        return ServerFailure(context.name, last.error());
    if (auto added =
            context.database.Execute("INSERT INTO private_chat_lines VALUES (?, ?, ?, ?, ?, ?, ?)",
                                     {p->zone, SqlInt((*last)[0][0]) + 1, PlayerIdOf(p->accountId), p->state.nickName,
                                      other, req.content.str(), PolledChatTimeText(context.now)});
        !added)
        return ServerFailure(context.name, added.error());
    auto left = Spend(context.database, *p, stack);
    if (!left)
        return ServerFailure(context.name, left.error());
    // The sender gets the new line back together with any the other player sent since the last
    // poll, and the mark moves past them all.
    auto reply = Conversation(context.database, *p, other, false, handed);
    if (!reply)
        return ServerFailure(context.name, reply.error());
    reply->num_xiaolaba = *left;
    return ReplyOf(*reply);
}

ReplyOf<ZevChatInfo> SyncSingleChat(ZevSysSingleChatReq& req, RequestContext& context, HandedOut& handed)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // Any negative time asks for the whole conversation; 0 and above ask for what is new. Reading
    // costs nothing, so the stock is not loaded.
    auto reply = Conversation(context.database, *p, req.friendId.str(), req.time < 0, handed);
    if (!reply)
        return ServerFailure(context.name, reply.error());
    return ReplyOf(*reply);
}
} // namespace

void RegisterPolledChatHandlers(HandlerTable& table, std::vector<ChatLineRecord> seed)
{
    // One object for both handlers: with one each, a poll would bring back the lines that the
    // reply to DoSingleChat had already shown.
    auto handed = std::make_shared<HandedOut>();
    table.RegisterTyped(Requests::DoSingleChat, [handed](ZevSingleChatReq& req, RequestContext& context) -> ReplyOf<ZevChatInfo> { return SingleChat(req, context, *handed); });
    table.RegisterTyped(Requests::SysSingleChat, [handed](ZevSysSingleChatReq& req, RequestContext& context) -> ReplyOf<ZevChatInfo>
                       { return SyncSingleChat(req, context, *handed); });

    // The plain line keeps the line; this one takes its price first and tells the stock left.
    Handler keep = PlainChat(std::move(seed));
    table.RegisterTyped(Requests::DoChat, [keep](ZevDoChatReq& req, RequestContext& context) -> ReplyOf<ZevChatInfo>
                       {
                           // PlainChat may give an empty handler, and calling an empty one must be
                           // avoided.
                           if (!keep)
                               return BadRequestReply(context, "no chat kept here");
                           if (req.content.IsNullOrEmpty())
                               return BadRequestReply(context, "an empty chat line");
                           auto p = LoadStockPlayer(context);
                           if (!p)
                               return ServerFailure(context.name, p.error());
                           Ref<ZevPackageItemInfo> stack; // no trumpet: no line, and nothing said
                           if (auto owned = Trumpets(context.database, *p, stack); !owned || *owned <= 0)
                               return owned ? ReplyOf<ZevChatInfo>(ZevChatInfo{}) : ReplyOf<ZevChatInfo>(ServerFailure(context.name, owned.error()));
                           // Gets the whole context and answers in encoded form. Its error goes on
                           // with the same code and text, before Spend, so a line it refuses is
                           // not paid for.
                           HandlerReply kept = keep(context);
                           if (kept.IsError())
                               return Failure{kept.code, kept.text};
                           ZevChatInfo reply;
                           // Decoded again so that the stock left can be added to the reply that
                           // the plain handler made.
                           if (auto read = ParseInto(reply, kept.message); !read)
                               return ServerFailure(context.name, read.error());
                           auto left = Spend(context.database, *p, stack);
                           if (!left)
                               return ServerFailure(context.name, left.error());
                           reply.num_xiaolaba = *left;
                           return ReplyOf(reply);
                       });
}
} // namespace zev::devserver
