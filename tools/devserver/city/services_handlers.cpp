/*
 * Answers requests for level data, centre notices, renames, chat heads, password changes and
 * feedback, and supplies scroll notices and the rename price to other code. The handlers work on
 * the session's account, check the request, store the change and build the reply from the values
 * they hold. The count in player_renames decides both the price charged and the price shown, so
 * the rename, the player record and the main data have to apply the same rule to it. A refusal is
 * either a status or flag inside the reply or a WRONG_PB error.
 */
#include "devserver/city/services_handlers.h"

#include "core/crypto/base64.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/account.h"
#include "protocol/requests/common.h"
#include "protocol/requests/startup.h"
#include "protocol/requests/zone.h"

#include <algorithm>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int32_t NameTakenStatus = 1;
constexpr int32_t NoGoldStatus = 2;

using Player = PlayerScope;

// A player who never renamed has no row, which counts as 0. Only the account id and the zone of
// the player are read, and AddServicesMainData relies on that.
Result<int32_t> RenameCount(Database& db, const Player& p)
{
    auto rows = db.Query("SELECT count FROM player_renames WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt((*rows)[0][0]));
}

// The price shown is that of the next rename, so callers pass the count as it stands after their
// own change: 0 gives a free rename, 1 or more gives RenamePrice.
Ref<ZevPlayerInfo> Record(const Player& p, int32_t renames)
{
    auto info = PlayerRecordOf(p);
    info->changenamePrice = renames == 0 ? 0 : RenamePrice;
    return info;
}

// The digest text that a password field carries as Base64; empty when it is none.
std::string PasswordDigestOf(const ByteArray& bytes)
{
    const auto base64 = bytes.value_or(std::vector<uint8_t>());
    auto digest = Base64Decode(std::string_view(reinterpret_cast<const char*>(base64.data()), base64.size()));
    std::string text = digest ? std::string(digest->begin(), digest->end()) : std::string();
    // Accepts exactly 32 characters of 0-9 and a-f. Upper-case digits, another length or text that
    // is not Base64 all give the empty string, which RePassword takes as a refusal.
    const bool hex =
        text.size() == 32 &&
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex ? text : std::string();
}

ReplyOf<ZevPlayerLevelupInfoExt> GetPlayerLevelUp(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto renames = RenameCount(context.database, *p);
    ZevPlayerLevelupInfoExt reply;
    reply.levelupInfo = MakeRef<ZevPlayerLevelUpInfo>();
    reply.levelupInfo->level = p->state.level;
    // If the count cannot be read the reply still goes out, with the price of a first rename.
    reply.playerInfo = Record(*p, renames ? *renames : 0);
    reply.levelUpGuanQiaInfo = MakeRef<LevelUpGuanQiaInfo>();
    return ReplyOf(reply);
}

ReplyOf<ZevCenterNotice> GetCenterNotice(ServerAccept&, RequestContext& context)
{
    auto rows =
        context.database.Query("SELECT content, seconds FROM server_notices WHERE kind = 'centre' ORDER BY rowid");
    if (!rows)
        return ServerFailure(context.name, rows.error());
    ZevCenterNotice reply;
    // Created before the loop, so a table without centre notices gives an empty list rather than
    // an unset one.
    reply.noticeList = List<Ref<ZevCenterNoticeItem>>::New();
    for (const auto& row : *rows)
    {
        auto item = MakeRef<ZevCenterNoticeItem>();
        item->content = Text(SqlText(row[0]));
        item->seconds = static_cast<int32_t>(SqlInt(row[1]));
        reply.noticeList.Add(item);
    }
    return ReplyOf(reply);
}

// Checks everything before the first write: the name's length, the rename count, whether the name
// is taken and the gold. Only then are the player state, the account's role name and the count
// stored, in that order.
ReplyOf<ZevChangeNicknameResp> ChangeNickName(ZevChangeNickNameReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const std::string name = request.modifiedname.str();
    // size() counts bytes, so a name in a script that needs several bytes per character reaches
    // the limit with fewer than 64 characters.
    if (name.empty() || name.size() > 64)
        return HandlerReply::Error(ServerCode::WRONG_PB, "the name cannot be kept");
    auto renames = RenameCount(context.database, *p);
    if (!renames)
        return ServerFailure(context.name, renames.error());
    ZevChangeNicknameResp reply;
    auto taken = context.accounts.IsRoleNameTaken(p->zone, name, p->accountId);
    if (!taken)
        return ServerFailure(context.name, taken.error());
    // Uses the count from before this rename. With 150 gold the first rename costs 0, the second
    // costs 100 and leaves 50, and the third is refused.
    const int32_t price = *renames == 0 ? 0 : RenamePrice;
    if (*taken || p->state.gold < price)
    {
        // A taken name wins over missing gold when both apply. The record goes back with the old
        // name, gold and price, as nothing has been changed yet.
        reply.changenameStatus = *taken ? NameTakenStatus : NoGoldStatus;
        reply.playerinfo = Record(*p, *renames);
        return ReplyOf(reply);
    }
    p->state.gold -= price;
    p->state.nickName = name;
    PlayerStore players(context.database);
    if (auto saved = players.Save(p->accountId, p->zone, p->state); !saved)
        return ServerFailure(context.name, saved.error());
    // The role name is held by the account store as well as in the player state, so both have to
    // be given the new name.
    if (auto role = context.accounts.SetRole(p->accountId, p->zone, name); !role)
        return ServerFailure(context.name, role.error());
    // The first rename inserts 1 and later ones add to the row, which is what ends the free
    // rename.
    if (auto counted = context.database.Execute("INSERT INTO player_renames (account_id, zone, count) VALUES (?, ?, 1) "
                                                "ON CONFLICT (account_id, zone) DO UPDATE SET count = count + 1",
                                                {p->accountId, p->zone});
        !counted)
        return ServerFailure(context.name, counted.error());
    // The count read earlier is now one behind the table, hence the + 1; without it the reply to a
    // first rename would still show a free one.
    reply.playerinfo = Record(*p, *renames + 1);
    return ReplyOf(reply);
}

ReplyOf<ZevChatInfo> ChooseChatHead(ZevChooseHeadReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    const std::string head = request.wuJiangId.str();
    // The head must match the name of one of the player's stored generals exactly.
    const bool owned = std::any_of(p->state.generals.begin(), p->state.generals.end(),
                                   [&head](const GeneralRecord& g) { return g.name == head; });
    if (!owned)
        return HandlerReply::Error(ServerCode::WRONG_PB, "the head is not an owned general");
    // One head is kept per account and zone, and a later choice replaces it.
    if (auto kept = context.database.Execute("INSERT INTO player_heads (account_id, zone, head) VALUES (?, ?, ?) "
                                             "ON CONFLICT (account_id, zone) DO UPDATE SET head = excluded.head",
                                             {p->accountId, p->zone, head});
        !kept)
        return ServerFailure(context.name, kept.error());
    ZevChatInfo reply;
    reply.time = request.time;
    reply.headTex = Text(head);
    reply.success = true;
    return ReplyOf(reply);
}

// Proves the old password by logging in with it, then stores the new digest under the unchanged
// account name. A wrong old password is a normal reply with success false; requests for another
// account or with fields that are not digests are errors.
ReplyOf<ZevChangePasswordResp> RePassword(ZevChangePasswordReq& request, RequestContext& context)
{
    const int64_t accountId = context.session.accountId.value_or(0);
    auto account = context.accounts.Find(accountId);
    if (!account)
        return ServerFailure(context.name, account.error());
    // Only the session's own account: a request naming another player is refused.
    if (request.userName.view() != account->playerId && request.userName.view() != PlayerIdOf(accountId))
        return HandlerReply::Error(ServerCode::WRONG_PB, "not the session's account");
    const std::string oldDigest = PasswordDigestOf(request.oldPassword);
    const std::string newDigest = PasswordDigestOf(request.changePassword);
    if (oldDigest.empty() || newDigest.empty())
        return HandlerReply::Error(ServerCode::WRONG_PB, "the passwords are not digests");
    ZevChangePasswordResp reply;
    // The name comes from the stored account and not from the request, so the login checks the
    // account that the session belongs to.
    auto check = context.accounts.LoginOrCreate(account->name, oldDigest, "", "");
    if (!check)
    {
        // Only a wrong password is an answer for the player; other login errors are reported as
        // server failures.
        if (check.error().code != AccountStore::WrongPassword)
            return ServerFailure(context.name, check.error());
        reply.success = false;
        return ReplyOf(reply);
    }
    if (auto changed = context.accounts.Rename(accountId, account->name, newDigest); !changed)
        return ServerFailure(context.name, changed.error());
    reply.success = true;
    return ReplyOf(reply);
}

ReplyOf<UpdateBugRes> PlayerFeedback(UpdateBugReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    UpdateBugRes reply;
    // Feedback without a title or a text is not stored, and the reply goes back without result
    // being set.
    if (request.title.IsNullOrEmpty() || request.text.IsNullOrEmpty())
        return ReplyOf(reply);
    if (auto kept =
            context.database.Execute("INSERT INTO player_feedback (account_id, zone, title, text) VALUES (?, ?, ?, ?)",
                                     {p->accountId, p->zone, request.title.str(), request.text.str()});
        !kept)
        return ServerFailure(context.name, kept.error());
    reply.result = true;
    return ReplyOf(reply);
}
} // namespace

// The window leaves out its start and includes its end. With nowMs 100000 and windowMs 60000 it
// takes created_ms from 40001 to 100000, so polls exactly one window apart neither repeat a notice
// nor skip one. The rowid orders notices of the same millisecond.
std::vector<std::string> RecentScrollNotices(Database& database, int64_t nowMs, int64_t windowMs)
{
    std::vector<std::string> notices;
    auto rows = database.Query("SELECT content FROM server_notices WHERE kind = 'scroll' AND created_ms > ? AND "
                               "created_ms <= ? ORDER BY created_ms, rowid",
                               {nowMs - windowMs, nowMs});
    if (!rows)
    {
        LogError("devserver: the notices cannot be read: " + rows.error().message);
        return notices;
    }
    for (const auto& row : *rows)
        notices.push_back(SqlText(row[0]));
    return notices;
}

Result<void> AddServicesMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                 ZevMainPBRespExt& ext)
{
    // Filled with just the two fields RenameCount reads, which saves loading the whole player.
    Player p;
    p.accountId = accountId;
    p.zone = zone;
    auto renames = RenameCount(database, p);
    if (!renames)
        return renames.error();
    // Both the reply body and its player record may be unset, and then there is nowhere to put the
    // price.
    if (ext.resp && ext.resp->playerInfo)
        ext.resp->playerInfo->changenamePrice = *renames == 0 ? 0 : RenamePrice;
    return {};
}

void RegisterServicesHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::GetPlayerLevelUp, &GetPlayerLevelUp);
    table.RegisterTyped<ServerAccept>(Requests::GetCenterNotice, &GetCenterNotice);
    table.RegisterTyped<ZevChangeNickNameReq>(Requests::ChangeNickName, &ChangeNickName);
    table.RegisterTyped<ZevChooseHeadReq>(Requests::ChooseChatHead, &ChooseChatHead);
    table.RegisterTyped<ZevChangePasswordReq>(Requests::Repassword, &RePassword);
    table.RegisterTyped<UpdateBugReq>(Requests::PlayerFeedback, &PlayerFeedback);
}
} // namespace zev::devserver
