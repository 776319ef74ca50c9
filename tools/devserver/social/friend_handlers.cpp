#include "devserver/social/friend_handlers.h"

#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "devserver/store/player_store.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int64_t FirstPlayerNumber = 100000; // as the account store numbers player ids
constexpr std::uintmax_t MaxLevelBytes = 4u << 20;
constexpr int32_t UnknownPlayer = 923;
/// The lowest VIP level that may speak in the world and VIP channels.
constexpr int32_t LimitVipLevel = 1;

/// The account of a player id the account store gave out; nothing for any other text.
std::optional<int64_t> AccountOfPlayer(const std::string& playerId)
{
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(playerId.data(), playerId.data() + playerId.size(), number);
    if (ec != std::errc() || end != playerId.data() + playerId.size() || number <= FirstPlayerNumber)
        return std::nullopt;
    const int64_t account = number - FirstPlayerNumber;
    if (PlayerIdOf(account) != playerId)
        return std::nullopt;
    return account;
}

/// The stored player of that id in the zone; nothing when the zone has no such player.
Result<std::optional<PlayerState>> StoredPlayer(Database& db, const std::string& zone, const std::string& playerId)
{
    const std::optional<int64_t> account = AccountOfPlayer(playerId);
    if (!account)
        return std::optional<PlayerState>();
    auto exists = db.Query("SELECT 1 FROM accounts WHERE id = ?", {*account});
    if (!exists)
        return exists.error();
    if (exists->empty())
        return std::optional<PlayerState>();
    auto rows = db.Query("SELECT 1 FROM players WHERE account_id = ? AND zone = ?", {*account, zone});
    if (!rows)
        return rows.error();
    auto state = PlayerStore(db).Load(*account, zone);
    if (!state)
        return state.error();
    // A role of the zone, or a player whose state the zone keeps.
    if (rows->empty() && !state->known)
        return std::optional<PlayerState>();
    return std::optional<PlayerState>(std::move(*state));
}

Result<Ref<ZevPlayerBaseInfo>> ProfileOf(Database& db, const std::string& zone, int64_t accountId,
                                         const PlayerState& state, int32_t vipLevel)
{
    auto info = MakeRef<ZevPlayerBaseInfo>();
    info->playerID = Text(PlayerIdOf(accountId));
    info->playerName = Text(state.nickName);
    info->headTexture = Text("");
    info->level = state.level;
    info->vipLevel = vipLevel;
    int64_t fight = 0;
    for (const GeneralRecord& g : state.generals)
    {
        auto general = MakeRef<ZevPlayerWuJiangInfo>();
        general->wuJiangName = Text(g.name);
        general->star = g.star;
        general->level = g.level;
        general->breakLevel = g.breakLevel;
        general->fight = g.fight;
        fight += g.fight;
        info->wuJiangs.Add(general);
    }
    info->fight = static_cast<int32_t>(std::clamp<int64_t>(fight, INT32_MIN, INT32_MAX));
    LegionStore legions(db, zone);
    auto legion = legions.LegionOf(accountId);
    if (!legion)
        return legion.error();
    if (*legion)
    {
        auto record = legions.Find(**legion);
        if (!record)
            return record.error();
        if (*record)
            info->armyName = Text((*record)->name);
    }
    return info;
}

HandlerReply ChatInitInfo(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    ZevChatInitInfo reply;
    const Ref<ZevPlayerInfo> me = PlayerRecordOf(*p);
    auto profile = ProfileOf(context.database, p->zone, p->accountId, p->state, me ? me->VipLevel : 0);
    if (!profile)
        return ModeFailure(context.name, profile.error().message);
    reply.playerInfo = *profile;
    auto legion = LegionStore(context.database, p->zone).LegionOf(p->accountId);
    if (!legion)
        return ModeFailure(context.name, legion.error().message);
    reply.isInLegion = legion->has_value();
    reply.legionId = legion->value_or(0);
    auto blocks = context.database.Query("SELECT player_id, server_id FROM player_blocks WHERE account_id = ? AND "
                                         "zone = ? ORDER BY player_id",
                                         {p->accountId, p->zone});
    if (!blocks)
        return ModeFailure(context.name, blocks.error().message);
    for (const SqlRow& row : *blocks)
    {
        auto blocked = MakeRef<ZevNewBlockPlayer>();
        blocked->playerID = Text(SqlText(row[0]));
        blocked->serverId = Text(SqlText(row[1]));
        reply.blockPlayers.Add(blocked);
    }
    reply.limitVipLevel = LimitVipLevel;
    return HandlerReply::Message(reply);
}

HandlerReply FriendDetail(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ModeFailure(context.name, target.error().message);
    if (!*target)
        return HandlerReply::Error(UnknownPlayer, "no such player in this zone");
    auto profile = ProfileOf(context.database, p->zone, *AccountOfPlayer(req.playerId.str()), **target, 0);
    if (!profile)
        return ModeFailure(context.name, profile.error().message);
    return HandlerReply::Message(**profile);
}

HandlerReply SingleApply(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    ZevSingleApplyResp reply;
    const std::string me = PlayerIdOf(p->accountId);
    if (req.playerId.str() == me)
    {
        reply.status = 2;
        return HandlerReply::Message(reply);
    }
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ModeFailure(context.name, target.error().message);
    if (!*target)
    {
        reply.status = 1;
        return HandlerReply::Message(reply);
    }
    auto stored = context.database.Execute("INSERT OR IGNORE INTO friend_applications VALUES (?, ?, ?)",
                                           {p->zone, me, req.playerId.str()});
    if (!stored)
        return ModeFailure(context.name, stored.error().message);
    return HandlerReply::Message(reply);
}

HandlerReply FriendBattle(ZevSingleReq& req, RequestContext& context, const std::filesystem::path& levelFolder)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ModeFailure(context.name, target.error().message);
    if (!*target || req.playerId.str() == PlayerIdOf(p->accountId))
        return HandlerReply::Error(UnknownPlayer, "no such opponent in this zone");
    const std::filesystem::path path = levelFolder / "level_pvp.json";
    std::error_code ec;
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return HandlerReply::Error(ServerCode::unkownError, "no duel level");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
    if (!file || !(*file)->firstLevelInfo)
        return HandlerReply::Error(ServerCode::unkownError, "the duel level does not read");
    return HandlerReply::Message(*(*file)->firstLevelInfo);
}
} // namespace

void RegisterFriendHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // In place of any fixed sample answers of these names.
    table.Replace("chatInitInfo", TypedHandler<ServerAccept>(std::function<HandlerReply(ServerAccept&, RequestContext&)>(
                                      [](ServerAccept&, RequestContext& context) { return ChatInitInfo(context); })));
    table.Replace(std::string(RequestName::FriendDetail),
                  TypedHandler<ZevSingleReq>(std::function<HandlerReply(ZevSingleReq&, RequestContext&)>(&FriendDetail)));
    table.Replace(std::string(RequestName::SingleApply),
                  TypedHandler<ZevSingleReq>(std::function<HandlerReply(ZevSingleReq&, RequestContext&)>(&SingleApply)));
    table.Replace(std::string(RequestName::FriendBattle),
                  TypedHandler<ZevSingleReq>(std::function<HandlerReply(ZevSingleReq&, RequestContext&)>(
                      [levelFolder](ZevSingleReq& req, RequestContext& context)
                      { return FriendBattle(req, context, levelFolder); })));
}
} // namespace zev::devserver
