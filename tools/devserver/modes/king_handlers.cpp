#include "devserver/modes/king_handlers.h"

#include "devserver/gamedata/level_files.h"

#include "devserver/modes/team_text.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/arena.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// An entry counts as complete only with exactly this many formations. Starting a battle, being
// offered as an opponent and recording an attack all test for it.
constexpr int32_t FormationCount = 3;
constexpr int32_t DailyBattles = 3;
constexpr int32_t KingBuyMoney = 20;
constexpr int32_t KingResetCDMoney = 5;
// The rank of a player without a stored entry. Lower is better: each win takes one off, down to 1.
constexpr int32_t FirstRank = 200;
constexpr int32_t OpponentCount = 3;
constexpr int32_t BadFormation = 908;
// Answered both when no battle is left and when the cooldown still runs, so only the text tells
// the two refusals apart.
constexpr int32_t KingNoCount = 930;
// 600,000 ms, which is ten minutes, counted from the end of a battle and not from its start.
constexpr int64_t KingCooldownMs = 600 * 1000;
constexpr const char* KingBotPrefix = "king_bot_";
constexpr std::uintmax_t KingMaxLevelBytes = 1 << 20;

using Formations = TeamNames;

// One player's standing in one zone. The default values are also the state of a player with no
// stored row, so changing them changes what a newcomer sees.
struct King
{
    int32_t rank = FirstRank;
    int32_t used = 0;
    int32_t bought = 0;
    Formations formations;
    int64_t nextFight = 0; // server time (ms) from which the next battle is allowed
    // Three battles plus those bought, less those used: with one bought and two used, 3 + 1 - 2 =
    // 2. It does not go below 0, so callers can test for exactly 0.
    [[nodiscard]] int32_t Left() const { return std::max(0, DailyBattles + bought - used); }
    // The milliseconds still to wait. With nextFight at 900,000 and now at 700,000 it gives
    // 200,000; a time already past gives 0.
    [[nodiscard]] int64_t Cooldown(int64_t now) const { return std::max<int64_t>(0, nextFight - now); }
};

// Takes a bare account id so that opponents can be read as well as the caller. A missing row is no
// error and gives the default King; only a failed query is reported. Callers that must know
// whether the player has an entry need LoadKingPlayer.
Result<King> LoadKingOf(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query(
        "SELECT rank, used, bought, formations, next_fight FROM king_players WHERE account_id = ? AND zone = ?",
        {accountId, zone});
    if (!rows)
        return rows.error();
    King k;
    if (!rows->empty())
    {
        // The indexes follow the column order of the SELECT above, so a new column is best added
        // at its end.
        const auto& row = (*rows)[0];
        k.rank = static_cast<int32_t>(SqlInt(row[0]));
        k.used = static_cast<int32_t>(SqlInt(row[1]));
        k.bought = static_cast<int32_t>(SqlInt(row[2]));
        k.formations = DecodeTeams(SqlText(row[3]));
        k.nextFight = SqlInt(row[4]);
    }
    return k;
}

Result<King> LoadKing(Database& db, const PlayerScope& p)
{
    return LoadKingOf(db, p.accountId, p.zone);
}

// Inserts the row, or overwrites all five values when the account already has one in this zone. A
// caller must therefore pass a King that was loaded first, or the fields it left at their defaults
// replace the stored ones. The formations go through EncodeTeams and come back through
// DecodeTeams, so the two have to match.
Result<void> SaveKing(Database& db, const PlayerScope& p, const King& k)
{
    return db.Execute("INSERT INTO king_players (account_id, zone, rank, used, bought, formations, next_fight) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE "
                      "SET rank = excluded.rank, used = excluded.used, bought = excluded.bought, "
                      "formations = excluded.formations, next_fight = excluded.next_fight",
                      {p.accountId, p.zone, int64_t{k.rank}, int64_t{k.used}, int64_t{k.bought},
                       EncodeTeams(k.formations), k.nextFight});
}

// The mode's summary as sent to the client. It has to be built after a handler has changed the
// King, because it copies the values.
Ref<ZevWangZheInfo> Info(const King& k, int64_t now)
{
    auto info = MakeRef<ZevWangZheInfo>();
    info->leaveCount = k.Left();
    // The basic number without the battles bought, which go out separately as buyCount; leaveCount
    // already includes them.
    info->totalCount = DailyBattles;
    info->rank = k.rank;
    info->buyCount = k.bought;
    info->buyMoney = KingBuyMoney;
    info->resetCDMoney = KingResetCDMoney;
    // A remaining time in milliseconds despite the field's name. The stored value is a point in
    // server time.
    info->nextFightTime = k.Cooldown(now);
    return info;
}

// Leaves the formations unnamed; NamedFormations adds the names for the windows that need them.
List<Ref<ZevFormation>> FormationRecords(const Formations& formations)
{
    auto list = List<Ref<ZevFormation>>::New();
    for (const auto& names : formations)
    {
        auto formation = MakeRef<ZevFormation>();
        for (const auto& name : names)
            formation->wuJiangs.Add(Text(name));
        list.Add(formation);
    }
    return list;
}

// Three formations of the player's own generals, each with one at least and none in two of them.
std::optional<Formations> CheckedFormations(const PlayerScope& p, const List<Ref<ZevFormation>>& sent)
{
    return CheckedTeams(p, sent, FormationCount, false);
}

// Ties the mode's load and save functions together for ActOnPlayer, so that no handler has to name
// them itself.
const ModeState<King> KingMode{&LoadKing, &SaveKing};

// Stores changed formations; a bad set refuses the request.
bool TakeFormations(const PlayerScope& p, King& k, bool changed, const List<Ref<ZevFormation>>& sent)
{
    // Without a change the list sent is ignored and the stored formations stay, even when there
    // are none yet. Callers that need a full set check the size themselves.
    if (!changed)
        return true;
    auto checked = CheckedFormations(p, sent);
    if (!checked)
        return false;
    // Reached only with a checked set, so a refused request leaves the old formations as they
    // were.
    k.formations = std::move(*checked);
    return true;
}

ReplyOf<ZevWangZheChangeFormationResp> WangZheChangeFormation(ZevWangZheChangeFormationReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::WangZheChangeFormation.name, context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           ZevWangZheChangeFormationResp reply;
                           // A bad set is answered here as success = false, whereas the opponent
                           // and battle requests turn the same refusal into the error
                           // BadFormation.
                           reply.success = TakeFormations(p, k, true, req.formations);
                           return ReplyOf(reply);
                       });
}

Ref<ZevWangZheOpp> Opponent(const PlayerScope& p, int32_t rank)
{
    auto opp = MakeRef<ZevWangZheOpp>();
    opp->playerId = Text(KingBotPrefix + std::to_string(rank));
    opp->nickName = Text("King challenger " + std::to_string(rank));
    opp->rank = rank;
    opp->level = p.state.level;
    for (int32_t i = 0; i < FormationCount; ++i)
    {
        auto formation = MakeRef<ZevFormation>();
        formation->name = Text(std::to_string(i + 1));
        // Each formation gets one of the caller's generals in turn, starting over when there are
        // fewer than three: two generals give the first, the second and the first again. The test
        // for an empty list also keeps the remainder from dividing by zero.
        if (!p.state.generals.empty())
            formation->wuJiangs.Add(Text(p.state.generals[static_cast<std::size_t>(i) % p.state.generals.size()].name));
        opp->formations.Add(formation);
    }
    return opp;
}

/// Another player's king entry as the windows show it: his formations, named "1" to "3", and their generals.
struct KingPlayer
{
    int64_t accountId = 0;
    King king;
    PlayerState state;
};

// Gives nothing when the player has no king entry in the zone, and also when a query or either
// load fails. Callers treat all of these alike, as a player who cannot be shown.
std::optional<KingPlayer> LoadKingPlayer(Database& db, int64_t accountId, const std::string& zone)
{
    // Asked separately because LoadKingOf answers a default King for a missing row, which would
    // make any account look like a player of rank 200.
    auto rows = db.Query("SELECT 1 FROM king_players WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows || rows->empty())
        return std::nullopt;
    auto king = LoadKingOf(db, accountId, zone);
    auto state = PlayerStore(db).Load(accountId, zone);
    if (!king || !state)
        return std::nullopt;
    return KingPlayer{accountId, std::move(*king), std::move(*state)};
}

// The names count from 1, in stored order. They are written into the records FormationRecords has
// just made, so the stored formations are not touched.
List<Ref<ZevFormation>> NamedFormations(const Formations& formations)
{
    auto list = FormationRecords(formations);
    for (std::size_t i = 0; i < list.Count(); ++i)
        list[i]->name = Text(std::to_string(i + 1));
    return list;
}

// One flat list over all formations, in their order, with the generals' present values from the
// player's state.
List<Ref<WuJiangBase>> KingGeneralsOf(const KingPlayer& player)
{
    auto list = List<Ref<WuJiangBase>>::New();
    for (const auto& formation : player.king.formations)
        for (const auto& name : formation)
        {
            const auto found =
                std::ranges::find_if(player.state.generals, [&](const GeneralRecord& g) { return g.name == name; });
            // Skips empty slots and names the player has no general for, so the list can be
            // shorter than the names in the formations.
            if (name.empty() || found == player.state.generals.end())
                continue;
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(found->name);
            general->level = found->level;
            general->star = found->star;
            general->breakLevel = found->breakLevel;
            general->fight = found->fight;
            general->isWuJiang = true;
            list.Add(general);
        }
    return list;
}

// The formations come from the king entry, the name and level from the player state. The rank is
// sent twice, as rank and as val.
Ref<ZevWangZheRankPlayerInfo> DetailOf(const KingPlayer& player)
{
    auto detail = MakeRef<ZevWangZheRankPlayerInfo>();
    detail->playerId = Text(PlayerIdOf(player.accountId));
    detail->nickName = Text(player.state.nickName);
    detail->rank = player.king.rank;
    detail->level = player.state.level;
    detail->val = player.king.rank;
    detail->formations = NamedFormations(player.king.formations);
    detail->wuJiangs = KingGeneralsOf(player);
    return detail;
}

// The same data in the message type of the opponent window. Going through DetailOf keeps the two
// windows in agreement when a field changes.
Ref<ZevWangZheOpp> KingOpponentOf(const KingPlayer& player)
{
    const auto detail = DetailOf(player);
    auto opp = MakeRef<ZevWangZheOpp>();
    opp->playerId = detail->playerId;
    opp->nickName = detail->nickName;
    opp->rank = detail->rank;
    opp->level = detail->level;
    opp->formations = detail->formations;
    opp->wuJiangs = detail->wuJiangs;
    return opp;
}

/// The other players of the zone with a full set of formations, best rank first.
std::vector<KingPlayer> OtherKingPlayers(Database& db, const PlayerScope& p)
{
    std::vector<KingPlayer> players;
    auto rows = db.Query("SELECT account_id FROM king_players WHERE zone = ? AND account_id <> ? ORDER BY rank",
                         {p.zone, p.accountId});
    if (!rows)
        return players;
    for (const auto& row : *rows)
        if (auto player = LoadKingPlayer(db, SqlInt(row[0]), p.zone);
            player && player->king.formations.size() == FormationCount)
            players.push_back(std::move(*player));
    return players;
}

ReplyOf<ZevSelectWangZheOppResp> SelectWangZheOpp(ZevWangZheSelectOppReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::SelectWangZheOpp.name, context, KingMode,
                       [&](PlayerScope& p, King& k) -> ReplyOf<ZevSelectWangZheOppResp>
                       {
                           if (!TakeFormations(p, k, req.changeFormation, req.formations))
                               return HandlerReply::Error(BadFormation, "three formations of different generals");
                           ZevSelectWangZheOppResp reply;
                           for (const KingPlayer& other : OtherKingPlayers(context.database, p))
                               if (reply.opps.Count() < OpponentCount)
                                   reply.opps.Add(KingOpponentOf(other));
                           for (int32_t rank = k.rank - 1;
                                rank >= 1 && static_cast<int32_t>(reply.opps.Count()) < OpponentCount; --rank)
                               reply.opps.Add(Opponent(p, rank));
                           return ReplyOf(reply);
                       });
}

// One battle set-up per formation pair from the level folder's arena level; empty records without it.
List<Ref<LevelInfo>> KingLevels(const std::filesystem::path& levelFolder)
{
    auto levels = List<Ref<LevelInfo>>::New();
    // The file is read anew for each request, and FirstLevelIn gets a limit of 1,048,576 bytes.
    const Ref<LevelInfo> level = FirstLevelIn(levelFolder, "level_pvp.json", KingMaxLevelBytes);
    for (int32_t i = 0; i < FormationCount; ++i)
    {
        if (!level)
        {
            levels.Add(MakeRef<LevelInfo>());
            continue;
        }
        // Each battle gets its own record, read again from the same bytes.
        auto copy = Parse<LevelInfo>(Serialize(*level));
        // Falls back to an empty record when the copy cannot be read, so the list has three
        // entries in every case, one per formation.
        levels.Add(copy ? *copy : MakeRef<LevelInfo>());
    }
    return levels;
}

// Prepares a battle without using it up: neither the count nor the cooldown changes until
// WangZheBattleEnd. The formations sent are taken over first, so the size check below also accepts
// a set that arrives with this very request.
ReplyOf<ZevWangZheBattleResp> WangZheBattle(const std::filesystem::path& levelFolder, ZevWangZheBattleReq& req,
                                            RequestContext& context)
{
    return ActOnPlayer(Requests::WangZheBattle.name, context, KingMode,
                       [&](PlayerScope& p, King& k) -> ReplyOf<ZevWangZheBattleResp>
                       {
                           if (!TakeFormations(p, k, req.changeFormation, req.formations))
                               return HandlerReply::Error(BadFormation, "three formations of different generals");
                           if (k.formations.size() != FormationCount)
                               return HandlerReply::Error(BadFormation, "the king formations are not set");
                           if (k.Left() == 0)
                               return HandlerReply::Error(KingNoCount, "no king battle left today");
                           if (k.Cooldown(p.now) > 0)
                               return HandlerReply::Error(KingNoCount, "the next king battle is not allowed yet");
                           ZevWangZheBattleResp reply;
                           reply.levelInfos = KingLevels(levelFolder);
                           return ReplyOf(reply);
                       });
}

// Adds one side's view of a fight; accountId is the player whose list it appears in. A new record
// starts as not revenged. The result of the insert is dropped, so a failed write does not turn the
// battle's answer into an error.
void WriteKingRecord(Database& db, int64_t accountId, const std::string& zone, const std::string& opponent,
                 const std::string& opponentName, bool win, bool myChallenge, const std::vector<uint8_t>& hurt)
{
    (void)db.Execute(
        "INSERT INTO king_records (account_id, zone, opponent, opponent_name, win, my_challenge, "
        "revenged, hurt) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
        {accountId, zone, opponent, opponentName, int64_t{win ? 1 : 0}, int64_t{myChallenge ? 1 : 0}, hurt});
}

ReplyOf<ZevWangZheBattleEndResp> WangZheBattleEnd(ZevWangZheBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::WangZheBattleEnd.name, context, KingMode,
                       [&](PlayerScope& p, King& k) -> ReplyOf<ZevWangZheBattleEndResp>
                       {
                           if (k.Left() == 0)
                               return HandlerReply::Error(KingNoCount, "no king battle left today");
                           // A lost battle is used up and starts the cooldown just like a won one.
                           ++k.used;
                           k.nextFight = p.now + KingCooldownMs;
                           ZevWangZheBattleEndResp reply;
                           // A draw is not a win: 1 to 1 gives false.
                           reply.isWin = req.winCount > req.loseCount;
                           // A win moves the caller up one place, for example from 200 to 199,
                           // whatever the opponent's rank. The opponent's own entry is not
                           // changed, so two players can hold the same rank.
                           if (reply.isWin && k.rank > 1)
                               --k.rank;
                           Database& db = context.database;
                           const std::string opponent = req.oppId.str();
                           const auto account = AccountOfPlayerId(opponent);
                           // Stays empty for an opponent without an account or king entry. The
                           // fight is then recorded for the caller alone, with the id also
                           // standing in for the name.
                           const auto other = account ? LoadKingPlayer(db, *account, p.zone) : std::nullopt;
                           // Only the first hurt record is kept, and the same bytes go into both
                           // sides' records. Without one the blob is empty, which the record list
                           // reads as no hurt data.
                           const std::vector<uint8_t> hurt = !req.hurtRecords.IsNullOrEmpty() && req.hurtRecords[0]
                                                                 ? Serialize(*req.hurtRecords[0])
                                                                 : std::vector<uint8_t>();
                           WriteKingRecord(db, p.accountId, p.zone, opponent, other ? other->state.nickName : opponent,
                                       reply.isWin, true, hurt);
                           // The defender's mirror of the fight: the caller is the opponent, the
                           // result is turned round, and it is marked as not his own challenge.
                           if (other)
                               WriteKingRecord(db, other->accountId, p.zone, PlayerIdOf(p.accountId), p.state.nickName,
                                           !reply.isWin, false, hurt);
                           // Beating the attacker of a lost defence wins it back.
                           if (reply.isWin)
                               (void)db.Execute(
                                   "UPDATE king_records SET revenged = 1 WHERE account_id = ? AND zone = ? "
                                   "AND opponent = ? AND win = 0 AND my_challenge = 0",
                                   {p.accountId, p.zone, opponent});
                           // Built last, so that the client sees the battle used, the new rank and
                           // the full cooldown of 600,000 ms.
                           reply.wangZheInfo = Info(k, p.now);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevWangZheRank> LoadWangZheRank(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::LoadWangZheRank.name, context, KingMode,
                       [](PlayerScope&, King& k)
                       {
                           ZevWangZheRank reply;
                           reply.rank = k.rank;
                           return ReplyOf(reply);
                       });
}

// Shared by both purchases. With addsBattle the gold buys one more battle, otherwise it clears the
// cooldown. Reply must have the fields success, wangZheInfo and playerInfo.
template <class Reply>
ReplyOf<Reply> KingPurchase(std::string_view request, RequestContext& context, int32_t price, bool addsBattle)
{
    return ActOnPlayer(request, context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           Reply reply;
                           // Gold equal to the price is enough: 20 gold buys a battle at 20 and
                           // leaves 0. With 19 nothing changes, and the client still gets the
                           // present state with success = false.
                           reply.success = p.state.gold >= price;
                           if (reply.success)
                           {
                               p.state.gold -= price;
                               k.bought += addsBattle ? 1 : 0;
                               if (!addsBattle)
                                   k.nextFight = 0;
                           }
                           reply.wangZheInfo = Info(k, p.now);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBuyWangZheResp> BuyWangZheCount(ServerAccept&, RequestContext& context)
{
    return KingPurchase<ZevBuyWangZheResp>(Requests::BuyWangZheCount.name, context, KingBuyMoney, true);
}

ReplyOf<ZevWangZheResetCDResp> WangZheResetCD(ServerAccept&, RequestContext& context)
{
    return KingPurchase<ZevWangZheResetCDResp>(Requests::WangZheResetCD.name, context, KingResetCDMoney, false);
}

// Any ranked player's entry (the caller's own too); a stand-in opponent's carries only its id.
ReplyOf<ZevWangZheRankPlayerInfo> WangZheRankPlayerDetail(ZevRankPlayerDetailReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::WangZheRankPlayerDetail.name, context, KingMode,
                       [&](PlayerScope& p, King&)
                       {
                           const auto account = AccountOfPlayerId(req.playerId.str());
                           const auto player =
                               account ? LoadKingPlayer(context.database, *account, p.zone) : std::nullopt;
                           if (player)
                               return ReplyOf(*DetailOf(*player));
                           ZevWangZheRankPlayerInfo reply;
                           reply.playerId = req.playerId;
                           return ReplyOf(reply);
                       });
}

// Lists the caller's fights, newest first, both his own challenges and the attacks on him. The
// count asked for is held between 1 and 50, so 0 reads one record and 500 reads fifty.
ReplyOf<ZevPVPFightRecordResp> InitWangZheFightRecord(ZevPVPLadderReq& req, RequestContext& context)
{
    return ActOnPlayer(
        Requests::InitWangZheFightRecord.name, context, KingMode,
        [&](PlayerScope& p, King&) -> ReplyOf<ZevPVPFightRecordResp>
        {
            Database& db = context.database;
            auto rows =
                db.Query("SELECT id, opponent, opponent_name, win, my_challenge, revenged, hurt FROM king_records "
                         "WHERE account_id = ? AND zone = ? ORDER BY id DESC LIMIT ?",
                         {p.accountId, p.zone, int64_t{std::clamp(req.count, 1, 50)}});
            if (!rows)
                return ServerFailure(Requests::InitWangZheFightRecord.name, rows.error().message);
            ZevPVPFightRecordResp reply;
            for (const auto& row : *rows)
            {
                auto record = MakeRef<ZevFightRecord>();
                record->id = SqlInt(row[0]);
                record->oppInfo->playerID = Text(SqlText(row[1]));
                // The name as it was at the time of the fight, whereas the details further down
                // show the opponent's entry as it is now.
                record->oppInfo->playerName = Text(SqlText(row[2]));
                record->win = SqlInt(row[3]) != 0;
                record->myChanllenge = SqlInt(row[4]) != 0;
                record->revenged = SqlInt(row[5]) != 0;
                const auto account = AccountOfPlayerId(SqlText(row[1]));
                if (const auto other = account ? LoadKingPlayer(db, *account, p.zone) : std::nullopt)
                    record->wangzheInfo = DetailOf(*other);
                else
                    record->wangzheInfo->playerId = record->oppInfo->playerID;
                // An empty or unreadable blob leaves hurtRecords without an entry; the record
                // itself is still listed.
                const std::vector<uint8_t> hurt = SqlBlob(row[6]);
                if (!hurt.empty())
                    if (auto read = Parse<ZevHurtRecord>(hurt))
                        record->hurtRecords.Add(*read);
                reply.records.Add(record);
            }
            return ReplyOf(reply);
        });
}
} // namespace

// Fills the king part of the main data. The time comes in as a parameter because the scope built
// below is given only the account, the zone and the state.
Result<void> AddKingMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state,
                             ZevMainPBRespExt& ext, int64_t now)
{
    const PlayerScope p{accountId, zone, state};
    auto king = LoadKing(database, p);
    if (!king)
        return king.error();
    // Keeps a record that is already there, so that only its info and formations are replaced.
    if (!ext.wangZheInfo)
        ext.wangZheInfo = MakeRef<ZevWangZhePB>();
    ext.wangZheInfo->info = Info(*king, now);
    // Always the three, named as the king's windows tell them apart: a new player's are empty until he sets them.
    Formations shown = king->formations;
    // Pads or cuts a copy to three; the stored entry is not written.
    shown.resize(FormationCount);
    ext.wangZheInfo->formations = NamedFormations(shown);
    return {};
}

// Records an attack as a defence the defender has lost. The attacker's king entry is completed
// first, because only a full set of formations makes him appear among the defender's opponents,
// where beating him marks the record as revenged.
Result<void> RecordKingAttack(Database& database, int64_t attacker, int64_t defender, const std::string& zone)
{
    auto state = PlayerStore(database).Load(attacker, zone);
    if (!state)
        return state.error();
    auto king = LoadKingOf(database, attacker, zone);
    if (!king)
        return king.error();
    // A complete set is left alone. Otherwise it is replaced by the attacker's first three
    // generals, one to a formation; with fewer than three the function fails before anything is
    // written.
    if (king->formations.size() != FormationCount)
    {
        if (state->generals.size() < static_cast<std::size_t>(FormationCount))
            return MakeError("the attacker has fewer than three generals for his king formations");
        king->formations.clear();
        for (int32_t i = 0; i < FormationCount; ++i)
            king->formations.push_back({state->generals[static_cast<std::size_t>(i)].name});
        // Saving also creates the row of an attacker who had none, at rank 200, which
        // LoadKingPlayer needs to find him.
        if (auto saved = SaveKing(database, PlayerScope{attacker, zone, *state}, *king); !saved)
            return saved;
    }
    WriteKingRecord(database, defender, zone, PlayerIdOf(attacker), state->nickName, false, false, {});
    return {};
}

// The zone's best entries, at least 1 and at most 50. Equal ranks are ordered by account id, so
// the list comes out the same each time.
ReplyOf<ZevRankResp> KingLadder(ZevRankReq& req, RequestContext& context)
{
    return ActOnPlayer(
        Requests::LoadLadder.name, context, KingMode,
        [&](PlayerScope& p, King&) -> ReplyOf<ZevRankResp>
        {
            ZevRankResp reply;
            // Stays at -1 when the caller is not among the rows read: he may have no entry, or
            // stand below the part of the ranking asked for.
            reply.myRank = -1;
            auto rows = context.database.Query(
                "SELECT account_id, rank FROM king_players WHERE zone = ? ORDER BY rank, account_id LIMIT ?",
                {p.zone, int64_t{std::clamp(req.count, 1, 50)}});
            if (!rows)
                return ServerFailure(Requests::LoadLadder.name, rows.error().message);
            for (const auto& row : *rows)
            {
                auto info = MakeRef<ZevRankPlayerInfo>();
                const int64_t account = SqlInt(row[0]);
                info->rank = static_cast<int32_t>(SqlInt(row[1]));
                info->playerBaseInfo->playerID = Text(PlayerIdOf(account));
                // A player whose state cannot be loaded keeps his place with id and rank, without
                // a name or level set here.
                if (auto state = PlayerStore(context.database).Load(account, p.zone))
                {
                    info->playerBaseInfo->playerName = Text(state->nickName);
                    info->playerBaseInfo->level = state->level;
                }
                reply.infos.Add(info);
                if (account == p.accountId)
                    reply.myRank = info->rank;
            }
            return ReplyOf(reply);
        });
}

void RegisterKingHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    table.RegisterTyped(Requests::WangZheChangeFormation,
                                                      WangZheChangeFormation);
    table.RegisterTyped(Requests::SelectWangZheOpp, SelectWangZheOpp);
    // The handler owns the folder, because the parameter ends with this function while the
    // requests come later. It is moved from here, so nothing below may use levelFolder.
    table.RegisterTyped(Requests::WangZheBattle,
                        [levelFolder = std::move(levelFolder)](ZevWangZheBattleReq& req, RequestContext& context)
                        { return WangZheBattle(levelFolder, req, context); });
    table.RegisterTyped(Requests::WangZheBattleEnd, WangZheBattleEnd);
    table.RegisterTyped(Requests::LoadWangZheRank, LoadWangZheRank);
    table.RegisterTyped(Requests::BuyWangZheCount, BuyWangZheCount);
    table.RegisterTyped(Requests::WangZheResetCD, WangZheResetCD);
    table.RegisterTyped(Requests::WangZheRankPlayerDetail,
                                                WangZheRankPlayerDetail);
    table.RegisterTyped(Requests::InitWangZheFightRecord, InitWangZheFightRecord);
}
} // namespace zev::devserver
