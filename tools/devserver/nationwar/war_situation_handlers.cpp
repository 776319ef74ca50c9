/*
 * Answers the war's entrance, praise and ranking requests by reading the zone afresh each time;
 * nothing is cached between requests. LoadEntries turns stored rows into WarEntry records, with
 * the caller taken from the request's own state, and Ranked, Find and ReportOf work on that list.
 * Like is the one request that writes: it adds a praise row, which later shows up in the counts
 * Fill reads. Day limits and countdowns both come from the request's clock, so moving that clock
 * moves them together.
 */
#include "devserver/nationwar/war_situation_handlers.h"

#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/nation_war_map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr int32_t WarSituationDefaultCountry = 1; // as the war map's handlers place a new player
constexpr int32_t LikeOk = 0;
constexpr int32_t LikeNoneLeft = 1;
constexpr int32_t LikeTwice = 2;
constexpr int32_t LikeUnknown = 3;
constexpr std::array<int32_t, 3> RankTypes{1, 2, 3};
constexpr std::size_t RankRows = 50;

// The start owner of each city, as res/tables/CountryWarCityTable.csv and the war map's handlers list them.
constexpr std::array<std::pair<int32_t, int32_t>, 8> StartOwners{
    {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {8, 2}}};

// A city outside the table answers 0, which lies outside the country ids 1 to 3.
int32_t StartOwner(int32_t cityId)
{
    for (const auto& [id, owner] : StartOwners)
        if (id == cityId)
            return owner;
    return 0;
}

std::string WarSituationTimeOfDay(int64_t ms)
{
    // The double remainder keeps the result inside one day for times before zero as well. For
    // example, -60,000 ms becomes 86,340,000 ms, which is minute 1439 and prints as 23:59; a plain
    // remainder would give a negative minute.
    const int64_t inDay = ((ms % DayMs) + DayMs) % DayMs / 60'000;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(inDay / 60), static_cast<int>(inDay % 60));
    return text;
}

// The times a zone's war runs on, stored or default, with the decision whether it is over. Callers
// read `ended` rather than comparing endMs themselves, because a war can also be ended by a flag.
struct Phases
{
    CountryWarPhases at;
    bool ended = false;
};

Result<Phases> LoadPhases(Database& db, const std::string& zone, int64_t now)
{
    Phases p;
    // These defaults hang on `now`, so a zone without a stored row does not count down: every
    // request again sees the war end in six days and the fight in two hours.
    p.at = {now - HourMs, now + 6 * DayMs, now - HourMs, now + 2 * HourMs};
    auto rows = db.Query("SELECT start_ms, end_ms, fight_start_ms, fight_end_ms FROM country_war_phases WHERE zone = ?",
                         {zone});
    if (!rows)
        return rows.error();
    if (!rows->empty())
    {
        const auto& r = (*rows)[0];
        p.at = {SqlInt(r[0]), SqlInt(r[1]), SqlInt(r[2]), SqlInt(r[3])};
    }
    auto ended = db.Query("SELECT ended FROM country_war_zones WHERE zone = ?", {zone});
    if (!ended)
        return ended.error();
    // Either source ends the war: a nonzero flag in country_war_zones, or an end time that has
    // been reached. The end is exclusive, so at exactly endMs the war is already over. A zone
    // without a flag row depends on the time alone.
    p.ended = (!ended->empty() && SqlInt((*ended)[0][0]) != 0) || p.at.endMs <= now;
    return p;
}

Ref<CountryWarTime> TimeInfoOf(const Phases& p, int64_t now)
{
    auto time = MakeRef<CountryWarTime>();
    // Countdowns are remaining milliseconds and stop at 0. With a start at 10,000 and a clock at
    // 25,000 the answer is 0, not -15,000.
    const auto left = [now](int64_t at) { return std::max<int64_t>(0, at - now); };
    time->leaveStartTime = left(p.at.startMs);
    // A war ended by its flag may still have an end time ahead, so both end countdowns are forced
    // to 0 to agree with `ended`.
    time->leaveEndTime = p.ended ? 0 : left(p.at.endMs);
    time->leaveFightStartTime = left(p.at.fightStartMs);
    time->leaveFightEndTime = p.ended ? 0 : left(p.at.fightEndMs);
    time->fightStartTimeStr = Text(WarSituationTimeOfDay(p.at.fightStartMs));
    time->fightEndTimeStr = Text(WarSituationTimeOfDay(p.at.fightEndMs));
    return time;
}

// One player of the zone with what the rankings read.
struct WarEntry
{
    int64_t accountId = 0;
    std::string name;
    int32_t level = 1;
    int64_t fight = 0;
    int32_t country = WarSituationDefaultCountry;
    std::vector<int32_t> taken; // cities his war took from another country
    int64_t likes = 0;          // praise received
};

// Builds the key under which praise is stored, in the form zone#player. Like puts the same form
// together from the request's text, so the two must change together or the counts in Fill would
// miss the stored rows.
std::string PraiseIdOf(const std::string& zone, int64_t accountId)
{
    return zone + "#" + PlayerIdOf(accountId);
}

// Declared ahead because LoadEntries calls it before its definition.
Result<void> Fill(Database& db, const std::string& zone, WarEntry& e);

// The zone's players; the caller is one of them even before the zone stored his state.
Result<std::vector<WarEntry>> LoadEntries(Database& db, const std::string& zone, const PlayerScope& caller)
{
    // Every player the zone has seen, named or not yet.
    auto rows = db.Query("SELECT s.account_id, COALESCE(p.nick_name, '') FROM player_state s LEFT JOIN players p "
                         "ON p.account_id = s.account_id AND p.zone = s.zone WHERE s.zone = ? ORDER BY s.account_id",
                         {zone});
    if (!rows)
        return rows.error();
    std::vector<WarEntry> entries;
    for (const auto& row : *rows)
    {
        WarEntry e;
        e.accountId = SqlInt(row[0]);
        e.name = SqlText(row[1]);
        // Both parts of the test matter. When another zone is asked for, the caller's state
        // belongs to his own zone, so a row of his there is loaded from the store like the others.
        if (e.accountId == caller.accountId && zone == caller.zone)
            continue; // added below from the request's own state
        // A state that cannot be loaded does not drop the player: he stays in the list at level 1
        // with fight 0. A failing query in Fill, in contrast, fails the whole request.
        if (auto state = PlayerStore(db).Load(e.accountId, zone))
        {
            e.level = state->level;
            for (const auto& general : state->generals)
                e.fight += general.fight;
            if (e.name.empty())
                e.name = state->nickName;
        }
        if (auto filled = Fill(db, zone, e); !filled)
            return filled.error();
        entries.push_back(std::move(e));
    }
    if (zone == caller.zone)
    {
        WarEntry me;
        me.accountId = caller.accountId;
        me.name = caller.state.nickName;
        me.level = caller.state.level;
        for (const auto& general : caller.state.generals)
            me.fight += general.fight;
        if (auto filled = Fill(db, zone, me); !filled)
            return filled.error();
        entries.push_back(std::move(me));
        // The caller was appended last, so the list is put back into account order. Ranked breaks
        // ties by this order, and without the sort the caller would lose every tie.
        std::ranges::sort(entries, [](const WarEntry& a, const WarEntry& b) { return a.accountId < b.accountId; });
    }
    return entries;
}

// His country, the cities his war took and the praise he received.
Result<void> Fill(Database& db, const std::string& zone, WarEntry& e)
{
    auto country =
        db.Query("SELECT country FROM country_war_players WHERE account_id = ? AND zone = ?", {e.accountId, zone});
    if (!country)
        return country.error();
    // The country must be settled before the cities are read, since the loop below compares each
    // city with it. Without a row the player keeps the default country.
    if (!country->empty())
        e.country = static_cast<int32_t>(SqlInt((*country)[0][0]));
    auto cities = db.Query("SELECT city_id, country FROM nation_war_cities WHERE account_id = ? AND zone = ? "
                           "ORDER BY city_id",
                           {e.accountId, zone});
    if (!cities)
        return cities.error();
    for (const auto& c : *cities)
    {
        const auto id = static_cast<int32_t>(SqlInt(c[0]));
        // A city counts as taken when it now belongs to his country but did not start there. For a
        // player of country 1, a row giving city 2 to country 1 counts; city 1 held by country 1
        // does not, nor does city 2 still held by country 2.
        if (SqlInt(c[1]) == e.country && StartOwner(id) != e.country)
            e.taken.push_back(id);
    }
    auto likes = db.Query("SELECT COUNT(*) FROM country_war_likes WHERE zone = ? AND target = ?",
                          {zone, PraiseIdOf(zone, e.accountId)});
    if (!likes)
        return likes.error();
    e.likes = (*likes)[0].empty() ? 0 : SqlInt((*likes)[0][0]);
    return {};
}

// Gives the number a ranking sorts by and also shows as val1. Type 1 has no case of its own: it
// shares the default with unknown types, so those rank by level instead of failing.
int64_t ValueOf(const WarEntry& e, int32_t rankType)
{
    switch (rankType)
    {
    case 2:
        return static_cast<int64_t>(e.taken.size());
    case 3:
        return e.fight;
    default:
        return e.level;
    }
}

// Highest value first; the earlier account wins a tie.
std::vector<const WarEntry*> Ranked(const std::vector<WarEntry>& entries, int32_t rankType, int32_t country)
{
    // The result points into `entries`, so that vector must outlive it and must not grow or be
    // reordered meanwhile. A country below 1 takes in the players of all countries.
    std::vector<const WarEntry*> out;
    for (const WarEntry& e : entries)
        if (country < 1 || e.country == country)
            out.push_back(&e);
    // The sort has to be stable: equal values keep the account order LoadEntries set up.
    std::ranges::stable_sort(out, [rankType](const WarEntry* a, const WarEntry* b)
                             { return ValueOf(*a, rankType) > ValueOf(*b, rankType); });
    return out;
}

Ref<CountryWarRankPlayer> RankPlayerOf(const WarEntry& e, const std::string& zone, int32_t rankType, int32_t rank)
{
    auto player = MakeRef<CountryWarRankPlayer>();
    player->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    player->playerBaseInfo->playerID = Text(PlayerIdOf(e.accountId));
    player->playerBaseInfo->playerName = Text(e.name);
    player->playerBaseInfo->level = e.level;
    player->rank = rank;
    player->val1 = ValueOf(e, rankType);
    player->val2 = e.likes;
    player->countryId = e.country;
    player->zone = Text(zone);
    return player;
}

const WarEntry* Find(const std::vector<WarEntry>& entries, int64_t accountId)
{
    for (const WarEntry& e : entries)
        if (e.accountId == accountId)
            return &e;
    return nullptr;
}

// Reads one day's praise given by one account. The daily limit has no reset step: once `day` moves
// on, the older rows no longer match, though they still count towards the praised player's total.
Result<std::vector<std::string>> PraisedToday(Database& db, const std::string& zone, int64_t accountId, int64_t day)
{
    auto rows = db.Query("SELECT target FROM country_war_likes WHERE zone = ? AND account_id = ? AND day = ? "
                         "ORDER BY target",
                         {zone, accountId, day});
    if (!rows)
        return rows.error();
    std::vector<std::string> targets;
    for (const auto& r : *rows)
        targets.push_back(SqlText(r[0]));
    return targets;
}

// Both counters come from the number of cities taken, so a player who took none gets a report of
// zeros and an empty city list.
Ref<CountryWarReport> ReportOf(const WarEntry& me, bool isWin)
{
    auto report = MakeRef<CountryWarReport>();
    report->fightCount = static_cast<int32_t>(me.taken.size());
    report->leadAttakCount = static_cast<int32_t>(me.taken.size());
    for (int32_t city : me.taken)
        report->occupiedCities.Add(city);
    report->isWin = isWin;
    return report;
}

// Builds the entrance answer in an order that matters: the city loop fills `held`, the country
// loop ranks the countries by it, and the reports then use that ranking and the finished country
// list.
Result<ReplyOf<CountryWarSituation>> Situation(const CountryWarSituationReq& req, PlayerScope& p, Database& db, int64_t now)
{
    auto phases = LoadPhases(db, p.zone, now);
    if (!phases)
        return phases.error();
    auto entries = LoadEntries(db, p.zone, p);
    if (!entries)
        return entries.error();
    const WarEntry* me = Find(*entries, p.accountId);
    if (!me)
        return MakeError("the caller is missing from his zone");

    CountryWarSituation reply;
    reply.myCountryId = me->country;
    reply.timeInfo = TimeInfoOf(*phases, now);
    // Indexed by country id, so slot 0 goes unused and a player's country has to lie between 1 and
    // 3.
    std::array<int32_t, 4> held{};
    for (const auto& [id, owner] : StartOwners)
    {
        int32_t country = owner;
        // Starting from the start owners, only the cities the caller himself took change hands.
        // Conquests by other players of the zone do not enter his map.
        if (std::ranges::find(me->taken, id) != me->taken.end())
            country = me->country;
        auto city = MakeRef<CountryWarCitySituation>();
        city->cityId = id;
        city->belongToCountry = country;
        reply.citySituations.Add(city);
        ++held[static_cast<std::size_t>(country)];
        if (country != owner)
        {
            auto log = MakeRef<CountryWarLog>();
            log->time = Text(WarSituationTimeOfDay(now));
            log->content = Text(me->name + " took city " + std::to_string(id));
            reply.latestLogs.Add(log);
        }
    }
    // The two weaker countries stand together; the weakest is protected.
    std::array<int32_t, 3> order{1, 2, 3};
    // Most cities first, and a tie keeps the lower id ahead. The start holdings of 3, 3 and 2 give
    // the order 1, 2, 3, so 2 and 3 are allied and 3 is protected. If a player of country 3 takes
    // city 1, the holdings become 2, 3, 3 and the order 2, 3, 1: now 3 and 1 are allied and 1 is
    // protected.
    std::ranges::stable_sort(order, [&held](int32_t a, int32_t b) { return held[a] > held[b]; });
    for (int32_t id = 1; id <= 3; ++id)
    {
        auto country = MakeRef<CountryWarCountry>();
        country->countryId = id;
        country->countryName = Text("country" + std::to_string(id));
        country->startCityId = id;
        if (id == order[1])
            country->alliedCountry = order[2];
        else if (id == order[2])
            country->alliedCountry = order[1];
        country->protectBuff = id == order[2] ? 1 : 0;
        reply.countries.Add(country);
    }
    // The top player of each type is sought across all countries, hence the 0 passed to Ranked.
    for (int32_t type : RankTypes)
    {
        auto rank = MakeRef<CountryWarRank>();
        rank->rankType = type;
        const auto ranked = Ranked(*entries, type, 0);
        if (!ranked.empty())
            rank->rankPlayer = RankPlayerOf(*ranked.front(), p.zone, type, 1);
        reply.ranks.Add(rank);
    }
    // Like derives its day number the same way; the two must agree, or the likes shown as left
    // would differ from those accepted.
    const int64_t day = now / DayMs;
    auto praised = PraisedToday(db, p.zone, p.accountId, day);
    if (!praised)
        return praised.error();
    for (const std::string& target : *praised)
        reply.praiseList.Add(Text(target));
    reply.leaveLikeCount = std::max<int32_t>(0, CountryWarLikesPerDay - static_cast<int32_t>(praised->size()));
    // The war counts as won when the caller's country leads the order above, so a tie for first
    // place goes to the lower country id.
    if (phases->ended)
        reply.resultReport = ReportOf(*me, order[0] == me->country);
    if (req.showYesterdayReport)
    {
        reply.yesterdayReport = ReportOf(*me, false);
        // The country list was filled in id order, so country n sits at index n - 1. The leading
        // country has no ally, and its report keeps the field's default.
        for (int32_t id = 1; id <= 3; ++id)
            if (id != me->country && reply.countries[static_cast<std::size_t>(me->country - 1)]->alliedCountry == id)
                reply.yesterdayReport->alliedCountry = id;
    }
    return ReplyOf(reply);
}

// Checks a praise, stores it if allowed and answers the new total. A refusal is a normal reply
// with a status; only a failing store turns into an error.
Result<ReplyOf<CountryWarLikeResp>> Like(const CountryWarLikeReq& req, PlayerScope& p, Database& db, int64_t now)
{
    CountryWarLikeResp reply;
    const int64_t day = now / DayMs;
    auto praised = PraisedToday(db, p.zone, p.accountId, day);
    if (!praised)
        return praised.error();
    // A request without a zone means the caller's own. The zone becomes part of the praise key, so
    // the same player id in two zones makes two different targets.
    const std::string zone = req.zone.IsNullOrEmpty() ? p.zone : req.zone.str();
    const std::string target = zone + "#" + req.playerId.str();
    auto entries = LoadEntries(db, zone, p);
    if (!entries)
        return entries.error();
    const WarEntry* praisedPlayer = nullptr;
    for (const WarEntry& e : *entries)
        if (PlayerIdOf(e.accountId) == req.playerId.str())
            praisedPlayer = &e;
    int32_t left = std::max<int32_t>(0, CountryWarLikesPerDay - static_cast<int32_t>(praised->size()));
    // The order of the checks decides the status. A second praise of the same player answers
    // LikeTwice even when no likes remain, and an unknown player answers LikeUnknown whatever is
    // left.
    if (!praisedPlayer)
        reply.status = LikeUnknown;
    else if (std::ranges::find(*praised, target) != praised->end())
        reply.status = LikeTwice;
    else if (left < 1)
        reply.status = LikeNoneLeft;
    else
    {
        if (auto stored =
                db.Execute("INSERT INTO country_war_likes VALUES (?, ?, ?, ?)", {p.zone, p.accountId, target, day});
            !stored)
            return stored.error();
        // Lowered only after the row is stored, so a failed insert does not report a spent like.
        --left;
        reply.status = LikeOk;
    }
    if (praisedPlayer)
    {
        // Counted after the insert, so a praise just given is included. The query has no day
        // condition: the total covers all days, unlike the list of today's targets.
        auto total = db.Query("SELECT COUNT(*) FROM country_war_likes WHERE zone = ? AND target = ?", {p.zone, target});
        if (!total)
            return total.error();
        reply.totalLike = SqlInt((*total)[0][0]);
    }
    reply.leaveLikeCount = left;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarRankResp>> Rank(const CountryWarRankReq& req, PlayerScope& p, Database& db)
{
    auto entries = LoadEntries(db, p.zone, p);
    if (!entries)
        return entries.error();
    CountryWarRankResp reply;
    const auto ranked = Ranked(*entries, req.rankType, req.country);
    // The loop runs past the row limit on purpose. A caller in place 73 gets no row in the 50
    // sent, but still learns his rank and value. If the country filter leaves him out, both fields
    // keep their defaults.
    for (std::size_t i = 0; i < ranked.size(); ++i)
    {
        const auto rank = static_cast<int32_t>(i + 1);
        if (i < RankRows)
            reply.rankPlayers.Add(RankPlayerOf(*ranked[i], p.zone, req.rankType, rank));
        if (ranked[i]->accountId == p.accountId)
        {
            reply.myRank = rank;
            reply.myVal = ValueOf(*ranked[i], req.rankType);
        }
    }
    return ReplyOf(reply);
}

// Wraps a handler so that it runs with the player's scope already loaded. An error from the load
// or from the handler becomes a server failure under the request's name. The scope is not saved
// afterwards, so a handler that changes it must store the change itself.
template <class Req, class Resp, class Act>
void AddScoped(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, Act act)
{
    table.RegisterTyped(
        request,
        [name = request.name, act](Req& req, RequestContext& context) -> ReplyOf<Resp>
        {
            auto p = PlayerScope::Load(context);
            if (!p)
                return ServerFailure(name, p.error().message);
            auto reply = act(req, *p, context);
            if (!reply)
                return ServerFailure(name, reply.error().message);
            return *reply;
        });
}
} // namespace

Result<void> SetCountryWarPhases(Database& db, const std::string& zone, const CountryWarPhases& phases)
{
    // The values go in by position: zone, start, end, fight start, fight end. The times are stored
    // without a check of their order, and LoadPhases reads them on the next request.
    return db.Execute("INSERT OR REPLACE INTO country_war_phases VALUES (?, ?, ?, ?, ?)",
                      {zone, phases.startMs, phases.endMs, phases.fightStartMs, phases.fightEndMs});
}

void RegisterWarSituationHandlers(HandlerTable& table)
{
    AddScoped(table, Requests::CountryWarSituation, [](CountryWarSituationReq& req, PlayerScope& p, RequestContext& c)
              { return Situation(req, p, c.database, c.now); });
    AddScoped(table, Requests::CountryWarLike, [](CountryWarLikeReq& req, PlayerScope& p, RequestContext& c)
              { return Like(req, p, c.database, c.now); });
    AddScoped(table, Requests::CountryWarRank,
              [](CountryWarRankReq& req, PlayerScope& p, RequestContext& c) { return Rank(req, p, c.database); });
}
} // namespace zev::devserver
