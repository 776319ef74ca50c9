#include "devserver/modes/melee_match_handlers.h"

#include "devserver/gamedata/level_files.h"

#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t TotalJoins = 5;
// One used join comes back per hour; Advance applies this lazily when a match is loaded, so no
// timer runs.
constexpr int64_t MeleeRecoverMs = 3600 * 1000;
// The ten minutes a matched player has to start the battle. Once it is started, this limit no
// longer applies.
constexpr int64_t FightMs = 600 * 1000;
constexpr int64_t SeasonMs = int64_t{30} * 86400 * 1000;
constexpr int32_t TeamSize = 3;
// Grades run from 1 to this value; at the top, wins still add score but no longer raise the grade.
constexpr int32_t MaxGrade = 5;
constexpr int32_t GradeScore = 100; // the score of grade g + 1 is g * GradeScore
// With 100 points per grade, the fourth win (120) reaches grade 2 and the seventh (210) reaches
// grade 3. A defeat takes nothing away.
constexpr int32_t MeleeWinScore = 30;
constexpr int32_t WinPower = 12;
constexpr int32_t DailyNeed = 3;
constexpr int32_t RefreshMoney = 500;
constexpr int32_t RefreshAllowed = 3;
constexpr int32_t DailySilver = 2000;
constexpr const char* MeleeStandInPrefix = "melee_bot_";
constexpr const char* MeleeMatchStandInZone = "2";

// Match states.
constexpr int32_t NotJoin = 0;
constexpr int32_t Matched = 2;
constexpr int32_t MatchBattleEnd = 3;
constexpr int32_t InBattle = 4;
constexpr int32_t TimeOut = 5;

struct MatchSettings
{
    std::filesystem::path levelFolder;
    int64_t openDelayMs = 0;
    std::vector<int32_t> standInFightPercents;
    std::optional<MeleeLastSeason> lastSeason;
};


// One finished fight as the client's record list shows it. The rows belong to the current join and
// are cleared by the next one.
struct FightRow
{
    bool win = false;
    int32_t score = 0;
    int32_t power = 0;
};

// The state of one player's match, one field per column apart from the key and the stored flag.
// The defaults are those of a player who has never joined.
struct MeleeMatch
{
    // Whether the row exists in the database. It is not a column: loading a row sets it, and Store
    // uses it to write a first visit once.
    bool stored = false;
    // Start of the season for this player, fixed on the first visit; the season's end is counted
    // from it, so it must not move on later loads.
    int64_t opensAt = 0;
    int32_t status = NotJoin;
    int32_t left = TotalJoins;
    // When the next join comes back, or 0 while all joins are available and nothing is recovering.
    int64_t recoverAt = 0;
    int32_t grade = 1;
    int32_t score = 0;
    int32_t battles = 0;
    int32_t wins = 0;
    // The number of the day that `today` and `rewardStatus` belong to, counted in whole DayMs
    // periods.
    int64_t day = 0;
    int32_t today = 0;
    // 0 while the daily reward is not earned, 1 when it can be collected, 2 once it has been
    // collected.
    int32_t rewardStatus = 0;
    // Paid opponent changes since the last join; it doubles as the index of the opponent to pick
    // next.
    int32_t refreshes = 0;
    std::string opponent;
    int64_t fightEnds = 0;
    std::string declaration;
    // Set by the win that raises the grade and cleared once a reply has reported it, so the client
    // is told once.
    bool gradeUp = false;
    std::vector<FightRow> records;

    // Applies everything that time alone changes. It runs on each load of a stored row, so
    // handlers can trust `status`, `left` and the daily fields without looking at the clock for
    // them.
    void Advance(int64_t now)
    {
        // Several joins can come back at once. With 3 left, recovery due at 10:00 and a load at
        // 11:30, the first pass gives 4 and 11:00, the second 5 and 12:00, and the loop stops at
        // the limit.
        while (left < TotalJoins && recoverAt > 0 && now >= recoverAt)
        {
            ++left;
            // Steps from the due time and not from `now`, so the part of an hour already waited
            // counts towards the next join.
            recoverAt += MeleeRecoverMs;
        }
        // A full count must clear the timer, otherwise a due time left over from before would
        // remain in the row.
        if (left >= TotalJoins)
            recoverAt = 0;
        // Just a match that is waiting can expire; a battle in progress stays open however long it
        // takes.
        if (status == Matched && fightEnds > 0 && now >= fightEnds)
            status = TimeOut;
        // A changed day number drops the day's battles and the reward with them, so a reward
        // earned but not collected is lost at the day's end.
        if (now / DayMs != day)
        {
            day = now / DayMs;
            today = 0;
            rewardStatus = 0;
        }
    }
    // Both ends are inclusive. Joining, starting and reporting a battle check this; reading the
    // state does not.
    [[nodiscard]] bool Open(int64_t now) const { return now >= opensAt && now <= opensAt + SeasonMs; }
};

// Packs the fights into one text column, for example "1,30,12;" for a win followed by "0,0,0;" for
// a defeat. DecodeRecords depends on this exact form.
std::string EncodeRecords(const std::vector<FightRow>& rows)
{
    std::string text;
    for (const FightRow& r : rows)
        text += std::to_string(r.win ? 1 : 0) + "," + std::to_string(r.score) + "," + std::to_string(r.power) + ";";
    return text;
}

// Reads the text of EncodeRecords. An empty text gives no rows, and an item without three numbers
// is skipped, so one damaged item does not cost the others.
std::vector<FightRow> DecodeRecords(const std::string& text)
{
    std::vector<FightRow> rows;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find(';', start);
        // A last item without its semicolon is still read: substr then takes the rest, and the
        // next line moves `start` to the end so the loop stops.
        const std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        FightRow row;
        int values[3] = {0, 0, 0};
        if (std::sscanf(item.c_str(), "%d,%d,%d", &values[0], &values[1], &values[2]) == 3)
        {
            row.win = values[0] != 0;
            row.score = values[1];
            row.power = values[2];
            rows.push_back(row);
        }
    }
    return rows;
}

// Reads the match of any account, not just the caller's, since opponents and the ranking need it
// too. The time-based changes are made in the returned copy and reach the database just when a
// caller saves it.
Result<MeleeMatch> LoadMeleeOf(const MatchSettings& settings, Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto rows = db.Query("SELECT opens_at_ms, status, left_count, recover_at_ms, grade, score, battles, wins, day, "
                         "today, reward_status, refreshes, opponent, fight_ends_ms, declaration, grade_up, records "
                         "FROM melee_matches WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    MeleeMatch m;
    if (rows->empty())
    {
        // Without a row a fresh match is returned with `stored` false, and nothing is written
        // here. Until it is saved, another load would compute a new opening time.
        m.opensAt = now + settings.openDelayMs;
        m.day = now / DayMs;
        return m;
    }
    const auto& row = (*rows)[0];
    m.stored = true;
    // The columns are read by position, so the order here must stay that of the SELECT list above.
    m.opensAt = SqlInt(row[0]);
    m.status = static_cast<int32_t>(SqlInt(row[1]));
    m.left = static_cast<int32_t>(SqlInt(row[2]));
    m.recoverAt = SqlInt(row[3]);
    m.grade = static_cast<int32_t>(SqlInt(row[4]));
    m.score = static_cast<int32_t>(SqlInt(row[5]));
    m.battles = static_cast<int32_t>(SqlInt(row[6]));
    m.wins = static_cast<int32_t>(SqlInt(row[7]));
    m.day = SqlInt(row[8]);
    m.today = static_cast<int32_t>(SqlInt(row[9]));
    m.rewardStatus = static_cast<int32_t>(SqlInt(row[10]));
    m.refreshes = static_cast<int32_t>(SqlInt(row[11]));
    m.opponent = SqlText(row[12]);
    m.fightEnds = SqlInt(row[13]);
    m.declaration = SqlText(row[14]);
    m.gradeUp = SqlInt(row[15]) != 0;
    m.records = DecodeRecords(SqlText(row[16]));
    // Comes last because it needs the stored times, status and day already in place.
    m.Advance(now);
    return m;
}


// Inserts the row or overwrites it, so first visits and later changes take the same path. A new
// field needs its place in the column list, the placeholders, the update list and the values, all
// in the same order.
Result<void> SaveMelee(Database& db, const PlayerScope& p, const MeleeMatch& m)
{
    return db.Execute(
        "INSERT INTO melee_matches (account_id, zone, opens_at_ms, status, left_count, recover_at_ms, grade, score, "
        "battles, wins, day, today, reward_status, refreshes, opponent, fight_ends_ms, declaration, grade_up, records) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE SET "
        "opens_at_ms = excluded.opens_at_ms, status = excluded.status, left_count = excluded.left_count, "
        "recover_at_ms = excluded.recover_at_ms, grade = excluded.grade, score = excluded.score, battles = "
        "excluded.battles, wins = excluded.wins, day = excluded.day, today = excluded.today, reward_status = "
        "excluded.reward_status, refreshes = excluded.refreshes, opponent = excluded.opponent, fight_ends_ms = "
        "excluded.fight_ends_ms, declaration = excluded.declaration, grade_up = excluded.grade_up, records = "
        "excluded.records",
        {p.accountId, p.zone, m.opensAt, int64_t{m.status}, int64_t{m.left}, m.recoverAt, int64_t{m.grade},
         int64_t{m.score}, int64_t{m.battles}, int64_t{m.wins}, m.day, int64_t{m.today}, int64_t{m.rewardStatus},
         int64_t{m.refreshes}, m.opponent, m.fightEnds, m.declaration, int64_t{m.gradeUp ? 1 : 0},
         EncodeRecords(m.records)});
}

/// The mode of this server's melee: its players' matches, read with its settings.
ModeState<MeleeMatch> ModeOf(const MatchSettings& settings)
{
    // The settings are captured by reference, so they must outlive the returned object; the
    // registered handlers hold them in a shared pointer while they run.
    return {[&settings](Database& db, const PlayerScope& p) { return LoadMeleeOf(settings, db, p.accountId, p.zone, p.now); },
            &SaveMelee};
}

// The first three generals in the order of the player's state, or fewer if he owns fewer. The mode
// keeps no team of its own.
std::vector<std::string> TeamOf(const PlayerState& state)
{
    std::vector<std::string> team;
    for (const GeneralRecord& g : state.generals)
        if (static_cast<int32_t>(team.size()) < TeamSize)
            team.push_back(g.name);
    return team;
}

// Takes its values straight from the owned general, so the card reflects his present strength.
Ref<ZevPlayerWuJiangInfo> CardOf(const GeneralRecord& g)
{
    auto card = MakeRef<ZevPlayerWuJiangInfo>();
    card->wuJiangName = Text(g.name);
    card->star = g.star;
    card->level = g.level;
    card->breakLevel = g.breakLevel;
    card->fight = g.fight;
    card->height = 2;
    return card;
}

Ref<ZevMeleePVPPlayerInfo> PlayerOf(const std::string& id, const std::string& name, const std::string& zone,
                                    const PlayerState& state, const MeleeMatch* melee, const std::string& declaration)
{
    auto info = MakeRef<ZevMeleePVPPlayerInfo>();
    info->playerBaseInfo->playerID = Text(id);
    info->playerBaseInfo->playerName = Text(name);
    info->playerBaseInfo->level = state.level;
    int32_t fight = 0;
    for (const std::string& general : TeamOf(state))
        for (const GeneralRecord& g : state.generals)
            if (g.name == general)
            {
                info->playerBaseInfo->wuJiangs.Add(CardOf(g));
                // The card's fight is the sum over the team shown, unlike `myFight` in
                // MeleeInfoOf, which counts all owned generals.
                fight += g.fight;
            }
    // The first general gives the portrait; a player without generals gets an empty text, since
    // front() on an empty list is undefined.
    info->playerBaseInfo->headTexture = Text(state.generals.empty() ? std::string() : state.generals.front().name);
    info->playerBaseInfo->fight = fight;
    info->zone = Text(zone);
    info->declaration = Text(declaration);
    if (melee)
    {
        info->grade = melee->grade;
        info->score = melee->score;
        info->winCount = melee->wins;
    }
    return info;
}

/// Another player of the mode in the caller's zone, the `skip`-th one, or the stand-in past them.
std::string PickOpponent(Database& db, const PlayerScope& p, int32_t skip)
{
    // The fixed order makes `skip` meaningful: raising it by one moves on to the next account
    // instead of possibly repeating one.
    auto rows = db.Query("SELECT account_id FROM melee_matches WHERE zone = ? AND account_id != ? ORDER BY account_id",
                         {p.zone, p.accountId});
    std::vector<int64_t> others;
    if (rows)
        for (const auto& row : *rows)
            others.push_back(SqlInt(row[0]));
    const auto index = static_cast<size_t>(std::max(0, skip));
    if (index < others.size())
        return PlayerIdOf(others[index]);
    return std::string(MeleeStandInPrefix) + std::to_string(index - others.size() + 1);
}

// Turns a stored opponent id back into a card. It returns null for an empty id, for a player no
// longer found in the zone, and for one whose state cannot be loaded.
Ref<ZevMeleePVPPlayerInfo> OpponentRecord(const MatchSettings& settings, Database& db, const PlayerScope& p, const std::string& id)
{
    if (id.empty())
        return nullptr;
    if (id.starts_with(MeleeStandInPrefix))
    {
        const std::string number = id.substr(std::string(MeleeStandInPrefix).size());
        auto info =
            PlayerOf(id, "Melee challenger " + number, MeleeMatchStandInZone, p.state, nullptr, "Come and fight me!");
        // A test's strength for the n-th stand-in, so that an automatic series meets opponents to refresh.
        const auto& percents = settings.standInFightPercents;
        // At least 1, so the index n - 1 below cannot wrap around when the id has no usable
        // number.
        const size_t n = static_cast<size_t>(std::max(1, std::atoi(number.c_str())));
        if (n <= percents.size())
        {
            int32_t fight = 0;
            for (const auto& card : info->playerBaseInfo->wuJiangs)
            {
                // The product is formed in 64 bits and clamped before narrowing. A card of 2000 at
                // 150 percent becomes 3000.
                card->fight = static_cast<int32_t>(
                    std::clamp<int64_t>(int64_t{card->fight} * percents[n - 1] / 100, 0, INT32_MAX));
                fight = static_cast<int32_t>(std::min<int64_t>(int64_t{fight} + card->fight, INT32_MAX));
            }
            // The total is summed again from the scaled cards, so the shown strength agrees with
            // them.
            info->playerBaseInfo->fight = fight;
        }
        return info;
    }
    auto rows = db.Query("SELECT account_id FROM melee_matches WHERE zone = ?", {p.zone});
    if (rows)
        for (const auto& row : *rows)
        {
            const int64_t account = SqlInt(row[0]);
            // The id is text made from the account number, so it is compared by building the id of
            // each account in the zone rather than by parsing it.
            if (PlayerIdOf(account) != id)
                continue;
            auto state = PlayerStore(db).Load(account, p.zone);
            auto melee = LoadMeleeOf(settings, db, account, p.zone, p.now);
            if (state && melee)
                return PlayerOf(id, state->nickName, p.zone, *state, &*melee, melee->declaration);
        }
    return nullptr;
}

// Builds the full status the client shows, without changing the match. Times go out as spans
// relative to `now`, not as points in time.
Ref<ZevMeleePvpInfo> MeleeInfoOf(const MatchSettings& settings, Database& db, const PlayerScope& p, const MeleeMatch& m, int64_t now)
{
    auto info = MakeRef<ZevMeleePvpInfo>();
    info->status = m.status;
    info->leaveCount = m.left;
    info->totalCount = TotalJoins;
    info->battleCount = m.battles;
    // The countdown has a meaning just while the player is matched; in other states `fightEnds`
    // may still hold an old time, so 0 is sent.
    info->leaveFightTime = m.status == Matched ? std::max<int64_t>(0, m.fightEnds - now) : 0;
    info->nextRecoverTime = m.left < TotalJoins && m.recoverAt > now ? m.recoverAt - now : 0;
    info->totalRecoverTime = MeleeRecoverMs;
    info->grade = m.grade;
    info->score = m.score;
    // The score that ends the current grade: 100 in grade 1, 300 in grade 3. MeleePvpBattleEnd
    // compares with the same product.
    info->nextGradeScore = m.grade * GradeScore;
    info->rank = 0;
    info->todayBattleCount = m.today;
    info->todayNeedCount = DailyNeed;
    info->totalWinCount = m.wins;
    info->declaration = Text(m.declaration);
    // The opponent is looked up just while a fight is pending or running; after a timeout the old
    // id is still stored but no longer shown.
    info->oppPlayerInfo = m.status == Matched || m.status == InBattle ? OpponentRecord(settings, db, p, m.opponent) : nullptr;
    for (const FightRow& r : m.records)
    {
        auto record = MakeRef<ZevMeleePVPFightRecord>();
        record->isWin = r.win;
        record->score = r.score;
        record->power = r.power;
        info->fightRecords.Add(record);
    }
    info->isGradeUp = m.gradeUp;
    // Negative once the season has opened; `endTime` turns negative in the same way after its end.
    info->startTime = m.opensAt - now;
    info->endTime = m.opensAt + SeasonMs - now;
    info->formation = MakeRef<ZevFormation>();
    for (const std::string& name : TeamOf(p.state))
        info->formation->wuJiangs.Add(Text(name));
    info->refreshMoney = RefreshMoney;
    info->rewardStatus = m.rewardStatus;
    info->refreshCount = m.refreshes;
    info->CanRefreshCount = RefreshAllowed;
    // Summed in 64 bits and capped, so a large collection of generals cannot overflow the 32-bit
    // field.
    int64_t fight = 0;
    for (const GeneralRecord& g : p.state.generals)
        fight += g.fight;
    info->myFight = static_cast<int32_t>(std::min<int64_t>(fight, INT32_MAX));
    return info;
}

// One row of a reward table: a grade with a single silver item.
Ref<ZevMeleePvpRewardItem> RewardRow(int32_t grade, int32_t silver)
{
    auto row = MakeRef<ZevMeleePvpRewardItem>();
    row->grade = grade;
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("money_silver");
    item->count = silver;
    row->rewardItems.Add(item);
    return row;
}


// Writes a first visit's row and does nothing for a match that already has one. The row must exist
// before others can find the player in PickOpponent or MeleeRank.
Result<void> Store(RequestContext& context, const PlayerScope& p, MeleeMatch& m)
{
    if (m.stored)
        return {};
    m.stored = true;
    return SaveMelee(context.database, p, m);
}

void AddLastSeason(const MatchSettings& settings, ZevInitMeleePvpInfo& reply)
{
    const std::optional<MeleeLastSeason>& season = settings.lastSeason;
    // Without a configured season the reply's last-season fields stay untouched.
    if (!season)
        return;
    reply.lastSeasonInfo = MakeRef<ZevMeleeLastSeasonInfo>();
    reply.lastSeasonInfo->score = season->score;
    reply.lastSeasonInfo->rank = season->rank;
    reply.lastSeasonInfo->percent = season->percent;
    reply.lastSeasonInfo->grade = season->grade;
    reply.lastSeasonInfo->totalWinCount = season->totalWinCount;
    for (const MeleeLastSeasonPlayer& player : season->ranking)
    {
        // The ranked players exist just in the settings, so a temporary state and match are filled
        // for them and PlayerOf can build their cards like any other.
        PlayerState state;
        state.nickName = player.name;
        state.generals = player.generals;
        MeleeMatch melee;
        melee.score = player.score;
        melee.grade = player.grade;
        melee.wins = player.winCount;
        // The rank is the position in the configured list, counted from 1; the list is not sorted
        // by score here.
        const int32_t rank = static_cast<int32_t>(reply.lastRankList.Count()) + 1;
        auto entry = MakeRef<ZevMeleeRank>();
        entry->playerInfo =
            PlayerOf("melee_last_" + std::to_string(rank), player.name, player.zone, state, &melee, std::string());
        entry->playerInfo->rank = rank;
        reply.lastRankList.Add(entry);
    }
}

// Opens the mode: the match's status together with the tables that do not depend on the player,
// such as rewards, refresh costs and the highest grade.
ReplyOf<ZevInitMeleePvpInfo> InitMeleePvp(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::InitMeleePvp.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m) -> ReplyOf<ZevInitMeleePvpInfo>
                       {
                           // A first visit enters the mode at once, so other players can be matched with it.
                           if (auto saved = Store(context, p, m); !saved)
                               return ServerFailure(Requests::InitMeleePvp.name, saved.error().message);
                           ZevInitMeleePvpInfo reply;
                           reply.meleePvpInfo = MeleeInfoOf(settings, context.database, p, m, context.now);
                           // Cleared after MeleeInfoOf has copied it; the other way round the
                           // client would never learn of the new grade.
                           m.gradeUp = false;
                           reply.meleePvpMode = MakeRef<ZevMeleePvpMode>();
                           reply.meleePvpMode->wuJiangCount = TeamSize;
                           reply.meleePvpMode->wuJiangNames.Add(Text("wujiang_lvbu"));
                           for (int32_t grade = 1; grade <= MaxGrade; ++grade)
                           {
                               reply.dailyRewardItems.Add(RewardRow(grade, DailySilver));
                               // The season reward grows with the grade, from 20000 silver in
                               // grade 1 to 100000 in grade 5, while the daily one is 2000 in all
                               // grades.
                               reply.seasonRewardItems.Add(RewardRow(grade, DailySilver * 10 * grade));
                           }
                           reply.maxGrade = MaxGrade;
                           for (int32_t cost : {RefreshMoney, RefreshMoney * 2, RefreshMoney * 4})
                               reply.sliverCostList.Add(cost);
                           AddLastSeason(settings, reply);
                           return ReplyOf(reply);
                       });
}

ReplyOf<ZevMeleePvpInfo> RefreshMeleePVP(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::RefreshMeleePVP.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m) -> ReplyOf<ZevMeleePvpInfo>
                       {
                           // A client may refresh without having opened the mode first, so the row
                           // is ensured here as well.
                           if (auto saved = Store(context, p, m); !saved)
                               return ServerFailure(Requests::RefreshMeleePVP.name, saved.error().message);
                           // The record is built before the flag is cleared, for the same reason
                           // as in InitMeleePvp.
                           const Ref<ZevMeleePvpInfo> info = MeleeInfoOf(settings, context.database, p, m, context.now);
                           m.gradeUp = false;
                           return ReplyOf(*info);
                       });
}

// Spends one join and matches an opponent at once. Refusals are told by `status` in a normal
// reply, checked in order: season closed, already in a match, no joins left.
ReplyOf<ZevMeleePVPJoinResp> MeleePVPJoin(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::MeleePVPJoin.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m)
                       {
                           const int64_t now = context.now;
                           ZevMeleePVPJoinResp reply;
                           if (!m.Open(now))
                               reply.status = 5; // NotStart
                           else if (m.status == Matched || m.status == InBattle)
                               reply.status = 0; // AlreadyJoin
                           else if (m.left < 1)
                               reply.status = 1; // NoCount
                           else
                           {
                               // The recovery timer starts when the first join is taken from a
                               // full count. Later joins leave it running, otherwise each of them
                               // would push the recovery back.
                               if (m.left >= TotalJoins)
                                   m.recoverAt = now + MeleeRecoverMs;
                               --m.left;
                               m.status = Matched;
                               // A new match starts with its refreshes unused and no fight
                               // records; this also matters to PickOpponent, where 0 refreshes
                               // means the first opponent.
                               m.refreshes = 0;
                               m.records.clear();
                               m.fightEnds = now + FightMs;
                               m.opponent = PickOpponent(context.database, p, 0);
                               reply.status = 2;
                           }
                           reply.meleePVPStatus = m.status;
                           reply.leaveFightTime = m.status == Matched ? std::max<int64_t>(0, m.fightEnds - now) : 0;
                           // Also true for a player who was matched already, so a repeated join
                           // gets the same opponent back and pays nothing.
                           if (m.status == Matched)
                               reply.oppPlayerInfo = OpponentRecord(settings, context.database, p, m.opponent);
                           return ReplyOf(reply);
                       });
}

// Swaps the opponent for silver, at most three times per join and just before the battle starts.
// The ten-minute limit is not extended.
ReplyOf<ZevMeleePVPRefreshOPPResp> RefreshMeleePVPOPP(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::RefreshMeleePVPOPP.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m)
                       {
                           ZevMeleePVPRefreshOPPResp reply;
                           if (m.status != Matched || m.refreshes >= RefreshAllowed)
                               reply.status = 2; // no other team to match
                           else if (p.state.silver < RefreshMoney)
                               reply.status = 1;
                           else
                           {
                               // Payment, count and opponent change together in this branch, so a
                               // refusal costs nothing.
                               p.state.silver -= RefreshMoney;
                               ++m.refreshes;
                               // The count was raised just before, so the first refresh asks for
                               // index 1 and passes over the opponent given on joining at index 0.
                               m.opponent = PickOpponent(context.database, p, m.refreshes);
                               reply.oppPlayerInfo = OpponentRecord(settings, context.database, p, m.opponent);
                           }
                           reply.refreshCount = m.refreshes;
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Moves a match from Matched to InBattle and hands out the level. The battle itself is not fought
// here; its result arrives with MeleePvpBattleEnd.
ReplyOf<ZevMeleeStartBattleResp> MeleeStartBattle(const MatchSettings& settings, ZevMeleeStartBattleReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::MeleeStartBattle.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m)
                       {
                           ZevMeleeStartBattleResp reply;
                           // all_of is also true for an empty list, so sending no names and
                           // sending just blank ones are refused alike.
                           const bool empty =
                               std::ranges::all_of(req.wuJiangs, [](const Text& n) { return n.IsNullOrEmpty(); });
                           bool owned = true;
                           // Blank entries are open places in the formation and are passed over;
                           // one name the player does not own refuses the whole team.
                           for (const Text& name : req.wuJiangs)
                               if (!name.IsNullOrEmpty() && !p.Find(name.str()))
                                   owned = false;
                           if (!m.Open(context.now))
                               reply.status = 7;
                           else if (m.status != Matched)
                               reply.status = m.status == InBattle ? 4 : (m.status == TimeOut ? 5 : 2);
                           else if (empty || !owned)
                               reply.status = 6;
                           else
                           {
                               // From here on Advance no longer expires the match, and a second
                               // start is refused.
                               m.status = InBattle;
                               reply.info = ArenaLevelIn(settings.levelFolder);
                           }
                           return ReplyOf(reply);
                       });
}

// Books the result the client reports. It is accepted just from InBattle and leaves that state, so
// repeating the report cannot score twice.
ReplyOf<ZevMeleePvpBattleEndResp> MeleePvpBattleEnd(const MatchSettings& settings, ZevMeleePvpBattleEndReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::MeleePvpBattleEnd.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m)
                       {
                           ZevMeleePvpBattleEndResp reply;
                           reply.record = MakeRef<ZevMeleePVPFightRecord>();
                           if (!m.Open(context.now) || m.status != InBattle)
                           {
                               reply.status = 2; // TimeInvalid
                               return ReplyOf(reply);
                           }
                           FightRow row;
                           row.win = req.isWin;
                           // A defeat adds no points but still counts as a battle, both in total
                           // and for the day's reward.
                           row.score = req.isWin ? MeleeWinScore : 0;
                           row.power = req.isWin ? WinPower : 0;
                           m.records.push_back(row);
                           m.score += row.score;
                           ++m.battles;
                           ++m.today;
                           m.wins += req.isWin ? 1 : 0;
                           // One step at most per win, which suffices because 30 points are less
                           // than the 100 of a grade. At 90 points in grade 1 a win gives 120, and
                           // the grade becomes 2.
                           if (m.grade < MaxGrade && m.score >= m.grade * GradeScore)
                           {
                               ++m.grade;
                               m.gradeUp = true;
                           }
                           // Reached with the day's third battle. The check for 0 keeps a reward
                           // already collected from opening again with the fourth.
                           if (m.today >= DailyNeed && m.rewardStatus == 0)
                               m.rewardStatus = 1;
                           m.status = MatchBattleEnd;
                           // The fight is over, so no opponent is left to show until the next
                           // join.
                           m.opponent.clear();
                           reply.record->isWin = row.win;
                           reply.record->score = row.score;
                           reply.record->power = row.power;
                           reply.status = 0; // GameOver
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

// Pays the day's reward once. An early or repeated request changes nothing and leaves `success`
// unset, but still reports the current reward status.
ReplyOf<ZevGetBattleRewardResp> GetBattleReward(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    return ActOnPlayer(Requests::GetBattleReward.name, context, ModeOf(settings),
                       [&](PlayerScope& p, MeleeMatch& m)
                       {
                           ZevGetBattleRewardResp reply;
                           if (m.rewardStatus == 1 && m.today >= DailyNeed)
                           {
                               // Marked as collected along with the payment; Advance sets it back
                               // to 0 on the next day.
                               m.rewardStatus = 2;
                               p.state.silver += DailySilver;
                               reply.success = true;
                           }
                           reply.rewardStatus = m.rewardStatus;
                           reply.playerInfo = PlayerRecordOf(p);
                           return ReplyOf(reply);
                       });
}

constexpr size_t MaxDeclaration = 60;
constexpr size_t RankShown = 50;

/// Characters as the client counts them: UTF-16 units.
size_t Utf16Units(const std::string& text)
{
    size_t units = 0;
    for (unsigned char c : text)
    {
        // Continuation bytes have the bit pattern 10xxxxxx and belong to a character already
        // counted.
        if ((c & 0xC0) == 0x80)
            continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

ReplyOf<ZevMeleePVPDeclarationResp> MeleePVPDeclaration(const MatchSettings& settings, ZevMeleePVPDeclarationReq& req, RequestContext& context)
{
    return ActOnPlayer(Requests::MeleePVPDeclaration.name, context, ModeOf(settings),
                       [&](PlayerScope&, MeleeMatch& m) -> ReplyOf<ZevMeleePVPDeclarationResp>
                       {
                           const std::string& text = req.declaration.str();
                           // Checked before the match is touched, so a refused text leaves the old
                           // declaration in place. Exactly 60 units are still accepted.
                           if (Utf16Units(text) > MaxDeclaration)
                               return HandlerReply::Error(ServerCode::unkownError, "the declaration is too long");
                           m.declaration = text;
                           ZevMeleePVPDeclarationResp reply;
                           reply.declaration = Text(m.declaration);
                           return ReplyOf(reply);
                       });
}

/// The zone's melee players by score (ties by who entered first), ranked from 1.
ReplyOf<ZevMeleeRankResp> MeleeRank(const MatchSettings& settings, ServerAccept&, RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(Requests::MeleeRank.name, player.error().message);
    auto rows = context.database.Query(
        "SELECT account_id FROM melee_matches WHERE zone = ? ORDER BY score DESC, account_id LIMIT ?",
        {player->zone, static_cast<int64_t>(RankShown)});
    if (!rows)
        return ServerFailure(Requests::MeleeRank.name, rows.error().message);
    ZevMeleeRankResp reply;
    for (const auto& row : *rows)
    {
        const int64_t account = SqlInt(row[0]);
        auto state = PlayerStore(context.database).Load(account, player->zone);
        auto melee = LoadMeleeOf(settings, context.database, account, player->zone, context.now);
        // A player who cannot be loaded is left out instead of failing the whole ranking. The
        // limit was applied by the query, so the list may then be shorter than 50.
        if (!state || !melee)
            continue;
        auto entry = MakeRef<ZevMeleeRank>();
        entry->playerInfo =
            PlayerOf(PlayerIdOf(account), state->nickName, player->zone, *state, &*melee, melee->declaration);
        // Taken from the entries already added, not from the row's position, so a player left out
        // leaves no gap in the ranks.
        entry->playerInfo->rank = static_cast<int32_t>(reply.rankList.Count()) + 1;
        reply.rankList.Add(entry);
    }
    return ReplyOf(reply);
}
} // namespace

// Puts a player just below the next grade, for trying out a grade rise without playing for it.
// Status and joins stay as loaded, and the returned text describes what to expect.
Result<std::string> SetMeleeGradeOneWinAway(Database& database, const PlayerScope& player, int64_t now)
{
    // A role that never visited enters the mode now, as his first visit would on a server without a delay.
    auto melee = LoadMeleeOf(MatchSettings{}, database, player.accountId, player.zone, now);
    if (!melee)
        return melee.error();
    // At the top grade no win could raise it further, so this is an error and nothing is saved.
    if (melee->grade >= MaxGrade)
        return Error{0, "the melee grade is already the highest"};
    // In grade 1 this gives 70, and the next win makes 100, exactly the limit. A score that was
    // higher before is lowered to this value.
    melee->score = melee->grade * GradeScore - MeleeWinScore;
    melee->stored = true;
    if (auto saved = SaveMelee(database, player, *melee); !saved)
        return saved.error();
    return "the next melee win raises the grade from " + std::to_string(melee->grade) + " to " +
           std::to_string(melee->grade + 1);
}

void RegisterMeleeMatchHandlers(HandlerTable& table, MeleeOptions options, std::filesystem::path levelFolder)
{
    // The server's own settings, kept by its handlers: two servers in one process do not share them.
    const auto settings = std::make_shared<const MatchSettings>(MatchSettings{
        std::move(levelFolder), options.openDelayMs, std::move(options.standInFightPercents),
        std::move(options.lastSeason)});
    // Adapts a handler that takes settings to the two-argument form the table calls. The shared
    // pointer is copied into each adapter, so the settings live as long as any registered handler.
    const auto with = [settings](auto handler)
    { return [settings, handler](auto& request, RequestContext& context) { return handler(*settings, request, context); }; };
    table.RegisterTyped(Requests::InitMeleePvp, with(InitMeleePvp));
    table.RegisterTyped(Requests::RefreshMeleePVP, with(RefreshMeleePVP));
    table.RegisterTyped(Requests::MeleePVPJoin, with(MeleePVPJoin));
    table.RegisterTyped(Requests::RefreshMeleePVPOPP, with(RefreshMeleePVPOPP));
    // The name ends with a blank, and an HTTP header's value loses its trailing blanks on the way: what arrives is
    // the trimmed name.
    table.RegisterTyped(Requests::RefreshMeleePVPOPPTrimmed, with(RefreshMeleePVPOPP));
    table.RegisterTyped(Requests::MeleeStartBattle, with(MeleeStartBattle));
    table.RegisterTyped(Requests::MeleePvpBattleEnd, with(MeleePvpBattleEnd));
    table.RegisterTyped(Requests::GetBattleReward, with(GetBattleReward));
    table.RegisterTyped(Requests::MeleePVPDeclaration, with(MeleePVPDeclaration));
    table.RegisterTyped(Requests::MeleeRank, with(MeleeRank));
}
} // namespace zev::devserver
