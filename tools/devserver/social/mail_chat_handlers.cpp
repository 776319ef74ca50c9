/*
 * Answers the mail and chat requests of a player and keeps their rows in the tables player_mails,
 * chat_lines and player_blocks. The mail handlers load the player's scope, find a mail by its kind
 * and id, and write status changes back through SetStatus; the single and batch handlers share
 * Collect and Delete. Chat lines are numbered per zone as they are stored, and ChatAfter or the
 * ticker picks the ones a caller still lacks. The ticker's count of lines handed out lives in
 * memory, shared by its calls, while the rest is read from the database on each request.
 */
#include "devserver/social/mail_chat_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/feature_services.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/chat.h"
#include "protocol/requests/mail.h"
#include "protocol/requests/zone.h"

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace zev::devserver
{
namespace
{
using Mail = ZevPlayerMailDetail;

// Fixed width, so the texts sort in time order as the client sorts them.
std::string MailChatTimeText(int64_t ms)
{
    // Fifteen digits padded with zeros: 1700000000123 becomes "001700000000123". ChatAfter
    // compares these texts as strings, which agrees with the order of the numbers only while the
    // width is the same. The buffer holds even the longest int64_t with its sign and terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%015lld", static_cast<long long>(ms));
    return text;
}

// A mail as the client sees it, with the two flags of its row that the message does not carry. A
// null `mail` means that no row matched; it is not an error.
struct StoredMail
{
    Ref<Mail> mail;
    bool granted = false;
    bool expired = false;
};

// The attachment id that pays out as the player's gold rather than as a stack of the inventory.
constexpr std::string_view GoldItem = "gold";

// Reads the row by position, so the indexes must follow the column order of MailColumns. Columns 8
// and 10 (granted and expired) are left to the callers, which put them into StoredMail.
Ref<Mail> MailOf(const SqlRow& row)
{
    auto mail = MakeRef<Mail>();
    mail->isPersonal = SqlInt(row[0]) != 0;
    mail->id = SqlInt(row[1]);
    mail->status = static_cast<int32_t>(SqlInt(row[2]));
    mail->title = Text(SqlText(row[3]));
    mail->content = Text(SqlText(row[4]));
    mail->sender = Text(SqlText(row[5]));
    const std::string item = SqlText(row[6]);
    // An empty item id adds no attachment, and Collect relies on that to refuse such a mail.
    if (!item.empty())
    {
        auto attachment = MakeRef<ZevAttachement>();
        attachment->ItemId = Text(item);
        attachment->ItemNum = static_cast<int32_t>(SqlInt(row[7]));
        mail->attachements.Add(attachment);
    }
    // The mailbox lists a mail on its page by kind: without one, no page shows it.
    mail->mailType = static_cast<int32_t>(item.empty() ? ZevEmailType::GONGGAO : ZevEmailType::JIANGLI);
    mail->sendTime = Text(SqlText(row[9]));
    return mail;
}

// Ends inside the WHERE clause, so a caller can append either further AND conditions or an ORDER
// BY. The account and the zone must be bound first, in that order. A new column belongs at the
// end, or the row indexes in MailOf, Mails and FindMail shift.
constexpr const char* MailColumns =
    "SELECT is_personal, id, status, title, content, sender, item_id, item_count, granted, send_time, expired "
    "FROM player_mails "
    "WHERE account_id = ? AND zone = ?";

// Lists mails of every status, the deleted ones too, since deletion only changes the status. Mails
// that are not personal come first, then the personal ones, each group by id.
Result<std::vector<StoredMail>> Mails(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query(std::string(MailColumns) + " ORDER BY is_personal, id", {accountId, zone});
    if (!rows)
        return rows.error();
    std::vector<StoredMail> mails;
    for (const SqlRow& row : *rows)
        mails.push_back({MailOf(row), SqlInt(row[8]) != 0, SqlInt(row[10]) != 0});
    return mails;
}

// Needs the kind as well as the id, because StoreMail numbers personal and other mails separately:
// both kinds can have a mail 1. An unknown mail gives a StoredMail with a null `mail`, and an
// error is left to mean a failed query.
Result<StoredMail> FindMail(Database& db, const PlayerScope& p, bool isPersonal, int64_t id)
{
    auto rows = db.Query(std::string(MailColumns) + " AND is_personal = ? AND id = ?",
                         {p.accountId, p.zone, int64_t{isPersonal ? 1 : 0}, id});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return StoredMail{};
    return StoredMail{MailOf((*rows)[0]), SqlInt((*rows)[0][8]) != 0, SqlInt((*rows)[0][10]) != 0};
}

// Writes status and granted together, so a caller that changes only the status must pass on the
// granted flag it found. The mail in memory is not touched: callers set its status themselves once
// this has succeeded, so that the reply matches the row.
Result<void> SetStatus(Database& db, const PlayerScope& p, const Mail& mail, int32_t status, bool granted)
{
    return db.Execute(
        "UPDATE player_mails SET status = ?, granted = ? WHERE account_id = ? AND zone = ? AND "
        "is_personal = ? AND id = ?",
        {int64_t{status}, int64_t{granted ? 1 : 0}, p.accountId, p.zone, int64_t{mail.isPersonal ? 1 : 0}, mail.id});
}

// Grants the mail's stack (or its gold) once; Status_Fail for a mail granted before, unknown or without
// attachment; Status_expired, granting nothing, for an expired one.
struct Collected
{
    int32_t status = ZevClickMailAttachementResp::Status_Fail;
    // Null only if no such mail exists. This lets a caller tell an unknown mail from one that was
    // found but refused, as both leave the status at Status_Fail.
    Ref<Mail> mail;
    // The stack with its new total, not the amount granted; null for gold and for a collect that
    // granted nothing.
    Ref<ZevPackageItemInfo> stack;
};

// Checks the mail, pays out its first attachment, then marks the mail. The payout is stored before
// the mark, so when storing it fails the mail stays uncollected. The player's scope is changed in
// place, so a batch that passes the same scope again builds on the gold already added.
Result<Collected> Collect(Database& db, PlayerScope& p, const ZevMailReq& req)
{
    auto found = FindMail(db, p, req.isPersonal, req.mailId);
    if (!found)
        return found.error();
    Collected out;
    out.mail = found->mail;
    // These refusals come before the expiry check: a mail that was granted or deleted answers
    // Status_Fail even if it has also expired. A deleted mail can no longer pay out its
    // attachment.
    if (!found->mail || found->granted || found->mail->attachements.IsNullOrEmpty() ||
        found->mail->status == Mail::Status_DontShow)
        return out;
    // The row is left as it was, so an expired mail keeps its status and answers the same on the
    // next attempt.
    if (found->expired)
    {
        out.status = ZevClickMailAttachementResp::Status_expired;
        return out;
    }
    const Ref<ZevAttachement>& attachment = found->mail->attachements[0];
    if (attachment->ItemId.str() == GoldItem)
    {
        // With 200 gold and an attachment of 50, the state holds 250 and is saved at once. The
        // handlers build the player record from this same scope afterwards, so the reply shows the
        // new amount.
        p.state.gold += attachment->ItemNum;
        if (auto saved = p.Save(db); !saved)
            return saved.error();
        if (auto set = SetStatus(db, p, *found->mail, Mail::Status_Rewarded, true); !set)
            return set.error();
        found->mail->status = Mail::Status_Rewarded;
        out.status = ZevClickMailAttachementResp::Status_Success;
        return out;
    }
    auto held = FindStockItem(db, p, attachment->ItemId);
    if (!held)
        return held.error();
    Ref<ZevPackageItemInfo> stack = *held;
    // The player holds none of this item yet, so a new stack is started for it.
    if (!stack)
    {
        stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = attachment->ItemId;
    }
    // PutStockCount receives the total, not the difference: 2 held and 3 attached are stored as 5.
    stack->count += attachment->ItemNum;
    if (auto put = PutStockCount(db, p, stack); !put)
        return put.error();
    if (auto set = SetStatus(db, p, *found->mail, Mail::Status_Rewarded, true); !set)
        return set.error();
    found->mail->status = Mail::Status_Rewarded;
    out.status = ZevClickMailAttachementResp::Status_Success;
    out.stack = stack;
    return out;
}

// Hides the mail by its status and keeps the row, so StoreMail, which counts on from the highest
// id, does not hand out the id again. Deleting a mail twice succeeds both times; an unknown mail
// gives a null Ref rather than an error.
Result<Ref<Mail>> Delete(Database& db, const PlayerScope& p, const ZevMailReq& req)
{
    auto found = FindMail(db, p, req.isPersonal, req.mailId);
    if (!found)
        return found.error();
    if (!found->mail)
        return Ref<Mail>();
    // The granted flag is passed on as found, so deleting a mail does not make its attachment look
    // unpaid.
    if (auto set = SetStatus(db, p, *found->mail, Mail::Status_DontShow, found->granted); !set)
        return set.error();
    found->mail->status = Mail::Status_DontShow;
    return found->mail;
}

Failure NoSuchMail(const RequestContext& context)
{
    return BadRequestReply(context, "no such mail");
}

// The zone's lines: the seed's first, then the stored ones in order.
Result<std::vector<ChatLineRecord>> ZoneLines(Database& db, const std::vector<ChatLineRecord>& seed,
                                              const std::string& zone, int32_t chatType, bool allTypes)
{
    // The seed joins only the list of all types. A request for one chat type gets stored lines
    // alone, and for the full list `chatType` is ignored.
    std::vector<ChatLineRecord> lines = allTypes ? seed : std::vector<ChatLineRecord>{};
    auto rows = db.Query(
        "SELECT chat_type, sender, content, time, sender_id FROM chat_lines WHERE zone = ? ORDER BY line", {zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
        if (allTypes || SqlInt(row[0]) == chatType)
            lines.push_back({SqlText(row[1]), SqlText(row[2]), SqlText(row[3]), SqlText(row[4])});
    return lines;
}

// Picks the lines strictly later than `after`; an empty `after` takes them all. `me` is the
// caller's nickname, matched against the sender name that Chat stored with the line. The lines
// must come in time order, because the time of the last one taken becomes the time of the reply.
Ref<ZevChatInfo> ChatAfter(const std::vector<ChatLineRecord>& lines, const std::string& after, const std::string& me,
                           int64_t now)
{
    auto info = MakeRef<ZevChatInfo>();
    // Starts from the caller's own time, so a reply without new lines hands the same mark back.
    // Each line taken moves it on, and the client can send the result as its next `after`.
    info->time = Text(after);
    for (const ChatLineRecord& line : lines)
    {
        // With `after` at "001700000000123", a line of that same time is skipped and one at
        // "001700000005000" is taken.
        if (!after.empty() && line.time <= after)
            continue;
        auto detail = MakeRef<ZevChatDetail>();
        detail->sender = Text(line.sender);
        detail->context = Text(line.context);
        detail->time = Text(line.time);
        detail->senderId = Text(line.senderId);
        detail->isMy = line.sender == me;
        info->detailList.Add(detail);
        info->time = Text(line.time);
    }
    info->success = true;
    info->serverTime = now;
    return info;
}

// Stores the caller's line, then answers like a sync from the caller's last time. The reply
// therefore holds the new line together with what others have written in the same chat type since
// then.
HandlerReply Chat(ZevDoChatReq& req, RequestContext& context, const std::vector<ChatLineRecord>& seed)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // Refused before anything is stored, so an empty text uses up no line number.
    if (req.content.IsNullOrEmpty())
        return BadRequestReply(context, "an empty chat line");
    if (auto added = StoreChatLine(context.database, p->zone, req.chatType, p->state.nickName,
                                   PlayerIdOf(p->accountId), req.content.str(), context.now);
        !added)
        return ServerFailure(context.name, added.error().message);
    auto lines = ZoneLines(context.database, seed, p->zone, req.chatType, false);
    if (!lines)
        return ServerFailure(context.name, lines.error().message);
    return HandlerReply::Message(*ChatAfter(*lines, req.time.str(), p->state.nickName, context.now));
}

Result<Ref<ZevBlockPlayerResp>> BlockList(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT player_id, server_id FROM player_blocks WHERE account_id = ? AND zone = ? "
                         "ORDER BY player_id",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    auto reply = MakeRef<ZevBlockPlayerResp>();
    for (const SqlRow& row : *rows)
    {
        auto blocked = MakeRef<ZevNewBlockPlayer>();
        blocked->playerID = Text(SqlText(row[0]));
        blocked->serverId = Text(SqlText(row[1]));
        reply->blockPlayers.Add(blocked);
    }
    return reply;
}

// Serves both blocking and unblocking, chosen by `block`. Each path ends with the list read afresh
// from the table, so the reply shows what is stored rather than what was asked.
ReplyOf<ZevBlockPlayerResp> Block(ZevBlockPlayerReq& req, RequestContext& context, bool block)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // Naming no player asks for the list as it stands: the chat window reads its blocked players so.
    if (req.playerId.IsNullOrEmpty())
    {
        auto list = BlockList(context.database, *p);
        if (!list)
            return ServerFailure(context.name, list.error().message);
        return ReplyOf(**list);
    }
    // The INSERT names no columns, so its values must stay in the table's column order: account,
    // zone, player, server. Unblocking a player who is not on the list deletes no row and still
    // answers the list.
    auto done = block ? context.database.Execute("INSERT OR REPLACE INTO player_blocks VALUES (?, ?, ?, ?)",
                                                 {p->accountId, p->zone, req.playerId.str(), req.serverId.str()})
                      : context.database.Execute(
                            "DELETE FROM player_blocks WHERE account_id = ? AND zone = ? AND player_id = ?",
                            {p->accountId, p->zone, req.playerId.str()});
    if (!done)
        return ServerFailure(context.name, done.error().message);
    auto list = BlockList(context.database, *p);
    if (!list)
        return ServerFailure(context.name, list.error().message);
    return ReplyOf(**list);
}

ReplyOf<ZevPlayerMailInfo> RefreshMail(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto mails = Mails(context.database, p->accountId, p->zone);
    if (!mails)
        return ServerFailure(context.name, mails.error().message);
    ZevPlayerMailInfo reply;
    for (const StoredMail& stored : *mails)
        reply.mails.Add(stored.mail);
    return ReplyOf(reply);
}

ReplyOf<ZevPlayerMailDetail> ReadMail(ZevMailReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto found = FindMail(context.database, *p, req.isPersonal, req.mailId);
    if (!found)
        return ServerFailure(context.name, found.error().message);
    if (!found->mail)
        return NoSuchMail(context);
    // Only a new mail becomes read. Without this check, reading a collected or deleted mail would
    // set its status back to Status_Read.
    if (found->mail->status == Mail::Status_New)
    {
        if (auto set = SetStatus(context.database, *p, *found->mail, Mail::Status_Read, found->granted); !set)
            return ServerFailure(context.name, set.error().message);
        found->mail->status = Mail::Status_Read;
    }
    return ReplyOf(*found->mail);
}

// A refused or expired collect is still a normal reply with its status and the mail; only an
// unknown mail is answered as a bad request. The player record is built after Collect, so it
// includes gold that was just paid.
ReplyOf<ZevClickMailAttachementResp> ClickMailAttachement(ZevMailReq& req, RequestContext& context)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto collected = Collect(context.database, *p, req);
    if (!collected)
        return ServerFailure(context.name, collected.error().message);
    if (!collected->mail)
        return NoSuchMail(context);
    ZevClickMailAttachementResp reply;
    reply.status = collected->status;
    reply.mail = collected->mail;
    reply.playerInfo = PlayerRecordOf(*p);
    if (collected->stack)
        reply.packageItems.Add(collected->stack);
    return ReplyOf(reply);
}

// Collects the named mails in the order of the request, all through one player scope. Unlike the
// single click, an unknown mail does not refuse the request: it gets a result with Status_Fail and
// a null mail. Null entries are skipped, so there can be fewer results than entries.
ReplyOf<ZevGetAllMailItemResp> GetAllMailAttachement(ZevAllMailReq& req, RequestContext& context)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    ZevGetAllMailItemResp reply;
    // Keyed by item id so that each item is sent once. Collect returns totals, so the later stack
    // replaces the earlier one: with none held, mails of 3 and 4 give stacks of 3 and then 7, and
    // only the 7 is sent.
    std::map<std::string, Ref<ZevPackageItemInfo>> stacks;
    for (const Ref<ZevMailReq>& one : req.listReq)
    {
        if (!one)
            continue;
        auto collected = Collect(context.database, *p, *one);
        if (!collected)
            return ServerFailure(context.name, collected.error().message);
        auto result = MakeRef<ZevMailResult>();
        // Collect uses the codes of ZevClickMailAttachementResp, and they are copied here as plain
        // numbers. The codes of ZevGetAllMailItemResp must keep the same values.
        result->status = collected->status;
        result->mail = collected->mail;
        reply.result.Add(result);
        if (collected->stack)
            stacks[collected->stack->itemId.str()] = collected->stack;
    }
    for (const auto& [id, stack] : stacks)
        reply.packageItems.Add(stack);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevPlayerMailDetail> DeleteMail(ZevMailReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto deleted = Delete(context.database, *p, req);
    if (!deleted)
        return ServerFailure(context.name, deleted.error().message);
    if (!*deleted)
        return NoSuchMail(context);
    return ReplyOf(**deleted);
}

ReplyOf<ZevListPlayerMail> DeleteAllMail(ZevAllMailReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    ZevListPlayerMail reply;
    for (const Ref<ZevMailReq>& one : req.listReq)
    {
        if (!one)
            continue;
        auto deleted = Delete(context.database, *p, *one);
        if (!deleted)
            return ServerFailure(context.name, deleted.error().message);
        // Unknown mails are left out of the reply without refusing the rest.
        if (*deleted)
            reply.listMail.Add(*deleted);
    }
    return ReplyOf(reply);
}

ReplyOf<ZevChatInfo> SyncChatInfo(const std::shared_ptr<const std::vector<ChatLineRecord>>& seed, ZevSysChatReq& req,
                          RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto lines = ZoneLines(context.database, *seed, p->zone, req.chatType, false);
    if (!lines)
        return ServerFailure(context.name, lines.error().message);
    return ReplyOf(*ChatAfter(*lines, req.time.str(), p->state.nickName, context.now));
}

// Hands an account the zone's lines it has not had, across all chat types and starting with the
// seed. The count works as an index because the seed is fixed and stored lines are only appended:
// at 3 of 5 lines, those at index 3 and 4 go out and the count becomes 5.
ReplyOf<ZevMainChatInfo> SyncMainChatInfo(const std::shared_ptr<const std::vector<ChatLineRecord>>& seed,
                              const std::shared_ptr<std::map<std::pair<int64_t, std::string>, std::size_t>>& handedOut,
                              ZevMainChatReq& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    auto zone = PlayerStore(context.database).CurrentZone(accountId);
    if (!zone)
        return ServerFailure(context.name, zone.error().message);
    auto lines = ZoneLines(context.database, *seed, *zone, 0, true);
    if (!lines)
        return ServerFailure(context.name, lines.error().message);
    // The first request for an account and zone creates the entry with 0, so it starts at the
    // seed. The reference stays valid, since a std::map does not move its elements.
    std::size_t& had = (*handedOut)[{accountId, *zone}];
    ZevMainChatInfo reply;
    auto add = [&reply](const ChatLineRecord& line)
    {
        auto detail = MakeRef<ZevMainChatDetail>();
        detail->sender = Text(line.sender);
        detail->context = Text(line.context);
        detail->time = Text(line.time);
        reply.detailList.Add(detail);
    };
    // Only the newest line is sent, but the count below still moves to the end. The older lines
    // then count as handed out and do not follow in a later request.
    if (request.requireOne)
    {
        if (!lines->empty())
            add(lines->back());
    }
    else
        for (std::size_t i = had; i < lines->size(); ++i)
            add((*lines)[i]);
    had = lines->size();
    return ReplyOf(reply);
}

} // namespace

Result<int64_t> StoreMail(Database& database, int64_t accountId, const std::string& zone, const MailToSend& mail,
                          int64_t now)
{
    // Ids run separately for each account, zone and kind. COALESCE turns the NULL of an empty set
    // into 0, so the first mail gets id 1; after 1, 2 and 3 comes 4.
    auto last = database.Query("SELECT COALESCE(MAX(id), 0) FROM player_mails WHERE account_id = ? AND zone = ? AND "
                               "is_personal = ?",
                               {accountId, zone, int64_t{mail.isPersonal ? 1 : 0}});
    if (!last)
        return last.error();
    const int64_t id = SqlInt((*last)[0][0]) + 1;
    // Granted starts as the literal 0, and a mail without an item stores a count of 0 whatever the
    // caller passed. The order of the values must match the column list.
    if (auto added = database.Execute(
            "INSERT INTO player_mails (account_id, zone, is_personal, id, status, title, content, sender, item_id, "
            "item_count, granted, send_time, expired) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
            {accountId, zone, int64_t{mail.isPersonal ? 1 : 0}, id, int64_t{Mail::Status_New}, mail.title, mail.content,
             mail.sender, mail.itemId, int64_t{mail.itemId.empty() ? 0 : mail.itemCount}, MailChatTimeText(now),
             int64_t{mail.expired ? 1 : 0}});
        !added)
        return added.error();
    return id;
}

// The mails are read first, so a failed query leaves `ext` untouched. Otherwise the container is
// created if it is null and its list is replaced by a new one, which stays empty for a player
// without mails.
Result<void> AddMailMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                             ZevMainPBRespExt& ext)
{
    auto mails = Mails(database, accountId, zone);
    if (!mails)
        return mails.error();
    if (!ext.mails)
        ext.mails = MakeRef<ZevPlayerMailInfo>();
    ext.mails->mails = List<Ref<ZevPlayerMailDetail>>::New();
    for (const StoredMail& stored : *mails)
        ext.mails->mails.Add(stored.mail);
    return {};
}

void RegisterMailChatHandlers(HandlerTable& table, std::vector<ChatLineRecord> seedLines)
{
    // Shared by the chat handlers registered below. Each lambda holds its own shared_ptr, so the
    // seed lives as long as any of them does.
    auto seed = std::make_shared<const std::vector<ChatLineRecord>>(std::move(seedLines));
    table.RegisterTyped<ServerAccept>(Requests::RefreshMail, &RefreshMail);
    table.RegisterTyped<ZevMailReq>(Requests::ReadMail, &ReadMail);
    table.RegisterTyped<ZevMailReq>(Requests::ClickMailAttachement, &ClickMailAttachement);
    table.RegisterTyped<ZevAllMailReq>(Requests::GetAllMailAttachement, &GetAllMailAttachement);
    table.RegisterTyped<ZevMailReq>(Requests::DeleteMail, &DeleteMail);
    table.RegisterTyped<ZevAllMailReq>(Requests::DeleteAllMail, &DeleteAllMail);

    table.RegisterTyped<ZevSysChatReq>(Requests::SyncChatInfo, [seed](ZevSysChatReq& req, RequestContext& context) -> ReplyOf<ZevChatInfo>
                                       { return SyncChatInfo(seed, req, context); });
    // By account and zone: how many of the zone's lines it has had.
    auto handedOut = std::make_shared<std::map<std::pair<int64_t, std::string>, std::size_t>>();
    // Captures the map by shared pointer, so the counts persist from one request to the next and
    // are the same for all copies of the handler. They are not stored: a newly registered table
    // starts again from 0 and hands out the lines anew.
    auto ticker = [seed, handedOut](ZevMainChatReq& request, RequestContext& context)
    { return SyncMainChatInfo(seed, handedOut, request, context); };
    table.RegisterTyped(Requests::SyncMainChatInfo, ticker);

    table.RegisterTyped<ZevBlockPlayerReq>(Requests::BlockPlayer, [](ZevBlockPlayerReq& req, RequestContext& context) -> ReplyOf<ZevBlockPlayerResp>
                                           { return Block(req, context, true); });
    table.RegisterTyped<ZevBlockPlayerReq>(Requests::UnBlockPlayer, [](ZevBlockPlayerReq& req, RequestContext& context) -> ReplyOf<ZevBlockPlayerResp>
                                           { return Block(req, context, false); });
}
Handler PlainChat(std::vector<ChatLineRecord> seedLines)
{
    auto seed = std::make_shared<const std::vector<ChatLineRecord>>(std::move(seedLines));
    return TypedHandler<ZevDoChatReq>([seed](ZevDoChatReq& req, RequestContext& context)
                                      { return Chat(req, context, *seed); });
}
// Numbers the line within its zone across all chat types, starting at 1; ZoneLines sorts by this
// number. The INSERT relies on the column order of chat_lines, where the sender's id comes last.
Result<void> StoreChatLine(Database& database, const std::string& zone, int32_t chatType, const std::string& sender,
                           const std::string& senderId, const std::string& content, int64_t now)
{
    auto last = database.Query("SELECT COALESCE(MAX(line), 0) FROM chat_lines WHERE zone = ?", {zone});
    if (!last)
        return last.error();
    const int64_t line = SqlInt((*last)[0][0]) + 1;
    auto added = database.Execute("INSERT INTO chat_lines VALUES (?, ?, ?, ?, ?, ?, ?)",
                                  {zone, line, int64_t{chatType}, sender, content, MailChatTimeText(now), senderId});
    if (!added)
        return added.error();
    return {};
}

// Runs inside the server through its door, with the server's database and clock. The account is
// looked up by name first, since both the zone and the mail hang on its id.
Result<int64_t> MailDesk::Send(std::string_view account, const MailToSend& mail)
{
    return door.RunFor<int64_t>(
        [&](DoorContext& server) -> Result<int64_t>
        {
            auto accountId = server.accounts.IdOf(account);
            if (!accountId)
                return accountId.error();
            // A lookup can succeed and still find nothing. The empty optional is turned into an
            // error of its own here, before it is dereferenced below.
            if (!*accountId)
                return MakeError("no account " + std::string(account));
            auto zone = PlayerStore(server.database).CurrentZone(**accountId);
            if (!zone)
                return zone.error();
            return StoreMail(server.database, **accountId, *zone, mail, server.now);
        });
}
} // namespace zev::devserver
