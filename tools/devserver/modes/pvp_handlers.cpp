#include "devserver/modes/pvp_handlers.h"

#include "devserver/events/donation_handlers.h"
#include "devserver/modes/joined_lines.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/run_mode_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/generals_detail.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr int32_t PvpDailyFights = ArenaDailyFights;
constexpr int32_t PvpBuyMoney = 10; // gold a bought fight costs
// Gold that ending the cooldown early costs.
constexpr int32_t PvpResetCDMoney = 5;
constexpr int32_t FirstBottomRank = 500;
constexpr int32_t WinGold = 2;
// The reply code for a day without fights left, kept apart from the general error that the other
// refusals use.
constexpr int32_t PvpNoCount = 930;
constexpr const char* PvpBotPrefix = "bot_";
// The automatic fight series: shown from this level, an opponent up to a fifth stronger is fought, a refreshed one is
// looked at for two seconds.
constexpr int32_t FightSeriesLevel = 20;
constexpr float FightSeriesStrengthLimit = 1.2f;
constexpr float FightSeriesLookSeconds = 2.0f;
constexpr int64_t PvpCooldownMs = 600000; // after each fight

// One player's arena entry in one zone, as stored in arena_players.
struct Arena
{
    // 1 is the top. LoadArena replaces the 0 with a real rank, and -1 is held just for the moment
    // of a rank swap.
    int32_t rank = 0;
    // Fights ended, won or lost; starting one does not count.
    int32_t used = 0;
    // Raises the allowance instead of lowering the used count.
    int32_t bought = 0;
    // General names in slot order; an empty name is a free slot.
    std::vector<std::string> formation;
    int64_t nextFight = 0; // server time from which the next fight is allowed
    [[nodiscard]] int64_t Cooldown(int64_t now) const { return std::max<int64_t>(0, nextFight - now); }
    // With five daily fights, one bought and four used, two are left. The floor of 0 matters
    // because callers test for exactly 0.
    [[nodiscard]] int32_t Left() const { return std::max(0, PvpDailyFights + bought - used); }
};

// Splits the stored formation back into names. Empty lines in between stay as entries, so free
// slots keep their place: a name, an empty line and a name give three entries. Empty text gives
// none.
std::vector<std::string> PvpLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Inserts the entry or overwrites every stored value of the existing one, so pass an Arena that
// came from LoadArena and not a partly filled one.
Result<void> SaveArena(Database& db, int64_t accountId, const std::string& zone, const Arena& a)
{
    return db.Execute(
        "INSERT INTO arena_players (account_id, zone, rank, used, bought, formation, next_fight) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE "
        "SET rank = excluded.rank, used = excluded.used, bought = excluded.bought, "
        "formation = excluded.formation, next_fight = excluded.next_fight",
        {accountId, zone, int64_t{a.rank}, int64_t{a.used}, int64_t{a.bought}, Joined(a.formation), a.nextFight});
}

// The player's arena entry; a first visit takes the rank below the zone's lowest.
Result<Arena> LoadArena(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query(
        "SELECT rank, used, bought, formation, next_fight FROM arena_players WHERE account_id = ? AND zone = ?",
        {accountId, zone});
    if (!rows)
        return rows.error();
    Arena a;
    if (!rows->empty())
    {
        const auto& row = (*rows)[0];
        a.rank = static_cast<int32_t>(SqlInt(row[0]));
        a.used = static_cast<int32_t>(SqlInt(row[1]));
        a.bought = static_cast<int32_t>(SqlInt(row[2]));
        a.formation = PvpLines(SqlText(row[3]));
        a.nextFight = SqlInt(row[4]);
        return a;
    }
    auto lowest = db.Query("SELECT MAX(rank) FROM arena_players WHERE zone = ?", {zone});
    if (!lowest)
        return lowest.error();
    // MAX gives one row even for a zone without players, so the first row can be read without a
    // check. An empty zone gives 500 + 1 = 501; if the lowest player holds 501, the next one gets
    // 502.
    a.rank = std::max<int32_t>(FirstBottomRank, static_cast<int32_t>(SqlInt((*lowest)[0][0]))) + 1;
    // Saved at once, so that the next newcomer's MAX already sees this rank. Loading an entry can
    // therefore write to the database.
    if (auto saved = SaveArena(db, accountId, zone, a); !saved)
        return saved.error();
    return a;
}

// The load and save pair ActOnPlayer works with. Because loading enters a newcomer, even a request
// that just reads puts the player on the ladder.
const ModeState<Arena> ArenaMode{[](Database& db, const PlayerScope& p) { return LoadArena(db, p.accountId, p.zone); },
                                 [](Database& db, const PlayerScope& p, const Arena& a)
                                 { return SaveArena(db, p.accountId, p.zone, a); }};

// The player holding that rank in the zone, if any.
Result<std::optional<int64_t>> HolderOf(Database& db, const std::string& zone, int32_t rank)
{
    auto rows = db.Query("SELECT account_id FROM arena_players WHERE zone = ? AND rank = ?", {zone, int64_t{rank}});
    if (!rows)
        return rows.error();
    if (rows->empty())
        return std::optional<int64_t>();
    return std::optional<int64_t>(SqlInt((*rows)[0][0]));
}

Ref<ZevRankPlayerInfo> Ranked(Database& db, const std::string& zone, int32_t rank)
{
    auto info = MakeRef<ZevRankPlayerInfo>();
    info->rank = rank;
    // On the arena ladder the compared value is the rank itself.
    info->val = rank;
    auto holder = HolderOf(db, zone, rank);
    if (holder && *holder)
    {
        auto state = PlayerStore(db).Load(**holder, zone);
        info->playerBaseInfo->playerID = Text(PlayerIdOf(**holder));
        info->playerBaseInfo->playerName = Text(state ? state->nickName : std::string());
        // A holder whose state does not load still gets his line, with an empty name and level 1.
        info->playerBaseInfo->level = state ? state->level : 1;
        // The opponent's team as the detail windows show it: his first five generals.
        if (state)
            for (size_t i = 0; i < state->generals.size() && i < 5; ++i)
            {
                const auto& general = state->generals[i];
                auto shown = MakeRef<ZevPlayerWuJiangInfo>();
                shown->wuJiangName = Text(general.name);
                shown->level = general.level;
                shown->star = general.star;
                shown->fight = general.fight;
                info->playerBaseInfo->wuJiangs.Add(shown);
            }
    }
    else
    {
        info->playerBaseInfo->playerID = Text(PvpBotPrefix + std::to_string(rank));
        info->playerBaseInfo->playerName = Text("Challenger " + std::to_string(rank));
        info->playerBaseInfo->level = 1;
        auto standIn = MakeRef<ZevPlayerWuJiangInfo>();
        standIn->wuJiangName = Text("wujiang_zhaoyun");
        standIn->level = 1;
        standIn->star = 1;
        // Strength falls by 10 a rank: 9990 at rank 1, 6000 at rank 400, and the floor of 100 from
        // rank 990 on.
        standIn->fight = std::max(100, 10000 - 10 * rank);
        info->playerBaseInfo->wuJiangs.Add(standIn);
    }
    return info;
}

// The arena state as the client sees it. The total leaves bought fights out: with five daily
// fights, one bought and two used, it says 4 left, total 5, bought 1.
Ref<ZevPVPInfo> PvpInfo(const Arena& a, int64_t now)
{
    auto info = MakeRef<ZevPVPInfo>();
    info->rank = a.rank;
    info->leaveCount = a.Left();
    info->totalCount = PvpDailyFights;
    info->buyCount = a.bought;
    info->buyMoney = PvpBuyMoney;
    info->resetCDMoney = PvpResetCDMoney;
    // The time still to wait in milliseconds, not a point in time; 0 means a fight may start.
    info->nextFightTime = a.Cooldown(now);
    for (const auto& name : a.formation)
        info->formation->wuJiangs.Add(Text(name));
    return info;
}

// The zone's arena player whose player id that is.
Result<std::optional<int64_t>> AccountOf(Database& db, const std::string& zone, const std::string& playerId)
{
    // The player id is computed from the account id by PlayerIdOf and is not selected here, so the
    // zone's accounts are gone through and compared. A player who has not visited the arena has no
    // row and is not found.
    auto rows = db.Query("SELECT account_id FROM arena_players WHERE zone = ?", {zone});
    if (!rows)
        return rows.error();
    for (const auto& row : *rows)
        if (PlayerIdOf(SqlInt(row[0])) == playerId)
            return std::optional<int64_t>(SqlInt(row[0]));
    return std::optional<int64_t>();
}

// The rank an opponent id names: a stand-in's is in its id, a player's is stored.
Result<std::optional<int32_t>> LadderRankOf(Database& db, const std::string& zone, const std::string& opponent)
{
    if (opponent.starts_with(PvpBotPrefix))
    {
        try
        {
            // For bot_400 this reads 400. Text that is no number, or a number too large for an
            // int, makes stoi throw, and the catch below turns that into no opponent.
            const int32_t rank = std::stoi(opponent.substr(std::string_view(PvpBotPrefix).size()));
            auto holder = HolderOf(db, zone, rank);
            if (!holder)
                return holder.error();
            if (rank >= 1 && !*holder)
                return std::optional<int32_t>(rank);
        }
        catch (const std::exception&)
        {
        }
        return std::optional<int32_t>();
    }
    auto holder = AccountOf(db, zone, opponent);
    if (!holder)
        return holder.error();
    if (!*holder)
        return std::optional<int32_t>();
    // AccountOf found the account in arena_players, so this load reads an existing row and does
    // not enter a new player.
    auto arena = LoadArena(db, **holder, zone);
    if (!arena)
        return arena.error();
    return std::optional<int32_t>(arena->rank);
}

ReplyOf<ZevPVPInfo> GetPVPInfo(ZevPVPReq&, RequestContext& context)
{
    return ActOnPlayer(Requests::GetPVPInfo.name, context, ArenaMode,
                       [](PlayerScope& p, Arena& a) { return ReplyOf(*PvpInfo(a, p.now)); });
}

ReplyOf<ZevPVPOppResp> CheckOpponent(ZevPVPOppReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::CheckOpponent.name, context, ArenaMode,
                       [&](PlayerScope& p, Arena& a)
                       {
                           ZevPVPOppResp reply;
                           // Keeps a request from asking for an empty list or for a long run of
                           // lookups, as each rank costs its own queries.
                           const int32_t count = std::clamp(req.count, 1, 20);
                           // Goes upwards from the rank just above the player's. From 501 with a
                           // count of 3 it offers 500, 499 and 498; from rank 2 just rank 1; the
                           // player at rank 1 gets an empty list.
                           for (int32_t rank = a.rank - 1; rank >= 1 && rank >= a.rank - count; --rank)
                               reply.opponents.Add(Ranked(context.database, p.zone, rank));
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevPVPLadderResp> InitPVPLadder(ZevPVPLadderReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::InitPVPLadder.name, context, ArenaMode,
                       [&](PlayerScope& p, Arena&)
                       {
                           ZevPVPLadderResp reply;
                           // Despite the field's name the list holds up to 50 lines, as many as
                           // the limited count asks for.
                           for (int32_t rank = 1; rank <= std::clamp(req.count, 1, 50); ++rank)
                               reply.first20.Add(Ranked(context.database, p.zone, rank));
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevPVPFightRecordResp> InitPVPFightRecord(ZevPVPLadderReq& req, RequestContext& context)
{
    return ActOnPlayer(
        Requests::InitPVPFightRecord.name, context, ArenaMode,
        [&](PlayerScope& p, Arena&) -> ReplyOf<ZevPVPFightRecordResp>
        {
            // Ids grow with each insert, so ordering by id downwards gives the newest fights
            // first, and the limit cuts off the oldest.
            auto rows = context.database.Query(
                "SELECT id, opponent, opponent_name, win, rank_change, my_challenge, revenged, hurt FROM arena_records "
                "WHERE account_id = ? AND "
                "zone = ? ORDER BY id DESC LIMIT ?",
                {p.accountId, p.zone, int64_t{std::clamp(req.count, 1, 50)}});
            if (!rows)
                return ServerFailure(Requests::InitPVPFightRecord.name, rows.error().message);
            ZevPVPFightRecordResp reply;
            for (const auto& row : *rows)
            {
                auto record = MakeRef<ZevFightRecord>();
                record->id = SqlInt(row[0]);
                record->oppInfo->playerID = Text(SqlText(row[1]));
                record->oppInfo->playerName = Text(SqlText(row[2]));
                record->win = SqlInt(row[3]) != 0;
                record->rankChange = static_cast<int32_t>(SqlInt(row[4]));
                record->myChanllenge = SqlInt(row[5], 1) != 0;
                record->revenged = SqlInt(row[6]) != 0;
                const std::vector<uint8_t> hurt = SqlBlob(row[7]);
                // Damage details are optional: a record without them, or with bytes that do not
                // parse, is still listed, just without details.
                if (!hurt.empty())
                    if (auto read = Parse<ZevHurtRecord>(hurt))
                        record->hurtRecords.Add(*read);
                reply.records.Add(record);
            }
            return ReplyOf(reply);
        });
}

// Settles a fight whose outcome the request reports. It refuses first, then counts the fight,
// moves the ranks, pays the gold and writes the records, and builds the reply last so that it
// shows the new values.
ReplyOf<ZevPVPBattleEndResp> PVPBattleEnd(ZevPVPBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(
        Requests::PVPBattleEnd.name, context, ArenaMode,
        [&](PlayerScope& p, Arena& a) -> ReplyOf<ZevPVPBattleEndResp>
        {
            Database& db = context.database;
            // The cooldown is not asked about here: the start of this very fight set it, so it is
            // normally still running.
            if (a.Left() == 0)
                return HandlerReply::Error(PvpNoCount, "no arena fight left today");
            auto opponentRank = LadderRankOf(db, p.zone, req.opponentId.str());
            if (!opponentRank)
                return ServerFailure(Requests::PVPBattleEnd.name, opponentRank.error().message);
            if (!*opponentRank)
                return HandlerReply::Error(ServerCode::unkownError, "no such opponent");
            // Counted after the refusals, so an unknown opponent costs no fight; a lost fight
            // does.
            ++a.used;
            std::optional<int64_t> loserAccount; // the player whose rank is taken
            ZevPVPBattleEndResp reply;
            // Kept from before the swap, as both the rank change of the records and the reply are
            // worked out from it.
            reply.oldRank = a.rank;
            // A win moves the player just when the opponent stood higher, which is the smaller
            // number. Beating somebody below leaves both ranks alone.
            if (req.isWin && **opponentRank < a.rank)
            {
                // A player beaten takes the winner's old rank; a stand-in simply moves away.
                auto holder = HolderOf(db, p.zone, **opponentRank);
                if (holder && *holder)
                {
                    // The swap goes in steps so that two rows do not hold one rank. If 502 beats
                    // 501, the winner is stored with -1, then the loser with 502, and the winner
                    // gets 501 below, which is stored when ActOnPlayer saves his entry.
                    auto loser = LoadArena(db, **holder, p.zone);
                    if (loser)
                    {
                        loserAccount = **holder;
                        loser->rank = a.rank;
                        a.rank = -1; // frees the rank for the swap
                        (void)SaveArena(db, p.accountId, p.zone, a);
                        (void)SaveArena(db, **holder, p.zone, *loser);
                    }
                }
                a.rank = **opponentRank;
                // The mail travels in the reply and is not stored here.
                auto mail = MakeRef<ZevPlayerMailDetail>();
                mail->id = 1000 + a.rank;
                mail->isPersonal = false;
                mail->title = Text("Arena rank");
                mail->content = Text("You now hold rank " + std::to_string(a.rank) + ".");
                reply.rankMail = mail;
            }
            reply.newRank = a.rank;
            reply.rewardGold = req.isWin ? WinGold : 0;
            p.state.gold += reply.rewardGold;
            // Serialized once, since the winner's and the loser's record store the same bytes.
            // Without a damage record the bytes are empty, and InitPVPFightRecord skips them.
            const std::vector<uint8_t> hurt = req.hurtRecord ? Serialize(*req.hurtRecord) : std::vector<uint8_t>();
            (void)db.Execute("INSERT INTO arena_records (account_id, zone, opponent, opponent_name, win, rank_change, "
                             "my_challenge, revenged, hurt) VALUES (?, ?, ?, ?, ?, ?, 1, 0, ?)",
                             {p.accountId, p.zone, req.opponentId.str(), req.opponentName.str(),
                              int64_t{req.isWin ? 1 : 0}, int64_t{reply.oldRank - reply.newRank}, hurt});
            // The update finds lost defences by the opponent's id as text. It works because the
            // defence record below stores the attacker as PlayerIdOf gives it, the same form in
            // which the client names its opponent. Earlier lost defences against him are marked
            // together.
            if (req.isWin)
            {
                // Winning against an attacker of a lost defence wins it back.
                (void)db.Execute("UPDATE arena_records SET revenged = 1 WHERE account_id = ? AND zone = ? AND "
                                 "opponent = ? AND win = 0 AND my_challenge = 0",
                                 {p.accountId, p.zone, req.opponentId.str()});
                if (loserAccount)
                    (void)db.Execute(
                        "INSERT INTO arena_records (account_id, zone, opponent, opponent_name, win, rank_change, "
                        "my_challenge, revenged, hurt) VALUES (?, ?, ?, ?, 0, ?, 0, 0, ?)",
                        {*loserAccount, p.zone, PlayerIdOf(p.accountId), p.state.nickName,
                         int64_t{reply.newRank - reply.oldRank}, hurt});
            }
            reply.battleEnd = MakeRef<ZevBattleEndRespExt>();
            reply.battleEnd->resp = MakeRef<ZevBattleEndResp>();
            reply.battleEnd->resp->isWin = req.isWin;
            // Built after the gold was added, so the client sees the new amount.
            reply.battleEnd->playerInfo = PlayerRecordOf(p);
            reply.pvpInfo = PvpInfo(a, p.now);
            return ReplyOf(reply);
        });
}

// The common part of buying a fight and ending the cooldown, which differ in price and effect.
// Reply is a message with success, info and playerInfo.
template <class Reply>
ReplyOf<Reply> ArenaPurchase(std::string_view request, RequestContext& context, int32_t price, bool addsFight)
{
    return ActOnPlayer(request, context, ArenaMode,
                       [&](PlayerScope& p, Arena& a)
                       {
                           Reply reply;
                           // Gold equal to the price is enough. Too little gives a normal reply
                           // with success false and the unchanged state, so the client can refresh
                           // its display either way.
                           reply.success = p.state.gold >= price;
                           if (reply.success)
                           {
                               p.state.gold -= price;
                               a.bought += addsFight ? 1 : 0;
                               if (!addsFight)
                                   a.nextFight = 0; // the reset ends the cooldown
                           }
                           // Filled after the purchase, so the reply already shows the added fight
                           // or the ended cooldown.
                           reply.info = PvpInfo(a, p.now);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBuyPvpCountResp> BuyPvpCount(ZevBuyPvpCountReq&, RequestContext& context)
{
    return ArenaPurchase<ZevBuyPvpCountResp>(Requests::BuyPvpCount.name, context, PvpBuyMoney, true);
}

// Ends the cooldown for its price.
ReplyOf<ZevPVPResetCDResp> PVPResetCD(ServerAccept&, RequestContext& context)
{
    return ArenaPurchase<ZevPVPResetCDResp>(Requests::PVPResetCD.name, context, PvpResetCDMoney, false);
}

// Replaces the formation as a whole. The names are gathered in a list of their own first, so one
// general the player does not own refuses the request and leaves the stored formation as it was.
ReplyOf<ZevFormation> PVPChangeFormation(ZevChangeFormationReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::PVPChangeFormation.name, context, ArenaMode,
                       [&](PlayerScope& p, Arena& a) -> ReplyOf<ZevFormation>
                       {
                           std::vector<std::string> names;
                           for (const Text& name : req.wuJiangs)
                           {
                               // An empty name stands for a free slot and is kept, because the
                               // position in the list is the slot.
                               const bool owned = name.IsNullOrEmpty() ||
                                                  std::ranges::any_of(p.state.generals, [&](const GeneralRecord& g)
                                                                      { return g.name == name.str(); });
                               if (!owned)
                                   return HandlerReply::Error(ServerCode::unkownError, "not the player's general");
                               names.push_back(name.str());
                           }
                           a.formation = std::move(names);
                           ZevFormation reply;
                           for (const auto& name : a.formation)
                               reply.wuJiangs.Add(Text(name));
                           // Sent back as received; the arena entry does not store it.
                           reply.bossID = req.bossID;
                           return ReplyOf(reply);
                       });
}

// The arena ladder for the arena type; the players of the zone by level for every other type.
ReplyOf<ZevRankResp> LoadLadder(ZevRankReq& req, RequestContext& context)
{
    // The king, donation and level-progress ladders are answered by their own handlers. They are
    // split off before ActOnPlayer, which would otherwise load the arena entry for them.
    if (req.rankType == ZevRankType::WangZhe)
        return KingLadder(req, context);
    if (IsDonationRankType(req.rankType))
        return DonationLadder(req.rankType, req.count, context);
    if (req.rankType == ZevRankType::NormalGuoGuanRank || req.rankType == ZevRankType::HardGuoGuanRank)
        return GuoGuanLadder(req, context);
    return ActOnPlayer(Requests::LoadLadder.name, context, ArenaMode,
                       [&](PlayerScope& p, Arena& a) -> ReplyOf<ZevRankResp>
                       {
                           ZevRankResp reply;
                           const int32_t count = std::clamp(req.count, 1, 50);
                           if (req.rankType == ZevRankType::PVP)
                           {
                               for (int32_t rank = 1; rank <= count; ++rank)
                                   reply.infos.Add(Ranked(context.database, p.zone, rank));
                               // Set from the player's own entry, so he learns his rank even when
                               // it lies beyond the listed lines.
                               reply.myRank = a.rank;
                               reply.myVal = a.rank;
                               return ReplyOf(reply);
                           }
                           // The level ladder is made of the zone's arena players. The asking
                           // player is among them, since loading his entry has already given him a
                           // row.
                           auto rows =
                               context.database.Query("SELECT account_id FROM arena_players WHERE zone = ?", {p.zone});
                           if (!rows)
                               return ServerFailure(Requests::LoadLadder.name, rows.error().message);
                           std::vector<std::pair<int32_t, int64_t>> levels;
                           for (const auto& row : *rows)
                           {
                               auto state = PlayerStore(context.database).Load(SqlInt(row[0]), p.zone);
                               // A player whose state does not load is ranked with level 1 instead
                               // of failing the whole ladder.
                               levels.emplace_back(state ? state->level : 1, SqlInt(row[0]));
                           }
                           // Highest level first. Players of the same level come in no fixed
                           // order, and each still gets a rank of his own.
                           std::ranges::sort(levels, [](const auto& x, const auto& y) { return x.first > y.first; });
                           for (std::size_t i = 0; i < levels.size() && static_cast<int32_t>(i) < count; ++i)
                           {
                               auto info = MakeRef<ZevRankPlayerInfo>();
                               info->rank = static_cast<int32_t>(i) + 1;
                               info->val = levels[i].first;
                               info->playerBaseInfo->playerID = Text(PlayerIdOf(levels[i].second));
                               info->playerBaseInfo->level = levels[i].first;
                               reply.infos.Add(info);
                               // Unlike on the arena ladder, the player's own rank is filled in
                               // just when he is among the listed lines.
                               if (levels[i].second == p.accountId)
                               {
                                   reply.myRank = info->rank;
                                   reply.myVal = info->val;
                               }
                           }
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevRankPlayerDetailResp> RankPlayerDetail(ZevRankPlayerDetailReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::RankPlayerDetail.name, context, ArenaMode,
                       [&](PlayerScope& p, Arena&)
                       {
                           ZevRankPlayerDetailResp reply;
                           auto id = AccountOf(context.database, p.zone, req.playerId.str());
                           if (!id || !*id)
                               return ReplyOf(reply); // a stand-in shows no generals
                           auto state = PlayerStore(context.database).Load(**id, p.zone);
                           // Shows all of the player's generals, where the ladder line of Ranked
                           // stops at five.
                           if (state)
                               for (const auto& general : state->generals)
                               {
                                   auto info = MakeRef<ZevPlayerWuJiangInfo>();
                                   info->wuJiangName = Text(general.name);
                                   info->level = general.level;
                                   info->star = general.star;
                                   reply.wuJiangs.Add(info);
                               }
                           return ReplyOf(reply);
                       });
}

// One reward band of each event: the top ten, then everybody else.
ReplyOf<ZevCheckRewardResp> CheckRankReward(ZevCheckRewardReq& req, RequestContext&)
{
    ZevCheckRewardResp reply;
    for (auto [minRank, maxRank, gold] : {std::tuple{1, 10, 100}, std::tuple{11, 9999, 10}})
    {
        auto record = MakeRef<ZevRewardRecord>();
        record->minRank = minRank;
        record->maxRank = maxRank;
        // The type multiplies the gold: type 3 gives 300 for ranks 1 to 10 and 30 for the rest.
        // Zero or a negative type counts as 1.
        record->gold = gold * std::max(1, req.rewardType);
        reply.records.Add(record);
    }
    return ReplyOf(reply);
}
} // namespace

// Gives other modes the player's rank. Asking for somebody who has not visited the arena enters
// him on the ladder.
Result<int32_t> ArenaRankOf(Database& database, int64_t accountId, const std::string& zone)
{
    auto arena = LoadArena(database, accountId, zone);
    if (!arena)
        return arena.error();
    return arena->rank;
}

Result<std::string> SpendArenaFights(Database& database, int64_t accountId, const std::string& zone, int32_t spent)
{
    auto arena = LoadArena(database, accountId, zone);
    if (!arena)
        return arena.error();
    // Adding the bought fights cancels them out in Left, so what remains is the daily number minus
    // spent. With five daily fights, two bought and three spent, used becomes 5 and two are left.
    arena->used = arena->bought + spent;
    // This runs outside ActOnPlayer, so the change has to be saved here.
    if (auto saved = SaveArena(database, accountId, zone, *arena); !saved)
        return saved.error();
    return std::to_string(arena->Left()) + " of the day's arena fights left";
}

Result<void> AddArenaMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                              ZevMainPBRespExt& ext, int64_t now)
{
    auto arena = LoadArena(database, accountId, zone);
    if (!arena)
        return arena.error();
    // The same block GetPVPInfo sends, so the main data and the arena window agree.
    ext.pvpInfo = PvpInfo(*arena, now);
    return {};
}

void AddFightSeriesRules(ZevSysInfo& rules)
{
    rules.hostingFightLimitLevel = FightSeriesLevel;
    rules.searchFightLimit = FightSeriesStrengthLimit;
    rules.searchOppWaitTime = FightSeriesLookSeconds;
}

// Registers the start of a fight, apart from the other arena requests because it needs the folder
// of the level files. The handler keeps its own copy of the path, as it runs long after this call
// has returned.
void RegisterPvpBattleHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped<ZevStartPVPReq>(
        Requests::PVPBattle,
        [levelFolder](ZevStartPVPReq& req, RequestContext& context) -> ReplyOf<LevelInfo>
        {
            return ActOnPlayer(
                Requests::PVPBattle.name, context, ArenaMode,
                [&](PlayerScope& p, Arena& a) -> ReplyOf<LevelInfo>
                {
                    // The spent count comes before the cooldown, so a player with neither gets the
                    // code for no fights left.
                    if (a.Left() == 0)
                        return HandlerReply::Error(PvpNoCount, "no arena fight left today");
                    if (a.Cooldown(p.now) > 0)
                        return HandlerReply::Error(ServerCode::unkownError, "the next arena fight is not allowed yet");
                    // Just the opponent's existence matters here. His rank is looked up again when
                    // the fight ends, as it may have changed by then.
                    auto opponentRank = LadderRankOf(context.database, p.zone, req.oppId.str());
                    if (!opponentRank)
                        return ServerFailure(Requests::PVPBattle.name, opponentRank.error().message);
                    if (!*opponentRank)
                        return HandlerReply::Error(ServerCode::unkownError, "no such opponent");
                    const std::filesystem::path path = levelFolder / "level_pvp.json";
                    std::error_code ec;
                    // With an error code these calls report failure instead of throwing. If the
                    // size cannot be read, file_size returns the largest possible value, which is
                    // over the limit and so refused as well.
                    if (levelFolder.empty() || !std::filesystem::is_regular_file(path, ec) ||
                        std::filesystem::file_size(path, ec) > MaxLevelBytes)
                        return HandlerReply::Error(ServerCode::unkownError, "no arena level");
                    // Read anew for each fight, so an edited level file takes effect without a
                    // restart.
                    std::ifstream in(path, std::ios::binary);
                    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    auto file = MessageFromJsonText<PBLevelInfo>(text, "level_pvp.json");
                    if (!file || !(*file)->firstLevelInfo)
                        return HandlerReply::Error(ServerCode::unkownError, "the arena level does not read");
                    // Set after the last refusal, so a start that fails over the opponent or the
                    // level file costs no waiting time. A start at 1,000,000 allows the next at
                    // 1,600,000.
                    a.nextFight = p.now + PvpCooldownMs;
                    return ReplyOf(*(*file)->firstLevelInfo);
                });
        });
}

// Registers the arena requests that need nothing but the database. PVPBattle is not among them; a
// server that lets fights start calls RegisterPvpBattleHandlers as well.
void RegisterPvpHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevPVPReq>(Requests::GetPVPInfo, GetPVPInfo);
    table.RegisterTyped<ZevPVPOppReq>(Requests::CheckOpponent, CheckOpponent);
    table.RegisterTyped<ZevPVPLadderReq>(Requests::InitPVPLadder, InitPVPLadder);
    table.RegisterTyped<ZevPVPLadderReq>(Requests::InitPVPFightRecord, InitPVPFightRecord);
    table.RegisterTyped<ZevPVPBattleEndReq>(Requests::PVPBattleEnd, PVPBattleEnd);
    table.RegisterTyped<ZevBuyPvpCountReq>(Requests::BuyPvpCount, BuyPvpCount);
    table.RegisterTyped<ServerAccept>(Requests::PVPResetCD, PVPResetCD);
    table.RegisterTyped<ZevChangeFormationReq>(Requests::PVPChangeFormation, PVPChangeFormation);
    table.RegisterTyped<ZevRankReq>(Requests::LoadLadder, LoadLadder);
    table.RegisterTyped<ZevRankPlayerDetailReq>(Requests::RankPlayerDetail, RankPlayerDetail);
    table.RegisterTyped<ZevCheckRewardReq>(Requests::CheckRankReward, CheckRankReward);
}
} // namespace zev::devserver
