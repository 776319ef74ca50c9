/*
 * Answers the requests of the king mode from one stored record per account and zone, holding the
 * rank, the battles used and bought, and the formations. Handlers that need the record run a
 * lambda through ActOnPlayer with KingMode, which names the functions that read and write it, so
 * they only change the King they are handed. Formations arriving with a request go through Checked
 * before they replace the stored ones. A battle start only tests whether a battle may be fought;
 * the battle end counts it and moves the rank. AddKingMainData reads the same record for the main
 * data, outside ActOnPlayer.
 */
#include "devserver/battle/king_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t FormationCount = 3;
constexpr int32_t DailyBattles = 3;
constexpr int32_t BuyMoney = 20;
constexpr int32_t ResetCDMoney = 5;
constexpr int32_t FirstRank = 200;
constexpr int32_t OpponentCount = 3;
constexpr int32_t BadFormation = 908;
constexpr int32_t NoCount = 930;

using Formations = std::vector<std::vector<std::string>>;

// The defaults are the state of a player without a stored row: rank 200, nothing used or bought,
// no formations. A lower rank number is better, and 1 is the best.
struct King
{
    int32_t rank = FirstRank;
    int32_t used = 0;
    int32_t bought = 0;
    Formations formations;
    // Bought battles add to the daily three: with 1 bought and 2 used, 3 + 1 - 2 leaves 2. The
    // clamp keeps the result from going negative, so callers can test for exactly 0.
    [[nodiscard]] int32_t Left() const { return std::max(0, DailyBattles + bought - used); }
};

// Writes one line per formation with its names joined by commas, so {a, b}, {c} becomes
// "a,b\nc\n". Names must therefore hold neither a comma nor a line break. Decode reads the same
// form back.
std::string Encode(const Formations& formations)
{
    std::string text;
    for (const auto& formation : formations)
    {
        for (std::size_t i = 0; i < formation.size(); ++i)
            text += (i ? "," : "") + formation[i];
        text += "\n";
    }
    return text;
}

// Splits the stored text by lines and each line by commas. An empty slot before a name keeps its
// place: ",a" gives an empty name and then a. Empty text gives no formations, which WangZheBattle
// takes as not set.
Formations Decode(const std::string& text)
{
    Formations formations;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> names;
        std::istringstream parts(line);
        for (std::string name; std::getline(parts, name, ',');)
            names.push_back(name);
        formations.push_back(std::move(names));
    }
    return formations;
}

// A missing row is not an error: the King then keeps its defaults, and only a failed query returns
// one. The row is read by position, so the indexes below must follow the order of the selected
// columns.
Result<King> LoadKing(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT rank, used, bought, formations FROM king_players WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    King k;
    if (!rows->empty())
    {
        const auto& row = (*rows)[0];
        k.rank = static_cast<int32_t>(SqlInt(row[0]));
        k.used = static_cast<int32_t>(SqlInt(row[1]));
        k.bought = static_cast<int32_t>(SqlInt(row[2]));
        k.formations = Decode(SqlText(row[3]));
    }
    return k;
}

// Inserts the first record of an account and zone and overwrites the later ones, relying on a
// unique key over those two columns. The INSERT names no columns, so the values must stay in the
// column order of the table.
Result<void> SaveKing(Database& db, const PlayerScope& p, const King& k)
{
    return db.Execute("INSERT INTO king_players VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE "
                      "SET rank = excluded.rank, used = excluded.used, bought = excluded.bought, "
                      "formations = excluded.formations",
                      {p.accountId, p.zone, int64_t{k.rank}, int64_t{k.used}, int64_t{k.bought}, Encode(k.formations)});
}

// The total stays at the daily three while the remaining count includes bought battles, so with 2
// bought and none used the reply shows 5 left of 3.
Ref<ZevWangZheInfo> Info(const King& k)
{
    auto info = MakeRef<ZevWangZheInfo>();
    info->leaveCount = k.Left();
    info->totalCount = DailyBattles;
    info->rank = k.rank;
    info->buyCount = k.bought;
    info->buyMoney = BuyMoney;
    info->resetCDMoney = ResetCDMoney;
    return info;
}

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
std::optional<Formations> Checked(const PlayerScope& p, const List<Ref<ZevFormation>>& sent)
{
    // A null list is turned away before it is counted or walked. With exactly three formations
    // required, a partial update is not possible: the whole set is sent each time.
    if (sent.IsNull() || sent.Count() != FormationCount)
        return std::nullopt;
    Formations formations;
    // One set spans all three formations, so a general is caught whether he is repeated inside one
    // formation or placed in two.
    std::set<std::string> placed;
    for (const auto& formation : sent)
    {
        if (!formation)
            return std::nullopt;
        std::vector<std::string> names;
        for (const Text& name : formation->wuJiangs)
        {
            // The name is kept before the empty check, so a blank slot holds its position in the
            // stored formation.
            names.push_back(name.str());
            if (name.IsNullOrEmpty())
                continue;
            const bool owned =
                std::ranges::any_of(p.state.generals, [&](const GeneralRecord& g) { return g.name == name.str(); });
            // The insert reports false for a name already placed: with a, b and a again in the
            // third formation, the last insert fails and the whole set is refused.
            if (!owned || !placed.insert(name.str()).second)
                return std::nullopt;
        }
        // This is also true for a list without any names, so a formation with no slots is refused
        // just like one with only blank slots.
        if (std::ranges::all_of(names, [](const std::string& n) { return n.empty(); }))
            return std::nullopt;
        formations.push_back(std::move(names));
    }
    return formations;
}

// Pairs the load and save functions for ActOnPlayer. No handler calls SaveKing itself, so a field
// added to King has to be carried by both functions.
const ModeState<King> KingMode{&LoadKing, &SaveKing};

// Stores changed formations; a bad set refuses the request.
bool TakeFormations(const PlayerScope& p, King& k, bool changed, const List<Ref<ZevFormation>>& sent)
{
    // Without a change the sent list is not looked at, and the stored formations stay in force,
    // even if there are none yet.
    if (!changed)
        return true;
    auto checked = Checked(p, sent);
    if (!checked)
        return false;
    // Replaced only after the whole set has passed, so a refused request leaves the earlier
    // formations as they were.
    k.formations = std::move(*checked);
    return true;
}

// Always treats the formations as changed. A bad set comes back as success false, whereas the
// opponent choice and the battle start answer it with error 908.
HandlerReply WangZheChangeFormation(ZevWangZheChangeFormationReq& req, RequestContext& context)
{
    return ActOnPlayer("WangZheChangeFormation", context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           ZevWangZheChangeFormationResp reply;
                           reply.success = TakeFormations(p, k, true, req.formations);
                           return HandlerReply::Message(reply);
                       });
}

// Builds an opponent from the rank and the asking player, without a database lookup: the level is
// the player's own and each formation gets one of his generals.
Ref<ZevWangZheOpp> Opponent(const PlayerScope& p, int32_t rank)
{
    auto opp = MakeRef<ZevWangZheOpp>();
    opp->playerId = Text("king_bot_" + std::to_string(rank));
    opp->nickName = Text("King challenger " + std::to_string(rank));
    opp->rank = rank;
    opp->level = p.state.level;
    for (int32_t i = 0; i < FormationCount; ++i)
    {
        auto formation = MakeRef<ZevFormation>();
        // The remainder wraps around a short list: with two generals A and B the three formations
        // hold A, B and A. The check for an empty list also prevents a division by zero; the
        // formations are then sent without generals.
        if (!p.state.generals.empty())
            formation->wuJiangs.Add(Text(p.state.generals[static_cast<std::size_t>(i) % p.state.generals.size()].name));
        opp->formations.Add(formation);
    }
    return opp;
}

HandlerReply SelectWangZheOpp(ZevWangZheSelectOppReq& req, RequestContext& context)
{
    return ActOnPlayer("SelectWangZheOpp", context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           if (!TakeFormations(p, k, req.changeFormation, req.formations))
                               return HandlerReply::Error(BadFormation, "three formations of different generals");
                           ZevSelectWangZheOppResp reply;
                           // Offers up to three ranks directly above the player, nearest first:
                           // rank 200 gets 199, 198 and 197, rank 2 gets only 1, and rank 1 gets
                           // nobody.
                           for (int32_t rank = k.rank - 1; rank >= 1 && rank >= k.rank - OpponentCount; --rank)
                               reply.opps.Add(Opponent(p, rank));
                           return HandlerReply::Message(reply);
                       });
}

// Checks whether a battle may start but does not count it; the count goes up in WangZheBattleEnd.
// Starting again without finishing therefore costs nothing.
HandlerReply WangZheBattle(ZevWangZheBattleReq& req, RequestContext& context)
{
    return ActOnPlayer("WangZheBattle", context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           if (!TakeFormations(p, k, req.changeFormation, req.formations))
                               return HandlerReply::Error(BadFormation, "three formations of different generals");
                           // Needed because an unchanged request passes TakeFormations without a
                           // check, and a new player has no formations stored.
                           if (k.formations.size() != FormationCount)
                               return HandlerReply::Error(BadFormation, "the king formations are not set");
                           if (k.Left() == 0)
                               return HandlerReply::Error(NoCount, "no king battle left today");
                           ZevWangZheBattleResp reply;
                           // One level entry per formation, as the series is fought formation by
                           // formation.
                           reply.levelInfos = List<Ref<LevelInfo>>::New();
                           for (int32_t i = 0; i < FormationCount; ++i)
                               reply.levelInfos.Add(MakeRef<LevelInfo>());
                           return HandlerReply::Message(reply);
                       });
}

HandlerReply WangZheBattleEnd(ZevWangZheBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer("WangZheBattleEnd", context, KingMode,
                       [&](PlayerScope&, King& k)
                       {
                           // Tested again here because this is where a battle is used up, and an
                           // end can arrive without a start having been checked.
                           if (k.Left() == 0)
                               return HandlerReply::Error(NoCount, "no king battle left today");
                           ++k.used;
                           ZevWangZheBattleEndResp reply;
                           // Only more wins than losses count as a won series: 2 to 1 wins, while
                           // 1 to 1 does not. A series not won still uses the battle but leaves
                           // the rank alone.
                           reply.isWin = req.winCount > req.loseCount;
                           // The rank improves by one step whichever opponent was chosen, for
                           // example from 200 to 199, and stops at 1.
                           if (reply.isWin && k.rank > 1)
                               --k.rank;
                           reply.wangZheInfo = Info(k);
                           return HandlerReply::Message(reply);
                       });
}

HandlerReply LoadWangZheRank(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer("LoadWangZheRank", context, KingMode,
                       [](PlayerScope&, King& k)
                       {
                           ZevWangZheRank reply;
                           reply.rank = k.rank;
                           return HandlerReply::Message(reply);
                       });
}

// Shared by the two gold purchases, which differ in price, reply type and whether a battle is
// added. Too little gold is answered with success false and changes nothing. With 25 gold, buying
// a battle at 20 leaves 5 and raises the bought count by one.
template <class Reply>
HandlerReply KingPurchase(std::string_view request, RequestContext& context, int32_t price, bool addsBattle)
{
    return ActOnPlayer(request, context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           Reply reply;
                           reply.success = p.state.gold >= price;
                           if (reply.success)
                           {
                               p.state.gold -= price;
                               k.bought += addsBattle ? 1 : 0;
                           }
                           // Filled in after the payment, so the reply shows the new gold and
                           // count; a failed purchase carries the unchanged values.
                           reply.wangZheInfo = Info(k);
                           reply.playerInfo = PlayerRecordOf(p);
                           return HandlerReply::Message(reply);
                       });
}

HandlerReply BuyWangZheCount(ServerAccept&, RequestContext& context)
{
    return KingPurchase<ZevBuyWangZheResp>("BuyWangZheCount", context, BuyMoney, true);
}

HandlerReply WangZheResetCD(ServerAccept&, RequestContext& context)
{
    return KingPurchase<ZevWangZheResetCDResp>("WangZheResetCD", context, ResetCDMoney, false);
}

// The caller's own entry, or a stand-in opponent's; another player's entry is not kept apart here.
HandlerReply WangZheRankPlayerDetail(ZevRankPlayerDetailReq& req, RequestContext& context)
{
    return ActOnPlayer("WangZheRankPlayerDetail", context, KingMode,
                       [&](PlayerScope& p, King& k)
                       {
                           ZevWangZheRankPlayerInfo reply;
                           reply.playerId = req.playerId;
                           // The id is compared in its text form, as PlayerIdOf makes it from the
                           // account number. For any other id the reply carries only that id, with
                           // the remaining fields at their defaults.
                           if (req.playerId.str() == PlayerIdOf(p.accountId))
                           {
                               reply.nickName = Text(p.state.nickName);
                               reply.rank = k.rank;
                               reply.level = p.state.level;
                               reply.formations = FormationRecords(k.formations);
                           }
                           return HandlerReply::Message(reply);
                       });
}

// Replies with an empty record list and reads nothing from the store.
HandlerReply InitWangZheFightRecord(ZevPVPLadderReq&, RequestContext&)
{
    return HandlerReply::Message(ZevPVPFightRecordResp{});
}
} // namespace

// Reads the record without saving it, so a player without a row is shown the defaults and still
// has no row afterwards. A failed load is passed on before the reply is touched.
Result<void> AddKingMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState& state,
                             ZevMainPBRespExt& ext)
{
    const PlayerScope p{accountId, zone, state};
    auto king = LoadKing(database, p);
    if (!king)
        return king.error();
    // An existing record is kept and only its state and formations are replaced, so anything else
    // already filled in survives.
    if (!ext.wangZheInfo)
        ext.wangZheInfo = MakeRef<ZevWangZhePB>();
    ext.wangZheInfo->info = Info(*king);
    ext.wangZheInfo->formations = FormationRecords(king->formations);
    return {};
}

// Binds each request name to its handler. The type given to RegisterTyped must be the one the
// handler takes; ServerAccept stands for requests from which the handler reads nothing.
void RegisterKingHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevWangZheChangeFormationReq>(std::string(RequestName::WangZheChangeFormation),
                                                      WangZheChangeFormation);
    table.RegisterTyped<ZevWangZheSelectOppReq>(std::string(RequestName::SelectWangZheOpp), SelectWangZheOpp);
    table.RegisterTyped<ZevWangZheBattleReq>(std::string(RequestName::WangZheBattle), WangZheBattle);
    table.RegisterTyped<ZevWangZheBattleEndReq>(std::string(RequestName::WangZheBattleEnd), WangZheBattleEnd);
    table.RegisterTyped<ServerAccept>(std::string(RequestName::LoadWangZheRank), LoadWangZheRank);
    table.RegisterTyped<ServerAccept>(std::string(RequestName::BuyWangZheCount), BuyWangZheCount);
    table.RegisterTyped<ServerAccept>(std::string(RequestName::WangZheResetCD), WangZheResetCD);
    table.RegisterTyped<ZevRankPlayerDetailReq>(std::string(RequestName::WangZheRankPlayerDetail),
                                                WangZheRankPlayerDetail);
    table.RegisterTyped<ZevPVPLadderReq>(std::string(RequestName::InitWangZheFightRecord), InitWangZheFightRecord);
}
} // namespace zev::devserver
