/*
 * Answers the social requests of a player: profiles, friend applications, the friend list with its
 * daily power gifts, and duels against another player. RegisterFriendHandlers binds the request
 * names to handlers, which load the caller with PlayerScope::Load and then work on rows of the
 * caller's zone. An application is a row in friend_applications; Agree turns it into two
 * friendships rows through MakeFriends, which also removes the application. Reward and Gain then
 * pass power along those two rows, one marking a gift as waiting and the other collecting it.
 * Other players are looked up through StoredPlayer, directly or by way of RecordOf, so an id the
 * zone does not know is told apart from a database error.
 */
#include "devserver/social/friend_handlers.h"

#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/requests/common.h"
#include "protocol/requests/social.h"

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
// Error code for a target that cannot be used: not in the zone, the caller himself in a duel, or
// no name given to the single gift requests.
constexpr int32_t UnknownPlayer = 923;
/// The lowest VIP level that may speak in the world and VIP channels.
constexpr int32_t LimitVipLevel = 1;

/// The stored player of that id in the zone; nothing when the zone has no such player.
Result<std::optional<PlayerState>> StoredPlayer(Database& db, const std::string& zone, const std::string& playerId)
{
    // The result has three outcomes that callers must test in turn: an error, an empty optional
    // for an id that names nobody here, and a loaded state. An id that yields no account number
    // ends here without a query.
    const std::optional<int64_t> account = AccountOfPlayerId(playerId);
    if (!account)
        return std::optional<PlayerState>();
    auto exists = db.Query("SELECT 1 FROM accounts WHERE id = ?", {*account});
    if (!exists)
        return exists.error();
    if (exists->empty())
        return std::optional<PlayerState>();
    // The role row is looked up apart from the state, because either one is enough to count as a
    // player of the zone. The verdict waits until both are known.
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

// Builds the full profile of a player from a state that is already loaded, adding the legion name
// from the database. The VIP level is passed in because it is not taken from PlayerState here.
Result<Ref<ZevPlayerBaseInfo>> ProfileOf(Database& db, const std::string& zone, int64_t accountId,
                                         const PlayerState& state, int32_t vipLevel)
{
    auto info = MakeRef<ZevPlayerBaseInfo>();
    info->playerID = Text(PlayerIdOf(accountId));
    info->playerName = Text(state.nickName);
    info->headTexture = Text("");
    info->level = state.level;
    info->vipLevel = vipLevel;
    // Summed in 64 bits so that large teams do not overflow, then clamped to the 32-bit field: two
    // generals of 1,500,000,000 add up to 3,000,000,000 and are sent as 2,147,483,647. The fight
    // of a single general is sent as stored.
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
    // Two lookups can come back empty: the player may be in no legion, or the legion id may have
    // no record. In both cases armyName keeps its default and the profile is still sent.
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

// Gathers what the chat needs at its start: the caller's own profile, his legion, the players he
// has blocked and the VIP level needed to speak.
ReplyOf<ZevChatInitInfo> ChatInitInfo(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    ZevChatInitInfo reply;
    // The player record may be null, in which case the profile shows VIP level 0.
    const Ref<ZevPlayerInfo> me = PlayerRecordOf(*p);
    auto profile = ProfileOf(context.database, p->zone, p->accountId, p->state, me ? me->VipLevel : 0);
    if (!profile)
        return ServerFailure(context.name, profile.error().message);
    reply.playerInfo = *profile;
    auto legion = LegionStore(context.database, p->zone).LegionOf(p->accountId);
    if (!legion)
        return ServerFailure(context.name, legion.error().message);
    // Without a legion the reply carries false and id 0, so isInLegion is the field that tells the
    // cases apart.
    reply.isInLegion = legion->has_value();
    reply.legionId = legion->value_or(0);
    auto blocks = context.database.Query("SELECT player_id, server_id FROM player_blocks WHERE account_id = ? AND "
                                         "zone = ? ORDER BY player_id",
                                         {p->accountId, p->zone});
    if (!blocks)
        return ServerFailure(context.name, blocks.error().message);
    for (const SqlRow& row : *blocks)
    {
        auto blocked = MakeRef<ZevNewBlockPlayer>();
        blocked->playerID = Text(SqlText(row[0]));
        blocked->serverId = Text(SqlText(row[1]));
        reply.blockPlayers.Add(blocked);
    }
    reply.limitVipLevel = LimitVipLevel;
    return ReplyOf(reply);
}

// Shows another player's profile. Unlike SingleApply, which reports an unknown id in the status
// field of a normal reply, this one answers with an error code.
ReplyOf<ZevPlayerBaseInfo> FriendDetail(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ServerFailure(context.name, target.error().message);
    if (!*target)
        return HandlerReply::Error(UnknownPlayer, "no such player in this zone");
    // StoredPlayer returned a player only after reading an account number from this same id, so
    // the optional holds a value here. The VIP level of the target is not looked up; the profile
    // carries 0.
    auto profile = ProfileOf(context.database, p->zone, *AccountOfPlayerId(req.playerId.str()), **target, 0);
    if (!profile)
        return ServerFailure(context.name, profile.error().message);
    return ReplyOf(**profile);
}

// Files one application from the caller to the named player. The outcome travels in the status: 2
// for the caller's own id, 1 for an id unknown in the zone, and the untouched default once the
// application is stored.
ReplyOf<ZevSingleApplyResp> SingleApply(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    ZevSingleApplyResp reply;
    const std::string me = PlayerIdOf(p->accountId);
    // Checked before the lookup, since the caller is himself a stored player and would otherwise
    // pass as a valid target.
    if (req.playerId.str() == me)
    {
        reply.status = 2;
        return ReplyOf(reply);
    }
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ServerFailure(context.name, target.error().message);
    if (!*target)
    {
        // An unknown player is 1 here but 3 (SearchUnknown) in SearchFriend, so the two replies do
        // not share one set of status values.
        reply.status = 1;
        return ReplyOf(reply);
    }
    auto stored = StoreFriendApplication(context.database, p->zone, me, req.playerId.str());
    if (!stored)
        return ServerFailure(context.name, stored.error().message);
    return ReplyOf(reply);
}

constexpr std::size_t DuelTeam = 3; // a player's first generals make his duel team, as his battle team is made

// The duel level's warrior for a general: one of the level's own warriors (either side, or a candidate) by name.
Ref<WarriorData> DuelWarrior(const PBLevelInfo& file, const std::string& general)
{
    // The order of the pools decides which warrior is taken when a name occurs in more than one:
    // the player's side first, then the enemy's, then the candidates.
    const List<Ref<WarriorData>>* const pools[] = {&file.firstLevelInfo->playerWarrior,
                                                   &file.firstLevelInfo->enemyWarrior, &file.playerCandi};
    for (const List<Ref<WarriorData>>* pool : pools)
        if (!pool->IsNull())
            for (const Ref<WarriorData>& warrior : *pool)
                if (warrior && warrior->warriorName.str() == general)
                {
                    // Writing the warrior out and parsing it again gives a separate object, so
                    // both sides can field the same general without sharing one warrior.
                    auto copy = Parse<WarriorData>(Serialize(*warrior)); // a side of its own
                    if (copy)
                        return *copy;
                    return nullptr;
                }
    return nullptr;
}

// One side from its team: the team's generals the level holds a warrior for, in team order; a team without any
// keeps the level's side. Its flocks lose the places of warriors it no longer has.
void TeamSide(const PBLevelInfo& file, const PlayerState& player, List<Ref<WarriorData>>& side,
              List<Ref<FlockData>>& flocks)
{
    // Only the first DuelTeam generals are tried, and a gap is not filled from further down. With
    // generals A, B, C, D and no warrior for B, the side becomes A, C; D is not considered.
    auto warriors = List<Ref<WarriorData>>::New();
    for (std::size_t i = 0; i < player.generals.size() && i < DuelTeam; ++i)
        if (Ref<WarriorData> warrior = DuelWarrior(file, player.generals[i].name))
            warriors.Add(warrior);
    // An empty result leaves both the side and its flocks as the level has them, so the duel does
    // not start with a side without warriors.
    if (warriors.Count() == 0)
        return;
    side = warriors;
    const auto count = static_cast<int32_t>(warriors.Count());
    if (!flocks.IsNull())
        for (const Ref<FlockData>& flock : flocks)
            if (flock && !flock->warriorId.IsNull())
            {
                // The ids are treated as places in the new warrior list, so those at or past its
                // length are dropped. With 2 warriors, a flock of 0, 1, 2, 3 keeps 0 and 1. A
                // flock whose places are all gone stays in the list with no ids.
                auto kept = List<int32_t>::New();
                for (const int32_t id : flock->warriorId)
                    if (id < count)
                        kept.Add(id);
                flock->warriorId = kept;
            }
}

// Makes a duel from the level file in levelFolder: the caller's team takes the player's side and
// the target's team the enemy side. The file is read on every request, so a changed level takes
// effect without a restart.
ReplyOf<LevelInfo> FriendBattle(ZevSingleReq& req, RequestContext& context, const std::filesystem::path& levelFolder)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto target = StoredPlayer(context.database, p->zone, req.playerId.str());
    if (!target)
        return ServerFailure(context.name, target.error().message);
    // Playing against oneself is refused with the same code as an unknown opponent.
    if (!*target || req.playerId.str() == PlayerIdOf(p->accountId))
        return HandlerReply::Error(UnknownPlayer, "no such opponent in this zone");
    const std::filesystem::path path = levelFolder / "level_pvp.json";
    std::error_code ec;
    // An empty folder has to be refused by itself, because joining it with the file name would
    // give a path relative to the working directory. The error_code overloads keep a file system
    // failure from throwing; file_size then returns the largest value of its type, which counts as
    // too big.
    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > MaxLevelBytes)
        return HandlerReply::Error(ServerCode::unkownError, "no duel level");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
    // The null test on firstLevelInfo is needed as well as the parse result, since DuelWarrior and
    // the copy below both dereference it.
    if (!file || !(*file)->firstLevelInfo)
        return HandlerReply::Error(ServerCode::unkownError, "the duel level does not read");
    const PBLevelInfo& duel = **file;
    // The reply is built in a copy so that duel stays as read. The second TeamSide call still
    // searches the level's full set of warriors, not a player's side already replaced by the first
    // call.
    auto level = Parse<LevelInfo>(Serialize(*duel.firstLevelInfo));
    if (!level || !*level)
        return HandlerReply::Error(ServerCode::unkownError, "the duel level does not copy");
    TeamSide(duel, p->state, (*level)->playerWarrior, (*level)->playerFlockData);
    TeamSide(duel, **target, (*level)->enemyWarrior, (*level)->enemyFlockData);
    return ReplyOf(**level);
}

// The friend list and its power gifts. A friendship is two rows, one per direction; the row (me, friend) holds
// the day I last gave that friend power and whether the friend's gift waits for me.
constexpr int32_t MaxFriends = 30;
// Power credited for one gift. Both Gain and Reward multiply by it, so the amount announced to the
// giver matches the amount the receiver collects.
constexpr int32_t PowerPerGift = 2;
// RefreshFriend stops once it has this many players to suggest.
constexpr int32_t RecommendedCount = 5;
constexpr int32_t SearchUnknown = 3; // "FriendStatus_3"
// Status for a search that finds the caller himself; the reply then carries no record.
constexpr int32_t SearchSelf = 2;
// Error code with which SingleAgree and AgreeAll answer when Agree fails.
constexpr int32_t FriendListFull = 924;
/// The longest id list "MultApply" and "DeleteFriend" take: one request must not run unbounded work.
constexpr size_t MaxIds = 100;

// The number of whole days on the context's clock. It changes when the time crosses a multiple of
// DayMs, not a full day after the last gift, so a gift shortly before the boundary may be followed
// by another shortly after it.
int64_t Today(const RequestContext& context)
{
    return context.now / DayMs;
}

// The friends of one player, longest-standing first; the id settles the order among friendships of
// the same time. Rows are returned even for friends whose player is no longer found, so they still
// count towards MaxFriends.
Result<std::vector<std::string>> FriendIds(Database& db, const std::string& zone, const std::string& player)
{
    auto rows =
        db.Query("SELECT friend FROM friendships WHERE zone = ? AND player = ? ORDER BY since, friend", {zone, player});
    if (!rows)
        return rows.error();
    std::vector<std::string> ids;
    for (const SqlRow& row : *rows)
        ids.push_back(SqlText(row[0]));
    return ids;
}

// Looks at one direction only. That suffices because MakeFriends inserts and DeleteFriend removes
// both rows of a pair.
Result<bool> AreFriends(Database& db, const std::string& zone, const std::string& a, const std::string& b)
{
    auto rows = db.Query("SELECT 1 FROM friendships WHERE zone = ? AND player = ? AND friend = ?", {zone, a, b});
    if (!rows)
        return rows.error();
    return !rows->empty();
}

/// The public record of a stored player of the zone; null when the zone has none of that id.
Result<Ref<ZevPlayerRecord>> RecordOf(Database& db, const std::string& zone, const std::string& playerId)
{
    // Null is an ordinary answer that callers must test for: the lists leave such a player out,
    // and SearchFriend reports him as unknown.
    auto target = StoredPlayer(db, zone, playerId);
    if (!target)
        return target.error();
    if (!*target)
        return Ref<ZevPlayerRecord>();
    auto record = MakeRef<ZevPlayerRecord>();
    record->playerId = Text(playerId);
    record->nickName = Text((*target)->nickName);
    record->headTexture = Text("");
    record->level = (*target)->level;
    // Summed and clamped as in ProfileOf, so a player shows the same fight value in a list and in
    // his profile.
    int64_t fight = 0;
    for (const GeneralRecord& g : (*target)->generals)
        fight += g.fight;
    record->fight = static_cast<int32_t>(std::clamp<int64_t>(fight, INT32_MIN, INT32_MAX));
    record->loginTime = Text("");
    return record;
}

/// Both rows of a friendship; false, with nothing stored, when either side already has a full list.
Result<bool> MakeFriends(Database& db, const std::string& zone, const std::string& a, const std::string& b, int64_t now)
{
    // Both lists are checked before either row is inserted, so a full list on one side cannot
    // leave half a friendship. A player with 29 friends may still gain one; with 30 he is refused.
    for (const std::string& side : {a, b})
    {
        auto ids = FriendIds(db, zone, side);
        if (!ids)
            return ids.error();
        if (std::ssize(*ids) >= MaxFriends)
            return false;
    }
    // The two directions are stored as (a, b) and (b, a) with the same time. OR IGNORE leaves a
    // row that already exists as it is, together with its gift day and waiting gift.
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)})
        if (auto stored =
                db.Execute("INSERT OR IGNORE INTO friendships (zone, player, friend, since) VALUES (?, ?, ?, ?)",
                           {zone, from, to, now});
            !stored)
            return stored.error();
    // Removes applications in both directions, since each of the two may have applied to the
    // other; otherwise one would keep waiting after they are already friends.
    if (auto dropped =
            db.Execute("DELETE FROM friend_applications WHERE zone = ? AND ((from_player = ? AND to_player = ?) "
                       "OR (from_player = ? AND to_player = ?))",
                       {zone, a, b, b, a});
        !dropped)
        return dropped.error();
    return true;
}

/// Every account the zone knows: its roles and the players whose state it keeps, oldest account first.
Result<std::vector<int64_t>> ZoneAccounts(Database& db, const std::string& zone)
{
    // UNION drops duplicates, so an account found in both tables is listed once.
    auto rows = db.Query("SELECT account_id FROM players WHERE zone = ? UNION SELECT account_id FROM player_state "
                         "WHERE zone = ? ORDER BY account_id",
                         {zone, zone});
    if (!rows)
        return rows.error();
    std::vector<int64_t> ids;
    for (const SqlRow& row : *rows)
        ids.push_back(SqlInt(row[0]));
    return ids;
}

// Sends the friend list with the state of the gifts, whether any application waits, and the
// caller's own profile.
ReplyOf<ZevInitFriendResp> CheckFriends(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    auto rows = context.database.Query("SELECT friend, gift_day, power_waiting FROM friendships WHERE zone = ? AND "
                                       "player = ? ORDER BY since, friend",
                                       {p->zone, me});
    if (!rows)
        return ServerFailure(context.name, rows.error().message);
    ZevInitFriendResp reply;
    const int64_t today = Today(context);
    for (const SqlRow& row : *rows)
    {
        auto record = RecordOf(context.database, p->zone, SqlText(row[0]));
        if (!record)
            return ServerFailure(context.name, record.error().message);
        // A friend who is no longer found in the zone is left out of the reply; his friendship row
        // stays.
        if (!*record)
            continue;
        auto friendRecord = MakeRef<ZevFriendRecord>();
        friendRecord->playerId = (*record)->playerId;
        friendRecord->nickName = (*record)->nickName;
        friendRecord->headTexture = (*record)->headTexture;
        friendRecord->level = (*record)->level;
        friendRecord->fight = (*record)->fight;
        friendRecord->loginTime = (*record)->loginTime;
        // Both flags come from the caller's own row: gift_day is the day he last gave to this
        // friend, while power_waiting is set by the friend's gift to him.
        friendRecord->canReward = SqlInt(row[1]) != today;
        friendRecord->hasPower = SqlInt(row[2]) != 0;
        reply.friends.Add(friendRecord);
    }
    // Only the existence of an application matters here, so one row is enough; CheckApplies
    // delivers the list.
    auto applies = context.database.Query("SELECT 1 FROM friend_applications WHERE zone = ? AND to_player = ? LIMIT 1",
                                          {p->zone, me});
    if (!applies)
        return ServerFailure(context.name, applies.error().message);
    reply.hasApply = !applies->empty();
    const Ref<ZevPlayerInfo> record = PlayerRecordOf(*p);
    auto profile = ProfileOf(context.database, p->zone, p->accountId, p->state, record ? record->VipLevel : 0);
    if (!profile)
        return ServerFailure(context.name, profile.error().message);
    reply.myInfo = *profile;
    reply.maxCount = MaxFriends;
    return ReplyOf(reply);
}

/// Collects the waiting power of the named friend, or of every friend for an empty name.
ReplyOf<ZevGainResp> Gain(const std::string& from, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // The name is bound as a parameter and only the fixed condition is joined to the SQL text. The
    // same filter and params serve the count and the update, so both address the same rows; the
    // extra parameter must be added exactly when the condition is.
    const std::string me = PlayerIdOf(p->accountId);
    const std::string filter = from.empty() ? "" : " AND friend = ?";
    std::vector<SqlValue> params{p->zone, me};
    if (!from.empty())
        params.emplace_back(from);
    auto rows = context.database.Query(
        "SELECT COUNT(*) FROM friendships WHERE zone = ? AND player = ? AND power_waiting != 0" + filter, params);
    if (!rows)
        return ServerFailure(context.name, rows.error().message);
    // power_waiting is a flag, not a counter: a friend who gave on three days without a collection
    // in between counts as one gift. Gifts from 3 friends give a count of 6.
    const int64_t gifts = rows->empty() ? 0 : SqlInt(rows->front()[0]);
    if (auto cleared = context.database.Execute(
            "UPDATE friendships SET power_waiting = 0 WHERE zone = ? AND player = ?" + filter, params);
        !cleared)
        return ServerFailure(context.name, cleared.error().message);
    ZevGainResp reply;
    reply.count = static_cast<int32_t>(gifts * PowerPerGift);
    // With nothing waiting, the player is not saved and playerInfo stays unset; the reply then
    // holds just a count of 0.
    if (gifts > 0)
    {
        p->state.power += reply.count;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.playerInfo = PlayerRecordOf(*p);
    }
    return ReplyOf(reply);
}

/// Gives power once a day to the named friend, or to every friend for an empty name.
ReplyOf<ZevRewardResp> Reward(const std::string& to, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    const int64_t today = Today(context);
    // The values must stand in the order of the placeholders, so the optional friend comes last,
    // after today.
    std::vector<SqlValue> params{p->zone, me, today};
    std::string filter;
    if (!to.empty())
    {
        filter = " AND friend = ?";
        params.emplace_back(to);
    }
    // Picks only friends who have had no gift today. A repeated request on the same day finds no
    // rows and replies with a count of 0, not an error.
    auto rows = context.database.Query(
        "SELECT friend FROM friendships WHERE zone = ? AND player = ? AND gift_day != ?" + filter, params);
    if (!rows)
        return ServerFailure(context.name, rows.error().message);
    for (const SqlRow& row : *rows)
    {
        const std::string friendId = SqlText(row[0]);
        // A gift touches both rows of the pair. The giver's row (me, friend) records the day,
        // which closes today's gift; the friend's row (friend, me) gets the waiting flag that Gain
        // looks for. Swapping the two ids would credit the giver.
        if (auto given = context.database.Execute(
                "UPDATE friendships SET gift_day = ? WHERE zone = ? AND player = ? AND friend = ?",
                {today, p->zone, me, friendId});
            !given)
            return ServerFailure(context.name, given.error().message);
        if (auto waiting = context.database.Execute(
                "UPDATE friendships SET power_waiting = 1 WHERE zone = ? AND player = ? AND friend = ?",
                {p->zone, friendId, me});
            !waiting)
            return ServerFailure(context.name, waiting.error().message);
    }
    ZevRewardResp reply;
    // The power handed out in total, 2 for each friend reached. Nothing is taken from the giver's
    // own power.
    reply.count = static_cast<int32_t>(std::ssize(*rows) * PowerPerGift);
    return ReplyOf(reply);
}

// Ends friendships for both sides. An id that is not a friend matches no row and is passed over,
// so the reply is the same acceptance.
ReplyOf<ServerAccept> DeleteFriend(ZevDeleteFriendReq& req, RequestContext& context)
{
    // The limit is checked before any database work: 100 ids are taken, 101 are refused as a
    // whole.
    if (req.ids.Count() > MaxIds)
        return HandlerReply::Error(ServerCode::WRONG_PB, "too many ids");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    // Both directions go in one statement per friend, which keeps the pair rule that AreFriends
    // depends on. Waiting applications are not touched.
    for (const Text& id : req.ids)
        if (auto dropped = context.database.Execute("DELETE FROM friendships WHERE zone = ? AND ((player = ? AND "
                                                    "friend = ?) OR (player = ? AND friend = ?))",
                                                    {p->zone, me, id.str(), id.str(), me});
            !dropped)
            return ServerFailure(context.name, dropped.error().message);
    return ReplyOf(ServerAccept{});
}

/// Players of the zone who are neither the caller, his friends nor already asked by him, oldest accounts first.
ReplyOf<ZevRefreshFriendResp> RefreshFriend(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    auto accounts = ZoneAccounts(context.database, p->zone);
    if (!accounts)
        return ServerFailure(context.name, accounts.error().message);
    ZevRefreshFriendResp reply;
    for (const int64_t account : *accounts)
    {
        // Tested at the top of the loop, so the remaining accounts cost no queries once the list
        // holds 5 players.
        if (static_cast<int64_t>(reply.players.Count()) >= RecommendedCount)
            break;
        const std::string id = PlayerIdOf(account);
        if (id == me)
            continue;
        // The application is checked in one direction only, from the caller. Someone who has
        // applied to the caller, with no answer yet, can still be suggested.
        auto known = context.database.Query(
            "SELECT 1 FROM friendships WHERE zone = ? AND player = ? AND friend = ? UNION ALL "
            "SELECT 1 FROM friend_applications WHERE zone = ? AND from_player = ? AND to_player = ?",
            {p->zone, me, id, p->zone, me, id});
        if (!known)
            return ServerFailure(context.name, known.error().message);
        if (!known->empty())
            continue;
        auto record = RecordOf(context.database, p->zone, id);
        if (!record)
            return ServerFailure(context.name, record.error().message);
        if (*record)
            reply.players.Add(*record);
    }
    return ReplyOf(reply);
}

/// The player of that nickname in the caller's zone, or of that player id.
ReplyOf<ZevSearchResult> SearchFriend(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    ZevSearchResult reply;
    auto accounts = ZoneAccounts(context.database, p->zone);
    if (!accounts)
        return ServerFailure(context.name, accounts.error().message);
    // The text starts out as a possible player id and is replaced if a nickname matches, so a
    // nickname wins over an id. When several players share a nickname, the one with the lowest
    // account id is found.
    std::string id = req.playerId.str();
    for (const int64_t account : *accounts)
    {
        auto state = PlayerStore(context.database).Load(account, p->zone);
        if (!state)
            return ServerFailure(context.name, state.error().message);
        if (state->nickName == req.playerId.str())
        {
            id = PlayerIdOf(account);
            break;
        }
    }
    // Compared after the nickname is resolved, so searching for one's own name gives the same
    // answer as searching for one's own id.
    if (id == PlayerIdOf(p->accountId))
    {
        reply.status = SearchSelf;
        return ReplyOf(reply);
    }
    auto record = RecordOf(context.database, p->zone, id);
    if (!record)
        return ServerFailure(context.name, record.error().message);
    if (!*record)
        reply.status = SearchUnknown;
    else
        reply.record = *record;
    return ReplyOf(reply);
}

// Applies to many players in one request. The caller's own id, unknown players and present friends
// are passed over without an error, so one unusable target does not stop the rest.
ReplyOf<ZevMultApplyResp> MultApply(ZevMultApply& req, RequestContext& context)
{
    if (req.targetIds.Count() > MaxIds)
        return HandlerReply::Error(ServerCode::WRONG_PB, "too many targets");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    ZevMultApplyResp reply;
    for (const Text& target : req.targetIds)
    {
        if (target.str() == me)
            continue;
        auto found = StoredPlayer(context.database, p->zone, target.str());
        if (!found)
            return ServerFailure(context.name, found.error().message);
        auto friends = AreFriends(context.database, p->zone, me, target.str());
        if (!friends)
            return ServerFailure(context.name, friends.error().message);
        // Both results are tested for errors first; only then do an absent player and an existing
        // friendship lead to the same skip.
        if (!*found || *friends)
            continue;
        if (auto stored = context.database.Execute("INSERT OR IGNORE INTO friend_applications VALUES (?, ?, ?)",
                                                   {p->zone, me, target.str()});
            !stored)
            return ServerFailure(context.name, stored.error().message);
        ++reply.count;
    }
    return ReplyOf(reply);
}

// The ids of those who wait for an answer from this player. Ordering by rowid puts the earliest
// application first, and since a repeated one is ignored on insert, applying again does not change
// the place.
Result<std::vector<std::string>> Applicants(Database& db, const std::string& zone, const std::string& me)
{
    auto rows = db.Query("SELECT from_player FROM friend_applications WHERE zone = ? AND to_player = ? ORDER BY rowid",
                         {zone, me});
    if (!rows)
        return rows.error();
    std::vector<std::string> ids;
    for (const SqlRow& row : *rows)
        ids.push_back(SqlText(row[0]));
    return ids;
}

ReplyOf<ZevInitApplyResp> CheckApplies(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto ids = Applicants(context.database, p->zone, PlayerIdOf(p->accountId));
    if (!ids)
        return ServerFailure(context.name, ids.error().message);
    ZevInitApplyResp reply;
    // An applicant whose player is no longer found is left out; the application itself stays in
    // the table.
    for (const std::string& id : *ids)
    {
        auto record = RecordOf(context.database, p->zone, id);
        if (!record)
            return ServerFailure(context.name, record.error().message);
        if (*record)
            reply.applies.Add(*record);
    }
    return ReplyOf(reply);
}

// Turns a public record into a friend list entry for a friendship just made. The caller may give
// power to the new friend at once, so canReward is set without a query; hasPower is left at its
// default.
Ref<ZevFriendRecord> NewFriendRecord(const ZevPlayerRecord& record)
{
    auto friendRecord = MakeRef<ZevFriendRecord>();
    friendRecord->playerId = record.playerId;
    friendRecord->nickName = record.nickName;
    friendRecord->headTexture = record.headTexture;
    friendRecord->level = record.level;
    friendRecord->fight = record.fight;
    friendRecord->loginTime = record.loginTime;
    friendRecord->canReward = true;
    return friendRecord;
}

/// Accepts the applications of the named players (every waiting one for none named); the new friends.
Result<List<Ref<ZevFriendRecord>>> Agree(RequestContext& context, const PlayerScope& p,
                                         const std::optional<std::string>& only)
{
    // Works from the stored applications, not from the name in the request: a named player who has
    // not applied matches nothing and gives an empty list, so nobody becomes a friend without
    // having asked.
    const std::string me = PlayerIdOf(p.accountId);
    auto ids = Applicants(context.database, p.zone, me);
    if (!ids)
        return ids.error();
    List<Ref<ZevFriendRecord>> added = List<Ref<ZevFriendRecord>>::New();
    // The ids were copied out beforehand, so MakeFriends can delete the applications while the
    // loop runs.
    for (const std::string& id : *ids)
    {
        if (only && *only != id)
            continue;
        // The record is fetched before the friendship is made, so an applicant who no longer
        // exists is skipped and takes up no place in the list.
        auto record = RecordOf(context.database, p.zone, id);
        if (!record)
            return record.error();
        if (!*record)
            continue;
        auto made = MakeFriends(context.database, p.zone, me, id, context.now);
        if (!made)
            return made.error();
        if (!*made)
            return MakeError("a friend list is full");
        added.Add(NewFriendRecord(**record));
    }
    return added;
}

ReplyOf<ZevSingleAgreeResp> SingleAgree(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // The name is passed on even when it is empty. It then matches no applicant, unlike in Gain
    // and Reward, where an empty name means everyone; here only std::nullopt does.
    auto added = Agree(context, *p, req.playerId.str());
    if (!added)
        return HandlerReply::Error(FriendListFull, added.error().message);
    ZevSingleAgreeResp reply;
    // friend_ stays unset when the named player had no application waiting, and the reply still
    // counts as a success.
    if (!added->IsNullOrEmpty())
        reply.friend_ = (*added)[0];
    return ReplyOf(reply);
}

ReplyOf<ZevAllAgreeResp> AgreeAll(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // No name means that every waiting application is accepted, earliest first.
    auto added = Agree(context, *p, std::nullopt);
    if (!added)
        return HandlerReply::Error(FriendListFull, added.error().message);
    ZevAllAgreeResp reply;
    reply.friends = *added;
    return ReplyOf(reply);
}

/// One application refused for a named player; every waiting one for an empty message.
ReplyOf<ServerAccept> RefuseOnce(ZevSingleReq& req, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const std::string me = PlayerIdOf(p->accountId);
    // The caller is always the receiving side, so applications he has sent himself are untouched.
    // The refusal is not recorded anywhere: the row is just deleted, and the same player can apply
    // again.
    auto dropped = req.playerId.IsNullOrEmpty()
                       ? context.database.Execute("DELETE FROM friend_applications WHERE zone = ? AND to_player = ?",
                                                  {p->zone, me})
                       : context.database.Execute(
                             "DELETE FROM friend_applications WHERE zone = ? AND to_player = ? AND from_player = ?",
                             {p->zone, me, req.playerId.str()});
    if (!dropped)
        return ServerFailure(context.name, dropped.error().message);
    return ReplyOf(ServerAccept{});
}

} // namespace

// The handlers differ in their parameters: those taking a request message are registered directly,
// while those that need only the context are wrapped in a lambda that drops the empty message.
void RegisterFriendHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    // In place of any fixed sample answers of these names.
    table.RegisterTyped(Requests::ChatInitInfo, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevChatInitInfo> { return ChatInitInfo(context); });
    table.RegisterTyped(Requests::FriendDetail, &FriendDetail);
    table.RegisterTyped(Requests::SingleApply, &SingleApply);
    // The folder is captured by value, because the handler runs long after this function's
    // parameter is gone.
    table.RegisterTyped(Requests::FriendBattle, [levelFolder](ZevSingleReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
                       { return FriendBattle(req, context, levelFolder); });
    table.RegisterTyped(Requests::CheckFriends, [](ServerAccept&, RequestContext& context) { return CheckFriends(context); });
    table.RegisterTyped(Requests::SingleGain,
                        [](ZevSingleReq& req, RequestContext& context) -> ReplyOf<ZevGainResp>
                        {
                            // Naming nobody would collect from everyone.
                            if (req.playerId.IsNullOrEmpty())
                                return HandlerReply::Error(UnknownPlayer, "no friend named");
                            return Gain(req.playerId.str(), context);
                        });
    table.RegisterTyped(Requests::GainAll, [](ServerAccept&, RequestContext& context) { return Gain("", context); });
    table.RegisterTyped(Requests::SingleReward,
                        [](ZevSingleReq& req, RequestContext& context) -> ReplyOf<ZevRewardResp>
                        {
                            // Reward takes an empty name to mean every friend, so the single form
                            // turns it away here; RewardAll passes the empty name on purpose.
                            if (req.playerId.IsNullOrEmpty())
                                return HandlerReply::Error(UnknownPlayer, "no friend named");
                            return Reward(req.playerId.str(), context);
                        });
    table.RegisterTyped(Requests::RewardAll, [](ServerAccept&, RequestContext& context) { return Reward("", context); });
    table.RegisterTyped(Requests::DeleteFriend, &DeleteFriend);
    table.RegisterTyped(Requests::RefreshFriend,
                        [](ServerAccept&, RequestContext& context) { return RefreshFriend(context); });
    table.RegisterTyped(Requests::SearchFriend, &SearchFriend);
    table.RegisterTyped(Requests::MultApply, &MultApply);
    table.RegisterTyped(Requests::CheckApplies, [](ServerAccept&, RequestContext& context) { return CheckApplies(context); });
    table.RegisterTyped(Requests::SingleAgree, &SingleAgree);
    table.RegisterTyped(Requests::AgreeAll, [](ServerAccept&, RequestContext& context) { return AgreeAll(context); });
    // The single form names the applicant; the all form is an empty message, which reads as no name.
    table.RegisterTyped(Requests::RefuseOnce, &RefuseOnce);
}

// Opens MakeFriends to code outside this file, with the same limits: false when a list is full. It
// does not check that a and b are players of the zone or that they differ, so the caller must.
Result<bool> MakeFriendship(Database& database, const std::string& zone, const std::string& a, const std::string& b,
                            int64_t now)
{
    return MakeFriends(database, zone, a, b, now);
}

// Stores an application without judging it; whether the target exists or is the sender himself is
// for the caller to check, as SingleApply does. An application that is already stored is no error.
Result<void> StoreFriendApplication(Database& database, const std::string& zone, const std::string& from,
                                    const std::string& to)
{
    // No column names are given, so the values go in by position: zone, sender, receiver. A change
    // to the table's columns has to be followed here and in MultApply.
    auto stored = database.Execute("INSERT OR IGNORE INTO friend_applications VALUES (?, ?, ?)", {zone, from, to});
    if (!stored)
        return stored.error();
    return {};
}
} // namespace zev::devserver
