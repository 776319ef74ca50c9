/*
 * Runs a cross-zone player-versus-player mode in which a player puts up three teams, challenges
 * opponents from a shared score ranking and can take revenge for a lost defence. Every handler
 * except the reward list goes through ActOnPlayer with CrossMode, so it works on a Cross loaded
 * for one account and zone. A fight spans several requests: an opponent is picked (or a revenge
 * fetched), the battle starts, each round's end moves one side's team index on, and the final end
 * spends the challenge and changes the score. Between those requests the chosen opponent, the
 * indexes and the revenge stamp are carried in Cross. The ranking is rebuilt from
 * cross_pvp_players whenever it is needed, and cross_pvp_records ties a defender's loss to its
 * later revenge.
 */
#include "devserver/modes/cross_pvp_handlers.h"

#include "devserver/gamedata/level_files.h"

#include "devserver/modes/team_text.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t TeamCount = 3;
// The level up to which challenges come back by themselves. It is no cap on the count: a purchase
// can lift left above it, and Recover then leaves the surplus alone.
constexpr int32_t TotalCount = 5;
constexpr int32_t CrossPvpBuyMoney = 10;
constexpr int32_t CrossPvpResetCDMoney = 20;
// One hour per returned challenge, in milliseconds like the other times kept in Cross.
constexpr int64_t RecoverMs = 3600 * 1000;
// Ten minutes between the end of one fight and the start of the next.
constexpr int64_t CrossPvpCooldownMs = 600 * 1000;
constexpr int32_t FirstScore = 1000;
constexpr int32_t WinScore = 20;
constexpr int32_t LossScore = 10;
constexpr int32_t WorshipSilver = 50;
constexpr int32_t StandInRank = 60;
constexpr const char* StandInPrefix = "cross_bot_";
constexpr const char* CrossPvpStandInZone = "2";

// Statuses of the replies that carry one.
constexpr int32_t Refused = 1;        // no gold, or a bad team set
constexpr int32_t NothingToReset = 2; // no cooldown running
// Returned when left is below 1, by the pick as well as by the start of a battle.
constexpr int32_t NoChallenge = 3;
constexpr int32_t CoolingDown = 4;
constexpr int32_t NoSuchRecord = 5;

/// One server's settings of the mode: its level folder, the test option's strengths and how many opponents each
/// player was shown since the server was made (changed only under the server's lock, by the pick).
struct CrossSettings
{
    std::filesystem::path levelFolder;
    std::vector<int32_t> percents;
    // Keyed by account id and zone, so the same account counts separately in each zone. The count
    // is kept in memory and is not written to the database.
    std::map<std::pair<int64_t, std::string>, std::size_t> picks;
};

/// The n-th opponent picked for the player fights at the option's n-th percentage of its stored fights.
void ApplyTestStrength(CrossSettings& s, const PlayerScope& p, ZevSelectCrossPvpOppResp& opp)
{
    // Without percentages the function leaves before counting, so the map stays empty.
    if (s.percents.empty())
        return;
    // A missing key starts at 0, so the first pick gives n = 1 and reads percents[0]. With
    // percentages {50, 200} the first opponent fights at half strength, the second at double, and
    // from the third on the strengths stay as stored.
    const std::size_t n = ++s.picks[{p.accountId, p.zone}];
    if (n > s.percents.size())
        return;
    // A negative percentage counts as 0. The product is formed in 64 bits and then capped: a fight
    // of 2000000000 at 200 percent would be 4000000000 and becomes INT32_MAX. The generals changed
    // here were built for the reply by GeneralsOf, so the stored player keeps its own values.
    const int64_t percent = std::max<int32_t>(0, s.percents[n - 1]);
    for (const auto& general : opp.wuJiangs)
        if (general)
            general->fight =
                static_cast<int32_t>(std::min<int64_t>(int64_t{general->fight} * percent / 100, INT32_MAX));
}

using Teams = TeamNames;

// One player's standing in the mode for one zone, with the same fields as a row of
// cross_pvp_players plus the stored flag. The initial values are those of a player without a row.
struct Cross
{
    // True once a row exists. LoadCross uses it to hand out starting teams and InitCrossPvp to
    // save a newcomer before reading the ranking; SaveCross does not write it.
    bool stored = false;
    int32_t left = TotalCount;
    int64_t recoverAt = 0; // when the next challenge comes back, while fewer than the total are left
    // The time from which the next battle may start; 0 means no cooldown, which is also how a paid
    // reset clears it.
    int64_t nextFight = 0;
    int32_t score = FirstScore;
    Teams teams;
    int64_t worshipDay = 0;
    int32_t worshipped = 0; // bit i: place i + 1 worshipped on worshipDay
    // Id of the last opponent chosen. It is kept after the fight ends, because SelectCrossPvpOpp
    // continues down the ranking from it.
    std::string opponent;
    // Zero-based places of the teams now fighting, held within 0 to TeamCount - 1.
    int32_t myIndex = 0, oppIndex = 0;
    // Stamp of the lost defence being avenged, or 0 when the fight is an ordinary one.
    int64_t revengeTime = 0;

    /// Challenges come back one per period since the stored time.
    void Recover(int64_t now)
    {
        // Adding whole periods to the old time, not to now, keeps the part of an hour already
        // waited. With 2 left and a load 90 minutes after recoverAt, the loop runs twice: 4 are
        // left and the next one is due in 30 minutes. A recoverAt of 0 means that no clock is
        // running, so nothing is added.
        while (left < TotalCount && recoverAt > 0 && now >= recoverAt)
        {
            ++left;
            recoverAt += RecoverMs;
        }
        // Stops the clock at a full count, whether it was filled by waiting or by a purchase. The
        // next fight from a full count sets a new one.
        if (left >= TotalCount)
            recoverAt = 0;
    }
    // Milliseconds still to wait, with a time already past giving 0 instead of a negative value.
    [[nodiscard]] int64_t Cooldown(int64_t now) const { return std::max<int64_t>(0, nextFight - now); }
};

// Loads the stored state of any player, not just the caller, so Entries can use it for the whole
// ranking. A missing row is no error: it yields a default Cross with stored false. A failed query
// passes its error on.
Result<Cross> LoadCrossOf(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto rows = db.Query("SELECT left_count, recover_at_ms, next_fight_ms, score, formations, worship_day, worshipped, "
                         "opponent, my_index, opp_index, revenge_time FROM cross_pvp_players "
                         "WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    Cross c;
    if (!rows->empty())
    {
        // The columns are read by position, so the order of the SELECT list and these indexes must
        // change together.
        const auto& row = (*rows)[0];
        c.stored = true;
        c.left = static_cast<int32_t>(SqlInt(row[0]));
        c.recoverAt = SqlInt(row[1]);
        c.nextFight = SqlInt(row[2]);
        c.score = static_cast<int32_t>(SqlInt(row[3]));
        c.teams = DecodeTeams(SqlText(row[4]));
        c.worshipDay = SqlInt(row[5]);
        c.worshipped = static_cast<int32_t>(SqlInt(row[6]));
        c.opponent = SqlText(row[7]);
        c.myIndex = static_cast<int32_t>(SqlInt(row[8]));
        c.oppIndex = static_cast<int32_t>(SqlInt(row[9]));
        c.revengeTime = SqlInt(row[10]);
    }
    // Brings the challenges up to date on every load, so the handlers can test left without
    // thinking of elapsed time. This changes the copy in memory; the row itself is not written
    // here.
    c.Recover(now);
    return c;
}

// The loader for the calling player, which adds starting teams to what LoadCrossOf finds. Someone
// with fewer than three generals gets none and stays out of Entries until a full set is stored.
// Players who already have a row are left as they are, even if their teams are empty.
Result<Cross> LoadCross(Database& db, const PlayerScope& p)
{
    auto c = LoadCrossOf(db, p.accountId, p.zone, p.now);
    // A first visit gets three teams of one general each, so the mode can be tried at once.
    if (c && !c->stored && c->teams.empty() && p.state.generals.size() >= TeamCount)
        for (int32_t i = 0; i < TeamCount; ++i)
            c->teams.push_back({p.state.generals[static_cast<std::size_t>(i)].name});
    return c;
}

// Inserts the row or, when the account and zone already have one, overwrites every other column.
// The thirteen values must stay in the order of the column list, and a new field also needs its
// place in the update part and in LoadCrossOf.
Result<void> SaveCross(Database& db, const PlayerScope& p, const Cross& c)
{
    return db.Execute(
        "INSERT INTO cross_pvp_players (account_id, zone, left_count, recover_at_ms, next_fight_ms, score, formations, "
        "worship_day, worshipped, opponent, my_index, opp_index, revenge_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, "
        "?, ?) ON CONFLICT (account_id, zone) DO UPDATE SET left_count = excluded.left_count, recover_at_ms = "
        "excluded.recover_at_ms, next_fight_ms = excluded.next_fight_ms, score = excluded.score, formations = "
        "excluded.formations, worship_day = excluded.worship_day, worshipped = excluded.worshipped, opponent = "
        "excluded.opponent, my_index = excluded.my_index, opp_index = excluded.opp_index, revenge_time = "
        "excluded.revenge_time",
        {p.accountId, p.zone, int64_t{c.left}, c.recoverAt, c.nextFight, int64_t{c.score}, EncodeTeams(c.teams),
         c.worshipDay, int64_t{c.worshipped}, c.opponent, int64_t{c.myIndex}, int64_t{c.oppIndex}, c.revengeTime});
}

// Passed to ActOnPlayer by the handlers that need a Cross. They change the Cross they receive by
// reference; InitCrossPvp is the one that also calls SaveCross directly.
const ModeState<Cross> CrossMode{&LoadCross, &SaveCross};

/// The season title a score reaches; the score tiers of the rewards, best first.
struct ScoreTier
{
    int32_t minScore;
    const char* official;
};
// The order matters: OfficialOf takes the first tier whose minimum is met, so a lower minimum
// placed earlier would hide the higher ones. The last minimum of 0 catches the rest, since a loss
// cannot bring a score below 0.
constexpr ScoreTier ScoreTiers[] = {{1500, "Marquis"}, {1200, "Earl"}, {1000, "Viscount"}, {0, "Baron"}};
struct RankTier
{
    int32_t rank;
    const char* official;
};
constexpr RankTier RankTiers[] = {{1, "Emperor"}, {2, "King"}, {3, "Duke"}};

// A score of 1000 gives "Viscount", and one loss from there, to 990, gives "Baron". The empty
// title is reached just by a negative score.
std::string OfficialOf(int32_t score)
{
    for (const ScoreTier& tier : ScoreTiers)
        if (score >= tier.minScore)
            return tier.official;
    return "";
}

// Turns stored teams into reply records. Names are made from the position, "1" to "3" for a full
// set, because Cross stores the order of the teams and not the names the client sent.
List<Ref<ZevFormation>> TeamRecords(const Teams& teams)
{
    auto list = List<Ref<ZevFormation>>::New();
    for (std::size_t i = 0; i < teams.size(); ++i)
    {
        auto formation = MakeRef<ZevFormation>();
        formation->name = Text(std::to_string(i + 1));
        for (const auto& name : teams[i])
            formation->wuJiangs.Add(Text(name));
        list.Add(formation);
    }
    return list;
}

// Three named teams of the player's own generals, each with one at least and none in two of them.
std::optional<Teams> Checked(const PlayerScope& p, const List<Ref<ZevFormation>>& sent)
{
    std::optional<Teams> checked = CheckedTeams(p, sent, TeamCount, true);
    if (!checked)
        return std::nullopt;
    // teams[i] is paired with sent[i] below, so the teams must still be in the order in which they
    // were sent.
    const Teams& teams = *checked;
    // Stored in the order of the team names, as the client sorts them.
    std::vector<std::pair<std::string, std::vector<std::string>>> named;
    for (std::size_t i = 0; i < teams.size(); ++i)
        named.emplace_back(sent[i]->name.str(), teams[i]);
    // Sorts by the name alone, as text. Teams sent as "3", "1", "2" are stored as "1", "2", "3",
    // and the stable sort keeps the sent order of equal names. The order matters beyond display,
    // since myIndex counts through it.
    std::ranges::stable_sort(named, {}, &std::pair<std::string, std::vector<std::string>>::first);
    Teams ordered;
    for (auto& [name, team] : named)
        ordered.push_back(std::move(team));
    return ordered;
}

// Builds the status block shared by several replies. The rank is not set here, as it needs the
// whole ranking; InitCrossPvp fills it in afterwards.
Ref<ZevCrossPvpInfo> InfoOf(const Cross& c, int64_t now)
{
    auto info = MakeRef<ZevCrossPvpInfo>();
    info->leaveCount = c.left;
    info->totalCount = TotalCount;
    info->buyMoney = CrossPvpBuyMoney;
    info->canBuy = true;
    // Rounded up to whole seconds: 1 ms left gives (1 + 999) / 1000 = 1, and 0 ms gives 0.
    // Rounding down would show 0 while StartCrossPvpBattle still answers CoolingDown.
    info->nextFightTime = static_cast<int32_t>((c.Cooldown(now) + 999) / 1000);
    info->resetCDMoney = CrossPvpResetCDMoney;
    // A count at or above the total reports 0 even if recoverAt still holds a time, which happens
    // right after a purchase fills the count, before the next Recover clears it.
    info->nextRecoverTime =
        c.left < TotalCount && c.recoverAt > now ? static_cast<int32_t>((c.recoverAt - now + 999) / 1000) : 0;
    info->pvpInfo = MakeRef<ZevCrossPvpRemoteInfo>();
    info->pvpInfo->official = Text(OfficialOf(c.score));
    info->pvpInfo->score = c.score;
    for (int32_t gold : {10, 20, 40})
        info->goldCostList.Add(gold);
    return info;
}

// One place in the ranking, with both the mode's state and the player's general state, so that
// opponents and rank rows can be built without further loading.
struct Entry
{
    int64_t accountId = 0;
    std::string zone;
    Cross cross;
    PlayerState state;
};

/// Every player of the mode with a full set of teams, best score first.
std::vector<Entry> Entries(Database& db, int64_t now)
{
    std::vector<Entry> entries;
    auto rows = db.Query("SELECT account_id, zone FROM cross_pvp_players ORDER BY score DESC, account_id", {});
    // A failed query looks like an empty ranking to the callers, and a player whose data cannot be
    // loaded is skipped below.
    if (!rows)
        return entries;
    // Each row costs two further loads, so the work grows with the number of players in the mode.
    // Callers use the index in the result plus 1 as the rank; skipped rows therefore leave no
    // gaps. Equal scores are ordered by the lower account id.
    for (const auto& row : *rows)
    {
        const int64_t account = SqlInt(row[0]);
        const std::string zone = SqlText(row[1]);
        auto cross = LoadCrossOf(db, account, zone, now);
        auto state = PlayerStore(db).Load(account, zone);
        if (cross && state && cross->teams.size() == TeamCount)
            entries.push_back({account, zone, std::move(*cross), std::move(*state)});
    }
    return entries;
}

// Both ends of each band belong to it: rank 50 gives 2, ranks 51 and 300 give 1, and 301 gives 0.
int32_t HideCountOf(int32_t rank)
{
    if (rank == 1)
        return 3;
    if (rank >= 2 && rank <= 50)
        return 2;
    if (rank >= 51 && rank <= 300)
        return 1;
    return 0;
}

// Flattens the teams into one list in team order, looking each name up among the player's generals
// for its current values. A name that is empty or no longer owned is left out, so the list can be
// shorter than the teams.
List<Ref<WuJiangBase>> GeneralsOf(const PlayerState& state, const Teams& teams)
{
    auto list = List<Ref<WuJiangBase>>::New();
    for (const auto& team : teams)
        for (const auto& name : team)
        {
            const auto found =
                std::ranges::find_if(state.generals, [&](const GeneralRecord& g) { return g.name == name; });
            if (name.empty() || found == state.generals.end())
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

// The rank counts from 1 and decides nothing but hideCount. The records in the reply are newly
// made, so a caller may change them, as ApplyTestStrength does.
Ref<ZevSelectCrossPvpOppResp> OpponentOf(const Entry& e, int32_t rank)
{
    auto opp = MakeRef<ZevSelectCrossPvpOppResp>();
    opp->playerId = Text(PlayerIdOf(e.accountId));
    opp->zone = Text(e.zone);
    opp->zoneNum = Text(e.zone);
    opp->nickName = Text(e.state.nickName);
    opp->level = e.state.level;
    opp->official = Text(OfficialOf(e.cross.score));
    opp->headTexture = Text(e.state.generals.empty() ? std::string() : e.state.generals.front().name);
    opp->formations = TeamRecords(e.cross.teams);
    opp->wuJiangs = GeneralsOf(e.state, e.cross.teams);
    opp->hideCount = HideCountOf(rank);
    opp->OppScore = e.cross.score;
    return opp;
}

/// A stand-in of zone "2" with the caller's own generals.
Ref<ZevSelectCrossPvpOppResp> StandIn(const PlayerScope& p)
{
    auto opp = MakeRef<ZevSelectCrossPvpOppResp>();
    opp->playerId = Text(std::string(StandInPrefix) + std::to_string(StandInRank));
    opp->zone = Text(CrossPvpStandInZone);
    opp->zoneNum = Text(CrossPvpStandInZone);
    opp->nickName = Text("Cross challenger");
    opp->level = p.state.level;
    opp->official = Text(OfficialOf(FirstScore));
    Teams teams;
    // Fewer than three generals are used in turn: with A and B the teams are A, B and A. The empty
    // check comes first because the remainder by a size of 0 is undefined; without generals the
    // three teams are empty and the head texture is an empty text.
    for (int32_t i = 0; i < TeamCount; ++i)
        teams.push_back(p.state.generals.empty()
                            ? std::vector<std::string>{}
                            : std::vector<std::string>{
                                  p.state.generals[static_cast<std::size_t>(i) % p.state.generals.size()].name});
    opp->headTexture = Text(teams.front().empty() ? std::string() : teams.front().front());
    opp->formations = TeamRecords(teams);
    opp->wuJiangs = GeneralsOf(p.state, teams);
    opp->hideCount = HideCountOf(StandInRank);
    opp->OppScore = FirstScore;
    return opp;
}

/// The named player (or the stand-in) as an opponent; none for an unknown id.
Ref<ZevSelectCrossPvpOppResp> OpponentById(Database& db, const PlayerScope& p, const std::string& id)
{
    if (id.starts_with(StandInPrefix))
        return StandIn(p);
    // The id is formed from the account id alone, so the first match, the account's best placed
    // entry, is the one returned. Its index gives the rank for OpponentOf.
    const std::vector<Entry> entries = Entries(db, p.now);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (PlayerIdOf(entries[i].accountId) == id)
            return OpponentOf(entries[i], static_cast<int32_t>(i) + 1);
    return nullptr;
}


ReplyOf<ZevInitCrossPvpInfo> InitCrossPvp(ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::InitCrossPvp.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c) -> ReplyOf<ZevInitCrossPvpInfo>
                       {
                           const int64_t now = context.now;
                           ZevInitCrossPvpInfo reply;
                           reply.crossPvpInfo = InfoOf(c, now);
                           reply.formations = TeamRecords(c.teams);
                           // Stays -1 unless the loop below meets the caller among the first fifty
                           // entries.
                           reply.curRank = -1;
                           // A first visit joins the ranking at once.
                           if (!c.stored)
                           {
                               // Has to come before Entries, which reads the table: without the
                               // row a newcomer would be missing from the ranking in the first
                               // reply.
                               if (auto saved = SaveCross(context.database, p, c); !saved)
                                   return ServerFailure(Requests::InitCrossPvp.name, saved.error().message);
                               c.stored = true;
                           }
                           const std::vector<Entry> entries = Entries(context.database, context.now);
                           for (std::size_t i = 0; i < entries.size() && i < 50; ++i)
                           {
                               const Entry& e = entries[i];
                               auto row = MakeRef<ZevCrossRank>();
                               row->playerId = Text(PlayerIdOf(e.accountId));
                               row->zone = Text(e.zone);
                               row->zoneNum = Text(e.zone);
                               row->nickName = Text(e.state.nickName);
                               row->level = e.state.level;
                               row->rank = static_cast<int32_t>(i) + 1;
                               row->score = e.cross.score;
                               row->official = Text(OfficialOf(e.cross.score));
                               row->headTexture =
                                   Text(e.state.generals.empty() ? std::string() : e.state.generals.front().name);
                               reply.ranks.Add(row);
                               // Both parts are compared because one account can have an entry in
                               // several zones.
                               if (e.accountId == p.accountId && e.zone == p.zone)
                               {
                                   reply.curRank = row->rank;
                                   reply.crossPvpInfo->pvpInfo->rank = row->rank;
                               }
                           }
                           // Last season's podium: three sample generals, the third without a title.
                           const struct
                           {
                               const char* general;
                               const char* name;
                               const char* zone;
                               const char* official;
                           } podium[] = {{"wujiang_guanyu", "Yunchang", "3", "Emperor"},
                                         {"wujiang_zhangfei", "Yide", "2", "King"},
                                         {"wujiang_zhaoyun", "Zilong", "", "-1"}};
                           for (std::size_t i = 0; i < std::size(podium); ++i)
                           {
                               auto row = MakeRef<ZevCrossRank>();
                               row->rank = static_cast<int32_t>(i) + 1;
                               row->headTexture = Text(podium[i].general);
                               row->nickName = Text(podium[i].name);
                               row->zoneNum = Text(podium[i].zone);
                               row->official = Text(podium[i].official);
                               reply.lastSeasonRank.Add(row);
                           }
                           reply.lastSeasonSelfRank = -1;
                           // A day number, to be compared with the stored worshipDay. Bits from an
                           // earlier day count as unused here without being cleared;
                           // GetWorshipReward does the clearing.
                           const int64_t today = now / DayMs;
                           reply.worshipStaus = List<int32_t>::New();
                           // 1 means the place can still be worshipped today, 0 that it has been.
                           // The shift binds tighter than the &, so bit place is tested.
                           for (int32_t place = 0; place < 3; ++place)
                               reply.worshipStaus.Add(c.worshipDay == today && (c.worshipped >> place & 1) ? 0 : 1);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevSelectCrossPvpOppResp> SelectCrossPvpOpp(CrossSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::SelectCrossPvpOpp.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c)
                       {
                           ZevSelectCrossPvpOppResp refused;
                           // Picking costs nothing itself, but it is refused without a challenge.
                           // Repeated picks move on through the ranking, as the opponent is
                           // replaced each time.
                           if (c.left < 1)
                           {
                               refused.status = NoChallenge;
                               return ReplyOf(refused);
                           }
                           // The best other player after the last opponent, then the stand-in.
                           Ref<ZevSelectCrossPvpOppResp> opp;
                           const std::vector<Entry> entries = Entries(context.database, context.now);
                           // Holds indexes into entries instead of copies, so the true rank
                           // remains known after the caller has been left out.
                           std::vector<std::size_t> others;
                           for (std::size_t i = 0; i < entries.size(); ++i)
                               if (!(entries[i].accountId == p.accountId && entries[i].zone == p.zone))
                                   others.push_back(i);
                           if (!others.empty())
                           {
                               // Starts with the best other player, which also serves when the
                               // last opponent is no longer listed. With A, B and C and B as the
                               // last opponent, k = 1 gives pick 2, so C comes next; after C the
                               // remainder leads back to A.
                               std::size_t pick = 0;
                               for (std::size_t k = 0; k < others.size(); ++k)
                                   if (PlayerIdOf(entries[others[k]].accountId) == c.opponent)
                                       pick = (k + 1) % others.size();
                               opp = OpponentOf(entries[others[pick]], static_cast<int32_t>(others[pick]) + 1);
                           }
                           else
                               opp = StandIn(p);
                           // Counts this pick and scales the strengths in the reply. Opponents
                           // fetched for revenge do not pass through here and are neither counted
                           // nor scaled.
                           ApplyTestStrength(settings, p, *opp);
                           c.opponent = opp->playerId.str();
                           // Drops a revenge fetched earlier, since its stamp belongs to another
                           // opponent and a win would otherwise settle that record.
                           c.revengeTime = 0;
                           return ReplyOf(*opp);
                       });
}

ReplyOf<ZevSelectCrossPvpOppResp> GetRevengeCrossPvpOpp(ZevCrossRevengeReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::GetRevengeCrossPvpOpp.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c) -> ReplyOf<ZevSelectCrossPvpOppResp>
                       {
                           ZevSelectCrossPvpOppResp refused;
                           // Matches a fight that the caller lost as the defender and has not yet
                           // avenged. These are the rows CrossPvpAllBattleEnd writes for the other
                           // side when a challenger wins.
                           auto rows = context.database.Query(
                               "SELECT opponent FROM cross_pvp_records WHERE account_id = ? AND zone = ? AND stamp = ? "
                               "AND win = 0 AND my_challenge = 0 AND revenged = 0",
                               {p.accountId, p.zone, req.time});
                           if (!rows)
                               return ServerFailure(Requests::GetRevengeCrossPvpOpp.name, rows.error().message);
                           // The result is null both when no record matches and when the
                           // challenger is no longer in the ranking; both are answered with
                           // NoSuchRecord.
                           const auto opp =
                               rows->empty() ? nullptr : OpponentById(context.database, p, SqlText((*rows)[0][0]));
                           if (!opp)
                           {
                               refused.status = NoSuchRecord;
                               return ReplyOf(refused);
                           }
                           c.opponent = opp->playerId.str();
                           // StartCrossPvpBattle compares this stamp with the one in its request,
                           // and a won fight uses it to mark the record.
                           c.revengeTime = req.time;
                           return ReplyOf(*opp);
                       });
}

ReplyOf<ZevBattleResp> StartCrossPvpBattle(CrossSettings& settings, ZevCrossFormationPB& req, RequestContext& context)
{
    return ActOnPlayer(Requests::StartCrossPvpBattle.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c)
                       {
                           ZevBattleResp reply;
                           const int64_t now = context.now;
                           // Teams are checked first, so a bad set is reported even if the
                           // cooldown is also running. The first failing test decides the status.
                           auto teams = Checked(p, req.formations);
                           if (!teams)
                               reply.status = Refused;
                           else if (c.left < 1)
                               reply.status = NoChallenge;
                           else if (c.Cooldown(now) > 0)
                               reply.status = CoolingDown;
                           else if (c.opponent.empty() || (req.isRevenge && req.time != c.revengeTime))
                               reply.status = NoSuchRecord; // no opponent chosen, or not the revenge asked for
                           if (reply.status != 0)
                               return ReplyOf(reply);
                           // Reached when every test has passed, so a refused start leaves the
                           // stored teams unchanged. The challenge is not spent here but in
                           // CrossPvpAllBattleEnd.
                           c.teams = std::move(*teams);
                           // An ordinary fight must not settle a record, even when a revenge was
                           // fetched just before it.
                           if (!req.isRevenge)
                               c.revengeTime = 0;
                           // Both sides begin with their first team; CrossPvpBattleEnd moves on
                           // from here.
                           c.myIndex = 0;
                           c.oppIndex = 0;
                           reply.levelInfo = ArenaLevelIn(settings.levelFolder);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevBattleResp> CrossPvpBattleEnd(CrossSettings& settings, ZevCrossPvpBattleEndReq& req, RequestContext& context)
{
    // Handles the end of one round within a fight. The score, the cooldown and the number of
    // challenges stay untouched until CrossPvpAllBattleEnd.
    return ActOnPlayer(Requests::CrossPvpBattleEnd.name, context, CrossMode,
                       [&](PlayerScope&, Cross& c)
                       {
                           // The loser's next team comes in.
                           if (req.isWin)
                               c.oppIndex = std::min(c.oppIndex + 1, TeamCount - 1);
                           else
                               c.myIndex = std::min(c.myIndex + 1, TeamCount - 1);
                           ZevBattleResp reply;
                           reply.myFormationId = c.myIndex;
                           reply.oppFormationId = c.oppIndex;
                           reply.levelInfo = ArenaLevelIn(settings.levelFolder);
                           return ReplyOf(reply);
                       });
}

// Adds one side's view of a fight, with revenged set to 0. The result is dropped, so a failed
// insert does not stop the handler that called it.
void WriteRecord(Database& db, int64_t accountId, const std::string& zone, const std::string& opponent,
                 const std::string& opponentName, bool win, bool myChallenge, int64_t stamp)
{
    (void)db.Execute(
        "INSERT INTO cross_pvp_records (account_id, zone, opponent, opponent_name, win, my_challenge, "
        "revenged, stamp) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
        {accountId, zone, opponent, opponentName, int64_t{win ? 1 : 0}, int64_t{myChallenge ? 1 : 0}, stamp});
}

ReplyOf<ZevCrossPvpBattleEndResp> CrossPvpAllBattleEnd(ZevCrossPvpAllBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::CrossPvpAllBattleEnd.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c) -> ReplyOf<ZevCrossPvpBattleEndResp>
                       {
                           if (c.left < 1)
                               return HandlerReply::Error(930, "no cross-server challenge left");
                           const int64_t now = context.now;
                           // Tested before the count goes down, so the clock starts when a full
                           // count is first used: 5 becomes 4 with the next one due in an hour. At
                           // 3 left the running clock is kept, as restarting it would lose the
                           // time already waited. At 6, after a purchase, none is needed yet.
                           if (c.left == TotalCount)
                               c.recoverAt = now + RecoverMs;
                           --c.left;
                           c.nextFight = now + CrossPvpCooldownMs;
                           // Kept because the loss is cut off at 0: from a score of 5 a loss gives
                           // 0, and scoreChange is then -5, not -10.
                           const int32_t before = c.score;
                           c.score = req.isWin ? c.score + WinScore : std::max(0, c.score - LossScore);
                           Database& db = context.database;
                           const std::string opponent = c.opponent;
                           const auto account = AccountOfPlayerId(opponent);
                           std::optional<Entry> other;
                           // Looks for the opponent's own entry, leaving out the caller's. An id
                           // without an account, or an account without an entry, leaves other
                           // empty; the fight then counts for the caller alone, under a fixed
                           // name. Moving the entry out is fine because the vector is a temporary
                           // of this loop.
                           if (account)
                               for (Entry& e : Entries(db, now))
                                   if (e.accountId == *account && !(e.accountId == p.accountId && e.zone == p.zone))
                                       other = std::move(e);
                           const std::string name = other ? other->state.nickName : std::string("Cross challenger");
                           WriteRecord(db, p.accountId, p.zone, opponent, name, req.isWin, true, now);
                           // The defender gets the mirrored result with the same stamp and with
                           // my_challenge 0, which is what GetRevengeCrossPvpOpp searches for. The
                           // defender's score is not changed.
                           if (other)
                               WriteRecord(db, other->accountId, other->zone, PlayerIdOf(p.accountId), p.state.nickName,
                                           !req.isWin, false, now);
                           // A won revenge settles the record it avenged.
                           if (req.isWin && c.revengeTime != 0)
                               (void)db.Execute(
                                   "UPDATE cross_pvp_records SET revenged = 1 WHERE account_id = ? AND zone = ? AND "
                                   "stamp = ? AND my_challenge = 0",
                                   {p.accountId, p.zone, c.revengeTime});
                           // Cleared after a loss too. The record then stays unavenged, so the
                           // revenge can be fetched again.
                           c.revengeTime = 0;
                           c.myIndex = 0;
                           c.oppIndex = 0;
                           ZevCrossPvpBattleEndResp reply;
                           reply.isWin = req.isWin;
                           reply.scoreChange = c.score - before;
                           reply.remoteInfo = InfoOf(c, now)->pvpInfo;
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevCrossFormationResp> ChangeCrossFormation(ZevCrossFormationPB& req, RequestContext& context)
{
    return ActOnPlayer(Requests::ChangeCrossFormation.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c) -> ReplyOf<ZevCrossFormationResp>
                       {
                           auto teams = Checked(p, req.formations);
                           if (!teams)
                               return HandlerReply::Error(Refused, "three named teams of different own generals");
                           // Replaces the teams without starting a fight. The reply is built from
                           // the sorted set, so the client gets the teams renumbered in their
                           // stored order.
                           c.teams = std::move(*teams);
                           ZevCrossFormationResp reply;
                           reply.formation = MakeRef<ZevCrossFormationPB>();
                           reply.formation->formations = TeamRecords(c.teams);
                           reply.pvpInfo = InfoOf(c, context.now);
                           return ReplyOf(reply);
                       });
}

/// Both purchases answer the state whatever their status.
ReplyOf<ZevCrossPvpBuyResp> Purchase(std::string_view request, RequestContext& context, bool addsChallenge)
{
    // One body serves both purchases; addsChallenge chooses the price and the effect.
    return ActOnPlayer(request, context, CrossMode,
                       [&](PlayerScope& p, Cross& c)
                       {
                           const int64_t now = context.now;
                           const int32_t price = addsChallenge ? CrossPvpBuyMoney : CrossPvpResetCDMoney;
                           ZevCrossPvpBuyResp reply;
                           // Comes before the gold test, so a reset without a running cooldown
                           // takes no gold and reports NothingToReset even to a player who could
                           // not pay.
                           if (!addsChallenge && c.Cooldown(now) == 0)
                               reply.status = NothingToReset;
                           else if (p.state.gold < price)
                               reply.status = Refused;
                           else
                           {
                               p.state.gold -= price;
                               // May raise the count above the total, say from 5 to 6. A running
                               // recovery clock is not touched, so buying does not delay the next
                               // free challenge.
                               if (addsChallenge)
                                   ++c.left;
                               else
                                   c.nextFight = 0;
                           }
                           reply.crossPvpInfo = InfoOf(c, now);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevCrossPvpBuyResp> CrossPvpBuyCount(ServerAccept&, RequestContext& context)
{
    return Purchase(Requests::CrossPvpBuyCount.name, context, true);
}

ReplyOf<ZevCrossPvpBuyResp> CrossPvpResetCD(ServerAccept&, RequestContext& context)
{
    return Purchase(Requests::CrossPvpResetCD.name, context, false);
}

// Builds the reward table from the tier lists alone, without loading a player, so the answer is
// the same for everyone. Rank tiers come first, then score tiers, with the titles that OfficialOf
// gives.
ReplyOf<ZevCrossPvpRewardResp> CheckCrossPvpReward(ServerAccept&, RequestContext&)
{
    ZevCrossPvpRewardResp reply;
    int32_t gold = 500;
    for (const RankTier& tier : RankTiers)
    {
        auto item = MakeRef<ZevCrossPvpRewardItem>();
        item->rank = tier.rank;
        item->official = Text(tier.official);
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text("gold");
        drop->count = gold;
        // Halved from rank to rank: 500, 250 and 125 gold.
        gold /= 2;
        item->dropItems.Add(drop);
        reply.crossPvpRewardItems.Add(item);
    }
    for (const ScoreTier& tier : ScoreTiers)
    {
        auto item = MakeRef<ZevCrossPvpRewardItem>();
        item->minScore = tier.minScore;
        item->official = Text(tier.official);
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text("silver");
        // Grows with the tier's minimum: 1000 + 1500 * 10 = 16000 silver at the top, 11000 for a
        // minimum of 1000, and 1000 for the lowest.
        drop->count = 1000 + tier.minScore * 10;
        item->dropItems.Add(drop);
        reply.crossPvpRewardItems.Add(item);
    }
    return ReplyOf(reply);
}

// Each place once a day.
ReplyOf<ZevWorshipResp> GetWorshipReward(ServerAccept& req, RequestContext& context)
{
    return ActOnPlayer(Requests::GetWorshipReward.name, context, CrossMode,
                       [&](PlayerScope& p, Cross& c)
                       {
                           ZevWorshipResp reply;
                           const std::string place = req.accStr.str();
                           const int64_t today = context.now / DayMs;
                           // The bits belong to a single day, so they are cleared with the first
                           // request of a new one, before the place is tested.
                           if (c.worshipDay != today)
                           {
                               c.worshipDay = today;
                               c.worshipped = 0;
                           }
                           const bool known = place == "1" || place == "2" || place == "3";
                           // "1" to "3" become bits 1, 2 and 4. The digit is read after known has
                           // been checked, so an empty text is not indexed.
                           const int32_t bit = known ? 1 << (place[0] - '1') : 0;
                           // known must be part of the test: an unknown place has bit 0, which
                           // would look unused every time and pay the silver.
                           reply.success = known && (c.worshipped & bit) == 0;
                           if (reply.success)
                           {
                               c.worshipped |= bit;
                               p.state.silver += WorshipSilver;
                           }
                           // Reported after the change, with 0 for a used place: bits 101 give 0,
                           // 1, 0. The list and the player record are sent whether or not the
                           // reward was given.
                           for (int32_t i = 0; i < 3; ++i)
                               reply.worshStatus.Add((c.worshipped >> i & 1) ? 0 : 1);
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevPVPFightRecordResp> InitCrossPVPFightRecord(ZevPVPLadderReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::InitCrossPVPFightRecord.name, context, CrossMode,
                       [&](PlayerScope& p, Cross&) -> ReplyOf<ZevPVPFightRecordResp>
                       {
                           auto rows = context.database.Query(
                               "SELECT id, opponent, opponent_name, win, my_challenge, revenged, stamp FROM "
                               "cross_pvp_records WHERE account_id = ? AND zone = ? ORDER BY id DESC LIMIT ?",
                               // The client sends no count: the latest twenty then.
                               {p.accountId, p.zone, int64_t{req.count > 0 ? std::min(req.count, 50) : 20}});
                           if (!rows)
                               return ServerFailure(Requests::InitCrossPVPFightRecord.name, rows.error().message);
                           ZevPVPFightRecordResp reply;
                           for (const auto& row : *rows)
                           {
                               auto record = MakeRef<ZevFightRecord>();
                               record->id = SqlInt(row[0]);
                               record->oppInfo->playerID = Text(SqlText(row[1]));
                               record->oppInfo->playerName = Text(SqlText(row[2]));
                               record->win = SqlInt(row[3]) != 0;
                               record->myChanllenge = SqlInt(row[4]) != 0;
                               record->revenged = SqlInt(row[5]) != 0;
                               // The same stamp that GetRevengeCrossPvpOpp compares with the time
                               // in its request, so it has to reach the client unchanged.
                               record->timestamp = SqlInt(row[6]);
                               reply.records.Add(record);
                           }
                           return ReplyOf(reply);
                       });
}
} // namespace

// Ties each request to its handler. Those that need the level folder or the test strengths are
// wrapped to receive the settings; the others are registered directly.
void RegisterCrossPvpHandlers(HandlerTable& table, CrossPvpOptions options, std::filesystem::path levelFolder)
{
    // The server's own settings, kept by its handlers: two servers in one process do not share them.
    const auto settings =
        std::make_shared<CrossSettings>(CrossSettings{std::move(levelFolder), std::move(options.oppFightPercents), {}});
    // Turns a handler that takes the settings first into one with the usual two parameters. The
    // shared pointer is captured by value, so each wrapped handler shares the same settings and
    // keeps them alive after this function returns.
    const auto with = [settings](auto handler)
    { return [settings, handler](auto& request, RequestContext& context) { return handler(*settings, request, context); }; };
    table.RegisterTyped<ServerAccept>(Requests::InitCrossPvp, InitCrossPvp);
    table.RegisterTyped(Requests::SelectCrossPvpOpp, with(SelectCrossPvpOpp));
    table.RegisterTyped<ZevCrossRevengeReq>(Requests::GetRevengeCrossPvpOpp, GetRevengeCrossPvpOpp);
    table.RegisterTyped(Requests::StartCrossPvpBattle, with(StartCrossPvpBattle));
    table.RegisterTyped(Requests::CrossPvpBattleEnd, with(CrossPvpBattleEnd));
    table.RegisterTyped<ZevCrossPvpAllBattleEndReq>(Requests::CrossPvpAllBattleEnd, CrossPvpAllBattleEnd);
    table.RegisterTyped<ZevCrossFormationPB>(Requests::ChangeCrossFormation, ChangeCrossFormation);
    table.RegisterTyped<ServerAccept>(Requests::CrossPvpBuyCount, CrossPvpBuyCount);
    table.RegisterTyped<ServerAccept>(Requests::CrossPvpResetCD, CrossPvpResetCD);
    table.RegisterTyped<ServerAccept>(Requests::CheckCrossPvpReward, CheckCrossPvpReward);
    table.RegisterTyped(Requests::GetWorshipReward, GetWorshipReward);
    table.RegisterTyped(Requests::InitCrossPVPFightRecord, InitCrossPVPFightRecord);
}
} // namespace zev::devserver
