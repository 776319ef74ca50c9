/*
 * Handles drawing generals for gold or silver, summoning one with collected souls, and the
 * free-draw countdowns that other replies show. Draw times are loaded with missing or outdated
 * rows already corrected in memory; a draw then saves them with its own changes, while the plain
 * reads save them just when something was corrected. Draws follow a fixed pool, first giving
 * generals the player lacks and then raising stars. Souls are kept in their own table, apart from
 * the player's state, and spent by the summon.
 */
#include "devserver/generals/recruit_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/recruit.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int MaxCount = 10; // a ten-draw at most
// A general at this star gains nothing more from a draw.
constexpr int MaxStar = 5;

// Counts draws made with gold, free ones included. A player without a row has made none.
Result<int64_t> GoldDraws(Database& db, const PlayerScope& p)
{
    auto rows =
        db.Query("SELECT gold_draws FROM player_draws WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt((*rows)[0][0]);
}

// Rounds down for negative times as well, where plain division would round towards zero. A time of
// -1 belongs to day -1, not to day 0.
int64_t DayOf(int64_t ms)
{
    return ms >= 0 ? ms / DayMs : (ms - DayMs + 1) / DayMs;
}

// When each free single comes back, as stored; a player seen for the first time waits a day for the gold one
// and may take his silver ones at once. A new day gives the silver ones back.
struct DrawTimes
{
    // Like silverFreeAt, a time in milliseconds: the single is free once the clock reaches it.
    int64_t goldFreeAt = 0;
    int64_t silverFreeAt = 0;
    // The day number, as DayOf gives it, to which silverUsed belongs.
    int64_t silverDay = 0;
    int32_t silverUsed = 0;
    bool unsaved = false; // the stored row is missing or a day older: what is read must be kept

    [[nodiscard]] bool GoldFree(int64_t now) const { return now >= goldFreeAt; }
    // Held at 0 in case the stored count is above the daily allowance.
    [[nodiscard]] int32_t SilverLeft() const { return std::max(0, DrawRules::SilverFreePerDay - silverUsed); }
    // Both conditions count: a free draw must be left today, and the wait since the last one must
    // be over.
    [[nodiscard]] bool SilverFree(int64_t now) const { return SilverLeft() > 0 && now >= silverFreeAt; }
};

// Corrects what it reads but writes nothing. The caller must save the result when unsaved is set,
// or the first-time gold wait would start afresh at each read.
Result<DrawTimes> LoadTimes(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto rows = db.Query("SELECT gold_free_at, silver_free_at, silver_day, silver_used FROM player_draw_times "
                         "WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    DrawTimes t;
    if (rows->empty())
    {
        t.goldFreeAt = now + DrawRules::GoldFreeEveryMs;
        t.silverFreeAt = now;
        t.silverDay = DayOf(now);
        t.unsaved = true;
    }
    else
    {
        const SqlRow& row = (*rows)[0];
        t.goldFreeAt = SqlInt(row[0]);
        t.silverFreeAt = SqlInt(row[1]);
        t.silverDay = SqlInt(row[2]);
        t.silverUsed = static_cast<int32_t>(SqlInt(row[3]));
    }
    // Compares for a different day, not just a later one, so a clock set back also resets the
    // count. The wait in silverFreeAt is left alone, so one begun shortly before midnight runs on
    // into the new day.
    if (DayOf(now) != t.silverDay)
    {
        t.silverDay = DayOf(now);
        t.silverUsed = 0;
        t.unsaved = true;
    }
    return t;
}

// Replaces the whole row, so the times passed in must come from LoadTimes and not be filled in
// part.
Result<void> SaveTimes(Database& db, int64_t accountId, const std::string& zone, const DrawTimes& t)
{
    return db.Execute("INSERT INTO player_draw_times VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, zone) DO "
                      "UPDATE SET gold_free_at = excluded.gold_free_at, silver_free_at = excluded.silver_free_at, "
                      "silver_day = excluded.silver_day, silver_used = excluded.silver_used",
                      {accountId, zone, t.goldFreeAt, t.silverFreeAt, t.silverDay, int64_t{t.silverUsed}});
}

// The stored times as LoadTimes reads them, kept when they were missing or a day old: a read that changes
// nothing writes nothing (a main data that writes nothing is answered beside others).
Result<DrawTimes> KeptTimes(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto times = LoadTimes(db, accountId, zone, now);
    if (times && times->unsaved)
        if (auto kept = SaveTimes(db, accountId, zone, *times); !kept)
            return kept.error();
    return times;
}

// Turns stored times into waits from now. When today's silver draws are used up, the wait runs to
// the next day: at 2.25 days the next day is number 3, which leaves 0.75 of a day.
DrawClock ClockOf(const DrawTimes& t, int64_t now)
{
    DrawClock clock;
    clock.nextFreeTime = std::max<int64_t>(0, t.goldFreeAt - now);
    // With no free silver single left today, the count comes back with the next day.
    clock.nextSilverFreeTime =
        t.SilverLeft() > 0 ? std::max<int64_t>(0, t.silverFreeAt - now) : (DayOf(now) + 1) * DayMs - now;
    clock.silverFreeCount = t.SilverLeft();
    return clock;
}

// The ten-draw costs ten times the single price. The free flags and the countdowns come from the
// same times and the same now, so they agree with each other.
Ref<ZevLookForInitResp> Prices(const DrawTimes& t, int64_t now)
{
    auto init = MakeRef<ZevLookForInitResp>();
    init->money = DrawRules::GoldPerDraw;
    init->tenMoney = DrawRules::GoldPerDraw * MaxCount;
    init->silverMoney = DrawRules::SilverPerDraw;
    init->silverTenMoney = DrawRules::SilverPerDraw * MaxCount;
    const DrawClock clock = ClockOf(t, now);
    init->isFree = t.GoldFree(now);
    init->nextFreeTime = clock.nextFreeTime;
    init->isSilverFree = t.SilverFree(now);
    init->nextSilverFreeTime = clock.nextSilverFreeTime;
    init->silverFreeCount = clock.silverFreeCount;
    init->silverFreeTotalCount = DrawRules::SilverFreePerDay;
    return init;
}

// The next general of the pool the player lacks; with all of them, the first pool general whose star can rise.
GeneralRecord& Drawn(PlayerScope& player, bool& isNew)
{
    // Goes through the pool in its fixed order, so which general comes next depends on those the
    // player already has, not on chance.
    for (const char* name : DrawRules::Pool)
        if (!player.Find(name))
        {
            GeneralRecord g;
            g.name = name;
            g.fight = DrawRules::DrawFight;
            // The returned reference points into this vector. Another new general may move its
            // elements, so a caller must finish with one result before drawing again.
            player.state.generals.push_back(g);
            isNew = true;
            return player.state.generals.back();
        }
    isNew = false;
    // The pointer needs no null check: the loop above returned unless the player has each general
    // in the pool.
    for (const char* name : DrawRules::Pool)
        if (GeneralRecord* g = player.Find(name); g->star < MaxStar)
            return *g;
    // With the whole pool at the highest star, the first general is returned and the caller leaves
    // its star as it is.
    return *player.Find(DrawRules::Pool[0]);
}

ReplyOf<ZevLookForRespExt> LookFor(ZevLookForReq& req, RequestContext& context, int64_t now)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto counted = GoldDraws(context.database, *player);
    if (!counted)
        return ServerFailure(context.name, counted.error());
    // Loading without saving is enough here, because the times are saved further down for a
    // refused draw too.
    auto times = LoadTimes(context.database, player->accountId, player->zone, now);
    if (!times)
        return ServerFailure(context.name, times.error());
    // A count out of range is adjusted, not refused: 0 or less becomes 1 and 25 becomes 10.
    const int32_t count = std::clamp(req.count, 1, MaxCount);
    ZevLookForRespExt reply;
    reply.resp = MakeRef<ZevLookForResp>();
    int64_t goldDraws = *counted;
    // Only a single draw can be free, and only while its countdown has run out.
    const bool free = count == 1 && (req.isSilverLookFor ? times->SilverFree(now) : times->GoldFree(now));
    // Multiplied in 64 bits, and the same width is used for the purse, so the comparison covers
    // gold and silver alike.
    const int64_t cost =
        free ? 0 : int64_t{count} * (req.isSilverLookFor ? DrawRules::SilverPerDraw : DrawRules::GoldPerDraw);
    const int64_t purse = req.isSilverLookFor ? player->state.silver : player->state.gold;
    if (purse < cost)
        reply.resp->type = DrawRules::NoMoney;
    else
    {
        // A free draw starts its own kind's wait from now; silver also uses up one of the day's
        // draws. A paid draw touches neither.
        if (free && req.isSilverLookFor)
        {
            ++times->silverUsed;
            times->silverFreeAt = now + DrawRules::SilverFreeEveryMs;
        }
        else if (free)
            times->goldFreeAt = now + DrawRules::GoldFreeEveryMs;
        // A free draw passes through here with a cost of 0. Gold draws add to the lifetime count
        // whether free or paid; silver draws do not.
        if (req.isSilverLookFor)
            player->state.silver -= cost;
        else
        {
            player->state.gold -= static_cast<int32_t>(cost);
            goldDraws += count;
        }
        reply.resp->type = DrawRules::Success;
        for (int32_t i = 0; i < count; ++i)
        {
            bool isNew = false;
            GeneralRecord& g = Drawn(*player, isNew);
            // A general that has just joined keeps its starting star; a repeat raises it by one up
            // to the highest.
            if (!isNew && g.star < MaxStar)
                ++g.star;
            auto item = MakeRef<ZevLookForRespItem>();
            item->name = Text(g.name);
            item->count = 1;
            // The star as it stands after this draw. If one general comes up twice in a ten-draw,
            // its two items show different stars.
            item->star = g.star;
            reply.resp->wuJiangs.Add(item);
        }
        // Built after the loop, so the summaries show the final stars. The lookup goes by name
        // because references from earlier draws may no longer be valid.
        for (const auto& drawn : reply.resp->wuJiangs)
            if (const GeneralRecord* g = player->Find(drawn->name.str()))
                reply.infos.Add(SummaryOf(*g));
        if (auto saved = player->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        if (auto put = context.database.Execute(
                "INSERT INTO player_draws VALUES (?, ?, ?) ON CONFLICT (account_id, zone) DO UPDATE SET "
                "gold_draws = excluded.gold_draws",
                {player->accountId, player->zone, goldDraws});
            !put)
            return ServerFailure(context.name, put.error());
    }
    // Runs after a refusal as well: LoadTimes may have filled in a first row or a new day, and
    // that has to be kept.
    if (auto kept = SaveTimes(context.database, player->accountId, player->zone, *times); !kept)
        return ServerFailure(context.name, kept.error());
    reply.initResp = Prices(*times, now);
    reply.playerInfo = PlayerRecordOf(*player);
    reply.totalGoldLookForCount = static_cast<int32_t>(std::min<int64_t>(goldDraws, INT32_MAX));
    return ReplyOf(reply);
}

// Refused (success false, nothing changed) without the name, for a general the player has, or without the
// souls; otherwise the souls are spent and the general joins at one star.
ReplyOf<ZevSummonResp> Summon(ZevSummonReq& req, RequestContext& context)
{
    // The stored souls decide who can join. The name is not looked up in the pool, so souls found
    // elsewhere work too.
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    const std::string name = req.name.str();
    ZevSummonResp reply;
    // Checked before the souls are read, so asking for an owned general costs nothing and cannot
    // add it twice.
    if (name.empty() || player->Find(name))
        return ReplyOf(reply);
    auto souls = StoredSouls(context.database, player->accountId, player->zone, name);
    if (!souls)
        return ServerFailure(context.name, souls.error());
    if (*souls < DrawRules::SoulsToSummon)
        return ReplyOf(reply);
    GeneralRecord g;
    g.name = name;
    g.fight = DrawRules::DrawFight;
    player->state.generals.push_back(g);
    // AddSouls stops at 0 instead of failing, so the check for enough souls above has to come
    // first.
    if (auto spent = AddSouls(context.database, player->accountId, player->zone, name, -DrawRules::SoulsToSummon);
        !spent)
        return ServerFailure(context.name, spent.error());
    if (auto saved = player->Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    reply.success = true;
    reply.wuJiangBase = SummaryOf(g);
    // Worked out from the count read before spending, so a player with exactly the needed number
    // sees 0 left.
    reply.wuJiangBase->soulCount = static_cast<int32_t>(*souls - DrawRules::SoulsToSummon);
    return ReplyOf(reply);
}
} // namespace

// Can write, although it looks like a read: a missing or outdated row is stored on the way.
Result<DrawClock> StoredDrawClock(Database& db, int64_t accountId, const std::string& zone, int64_t nowMs)
{
    auto times = KeptTimes(db, accountId, zone, nowMs);
    if (!times)
        return times.error();
    return ClockOf(*times, nowMs);
}

// For a caller that knows just the account; the zone is the player's current one. The reply is
// filled after both lookups have succeeded.
Result<void> AddDrawTimes(Database& db, int64_t accountId, ZevLoadTimeResp& reply, int64_t nowMs)
{
    PlayerStore players(db);
    auto zone = players.CurrentZone(accountId);
    if (!zone)
        return zone.error();
    auto clock = StoredDrawClock(db, accountId, *zone, nowMs);
    if (!clock)
        return clock.error();
    reply.nextFreeTime = clock->nextFreeTime;
    reply.nextSilverFreeTime = clock->nextSilverFreeTime;
    return {};
}

Result<void> AddRecruitMainData(Database& db, int64_t accountId, const std::string& zone, const PlayerState&,
                                ZevMainPBRespExt& ext, int64_t now)
{
    auto times = KeptTimes(db, accountId, zone, now);
    if (!times)
        return times.error();
    // The pool's names go into the shown list before the souls are handled, since the loop below
    // searches that list to avoid adding a name twice. Without sysInfo, the list is left out.
    ext.lookForInit = Prices(*times, now);
    if (ext.sysInfo)
        for (const char* name : DrawRules::Pool)
            ext.sysInfo->showWuJiangs.Add(Text(name));
    // The souls held: on an owned general's summary, else as a record of souls only, which the summon window lists.
    auto rows = db.Query("SELECT general, count FROM player_souls WHERE account_id = ? AND zone = ? AND count > 0 "
                         "ORDER BY general",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& row : *rows)
    {
        const Text name(SqlText(row[0]));
        // The stored count is 64 bits wide; a larger one is capped to the reply's field instead of
        // wrapping.
        const auto count = static_cast<int32_t>(std::min<int64_t>(SqlInt(row[1]), INT32_MAX));
        // The general summaries must already be in ext by now. An owned general missing from them
        // would be listed as souls only.
        const auto owned = std::find_if(ext.wuJiangs.begin(), ext.wuJiangs.end(),
                                        [&](const Ref<WuJiangBase>& g) { return g && g->name == name; });
        if (owned != ext.wuJiangs.end())
        {
            (*owned)->soulCount = count;
            continue;
        }
        // isWuJiang is false to mark an entry that holds souls without an owned general, and
        // soulRescruit tells how many souls the summon takes.
        auto souls = MakeRef<WuJiangBase>();
        souls->name = name;
        souls->isWuJiang = false;
        souls->star = 1; // a summoned general joins at one star
        souls->soulCount = count;
        souls->soulRescruit = DrawRules::SoulsToSummon;
        ext.wuJiangs.Add(souls);
        if (ext.sysInfo && std::find(ext.sysInfo->showWuJiangs.begin(), ext.sysInfo->showWuJiangs.end(), name) ==
                               ext.sysInfo->showWuJiangs.end())
            ext.sysInfo->showWuJiangs.Add(name); // souls found elsewhere than the pool
    }
    return {};
}

// No row means no souls, so a caller gets 0 and not an error.
Result<int64_t> StoredSouls(Database& db, int64_t accountId, const std::string& zone, const std::string& general)
{
    auto rows = db.Query("SELECT count FROM player_souls WHERE account_id = ? AND zone = ? AND general = ?",
                         {accountId, zone, general});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt((*rows)[0][0]);
}

// A negative count spends souls. The total does not fall below 0: 5 held and -10 added leaves 0,
// with no failure reported. The new total is computed here and written as an absolute value, so it
// rests on the count just read.
Result<void> AddSouls(Database& db, int64_t accountId, const std::string& zone, const std::string& general,
                      int64_t count)
{
    auto held = StoredSouls(db, accountId, zone, general);
    if (!held)
        return held.error();
    return db.Execute("INSERT INTO player_souls VALUES (?, ?, ?, ?) ON CONFLICT (account_id, zone, general) DO "
                      "UPDATE SET count = excluded.count",
                      {accountId, zone, general, std::max<int64_t>(0, *held + count)});
}

void RegisterRecruitHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevLookForReq>(Requests::DoLookFor, [](ZevLookForReq& req, RequestContext& context) -> ReplyOf<ZevLookForRespExt>
                                       { return LookFor(req, context, context.now); });
    // Summoning has no countdown, so it is registered directly, without a wrapper to pass the
    // clock.
    table.RegisterTyped<ZevSummonReq>(Requests::SummonWuJiang, &Summon);
}
} // namespace zev::devserver
