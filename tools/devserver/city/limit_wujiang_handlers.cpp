/*
 * Answers the event's three requests from two stored parts: the player's own state and one event
 * row per account and zone. Each handler loads both through LoadCaller, and the draw and box
 * handlers check every refusal before changing anything, then save the player and after him the
 * event. Replies describe the event through StateOf, which works only from the record and the time
 * it is given, so it must run after the changes it should show. The time is the request's own,
 * passed down from registration, so one request sees a single moment throughout.
 */
#include "devserver/city/limit_wujiang_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/recruit.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace zev::devserver
{
namespace
{

/// The player's event record; one not seen yet has no points and a free draw at once.
struct Event
{
    int64_t points = 0;
    int64_t draws = 0;
    int64_t freeAt = 0;
    int64_t claimed = 0; // a bit per box

    // The box index is its position in LimitRules::Boxes, so reordering that list would change the
    // meaning of bits already stored.
    [[nodiscard]] bool Claimed(size_t box) const { return (claimed >> box) & 1; }
};

Result<Event> LoadEvent(Database& db, const PlayerScope& p, int64_t now)
{
    auto rows = db.Query("SELECT points, draws, free_at, claimed FROM limit_wujiang WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    Event e;
    // Holds only when no row exists. With the free time equal to now, the one-draw is free and its
    // countdown is 0. Nothing is written until a draw or a box saves the event.
    e.freeAt = now;
    if (!rows->empty())
    {
        const SqlRow& row = (*rows)[0];
        // Filled by position, so the SELECT's columns and the fields of Event must stay in the
        // same order.
        e = {SqlInt(row[0]), SqlInt(row[1]), SqlInt(row[2]), SqlInt(row[3])};
    }
    return e;
}

Result<void> SaveEvent(Database& db, const PlayerScope& p, const Event& e)
{
    // The statement names no columns, so the values must follow the table's own column order. An
    // existing row is replaced whole, which is why the entire record is passed and not just what
    // changed.
    return db.Execute("INSERT OR REPLACE INTO limit_wujiang VALUES (?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, e.points, e.draws, e.freeAt, e.claimed});
}

// The event runs over the current week, Monday to Sunday, UTC.
std::string DayText(int64_t ms)
{
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    char text[40]; // room for any int fields, though a date's are short
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

Ref<ZevLimitWuJiangResp> StateOf(const Event& e, const PlayerScope& p, int64_t now)
{
    auto s = MakeRef<ZevLimitWuJiangResp>();
    const int64_t day = now / DayMs;
    // (day + 3) % 7 is the number of days since Monday. For Wednesday 2026-01-07, day 20460, it
    // gives 20463 % 7 = 2, so Monday is day 20458.
    const int64_t monday = day - (day + 3) % 7; // day 0 (1970-01-01) was a Thursday
    s->startTimeString = Text(DayText(monday * DayMs));
    s->endTimeString = Text(DayText((monday + 6) * DayMs));
    // Counts to the following Monday at 00:00, so the Sunday named as the end date is included in
    // full. The result is above 0 and at most seven days.
    s->leaveTime = (monday + 7) * DayMs - now;
    s->isFree = e.freeAt <= now;
    s->nextFreeTime = std::max<int64_t>(0, e.freeAt - now);
    s->money = LimitRules::OneGold;
    s->tenMoney = LimitRules::TenGold;
    s->limitWuJiangCount = static_cast<int32_t>(e.points);
    s->limitWuJiang = Text(LimitRules::Featured);
    for (size_t i = 0; i < std::size(LimitRules::Boxes); ++i)
    {
        auto box = MakeRef<ZevBoxRewardItem>();
        box->needCount = LimitRules::Boxes[i];
        box->count = static_cast<int32_t>(e.points);
        // 2 is opened, 1 reached and waiting, 0 not reached. Claimed is tested first, since an
        // opened box is also a reached one. With 100 points and nothing opened, the first box
        // shows 1 and the other five show 0.
        box->status = e.Claimed(i) ? 2 : e.points >= LimitRules::Boxes[i] ? 1 : 0;
        auto silver = MakeRef<ZevRewardItem>();
        silver->itemName = Text("silver");
        silver->count = LimitRules::Boxes[i] * LimitRules::SilverPerBoxPoint;
        box->rewardItems.Add(silver);
        s->rewards.Add(box);
    }
    s->singleRankResp = MakeRef<ZevSingleRankResp>();
    // A player without points stays off the ranking, and his own rank is left at its default.
    if (e.points > 0)
    {
        auto me = MakeRef<ZevRankPlayerInfo>();
        me->playerBaseInfo->playerName = Text(p.state.nickName);
        me->playerBaseInfo->level = p.state.level;
        me->rank = 1;
        me->val = e.points;
        s->singleRankResp->players.Add(me);
        s->myRank = 1;
    }
    return s;
}

/// The caller with his stock and his place in the event.
struct Caller
{
    PlayerScope player;
    Event event;
};

Result<Caller> LoadCaller(RequestContext& context, int64_t now)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return p.error();
    auto e = LoadEvent(context.database, *p, now);
    if (!e)
        return e.error();
    return Caller{std::move(*p), std::move(*e)};
}

ReplyOf<ZevLimitWuJiangResp> Init(RequestContext& context, int64_t now)
{
    auto caller = LoadCaller(context, now);
    if (!caller)
        return ServerFailure(context.name, caller.error());
    return ReplyOf(*StateOf(caller->event, caller->player, now));
}

// Leaves the calling handler with a server failure when a store step fails. It needs a variable
// named context in scope, and it expands to an if without an else, so inside an unbraced if it
// would capture a following else.
#define LIMIT_TRY(expr)                                                                                                \
    if (auto done_ = (expr); !done_)                                                                                   \
    return ServerFailure(context.name, done_.error())

ReplyOf<ZevStartLimitWuJiangResp> Start(ZevStartLimitWuJiangReq& req, RequestContext& context, int64_t now)
{
    auto caller = LoadCaller(context, now);
    if (!caller)
        return ServerFailure(context.name, caller.error());
    Database& db = context.database;
    PlayerScope* const p = &caller->player;
    Event* const e = &caller->event;
    // May hold nothing when the player has no such item, so the pointer is tested before its count
    // is read.
    auto held = FindStockItem(db, *p, Text(LimitRules::Token));
    if (!held)
        return ServerFailure(context.name, held.error());
    ZevStartLimitWuJiangResp reply;
    const int32_t count = req.isOne ? 1 : 10;
    // Only the one-draw can be free. A ten-draw leaves the free draw untouched, even when it is
    // due.
    const bool free = req.isOne && e->freeAt <= now;
    // One token covers all ten draws and goes before gold. A one-draw never spends it.
    const bool byToken = !req.isOne && *held && (*held)->count >= 1;
    const int32_t gold = free || byToken ? 0 : req.isOne ? LimitRules::OneGold : LimitRules::TenGold;
    // The last refusal, placed before the first change, so a player short of gold keeps his token,
    // free draw and counters as they were.
    if (p->state.gold < gold)
        return ReplyOf(reply);

    p->state.gold -= gold;
    // The next free draw is counted from this one, not from when it fell due, so waiting longer
    // doesn't save up several.
    if (free)
        e->freeAt = now + LimitRules::FreeEveryMs;
    if (byToken)
    {
        --(*held)->count;
        LIMIT_TRY(PutStockCount(db, *p, *held));
        reply.packageItems.Add(*held);
    }
    for (int32_t i = 0; i < count; ++i)
    {
        auto reward = MakeRef<ZevRewardItem>();
        // The counter goes up before the test, so a new player's tenth draw is the featured one.
        // After three single draws, a ten-draw covers draws 4 to 13 and its seventh reward is
        // featured. Ten draws in a row always hold exactly one.
        if (++e->draws % LimitRules::FeaturedEvery != 0)
        {
            reward->itemName = Text("silver");
            reward->count = LimitRules::SilverPerDraw;
            p->state.silver += LimitRules::SilverPerDraw;
        }
        else if (p->Find(LimitRules::Featured))
        {
            reward->itemName = Text(std::string("soul_") + LimitRules::Featured);
            reward->count = LimitRules::SoulsWhenOwned;
            // Souls are written by their own call here, while silver and a new general wait in the
            // player's state for Save below.
            LIMIT_TRY(AddSouls(db, p->accountId, p->zone, LimitRules::Featured, LimitRules::SoulsWhenOwned));
        }
        else
        {
            GeneralRecord g;
            g.name = LimitRules::Featured;
            g.fight = DrawRules::DrawFight;
            p->state.generals.push_back(g);
            reward->itemName = Text(LimitRules::Featured);
            reward->count = 1;
        }
        reply.rewardItems.Add(reward);
    }
    // A ten-draw adds 10 * 10 = 100 points, just enough for the first box.
    e->points += int64_t{count} * LimitRules::PointsPerDraw;
    LIMIT_TRY(p->Save(context));
    LIMIT_TRY(SaveEvent(db, *p, *e));
    // Sent whenever the player owns the general, also after a draw that brought only silver.
    if (const GeneralRecord* g = p->Find(LimitRules::Featured))
        reply.infos.Add(SummaryOf(*g));
    reply.success = true;
    reply.resp = StateOf(*e, *p, now);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevRewardLimitWuJiangResp> Reward(ZevRewardLimitWuJiangReq& req, RequestContext& context, int64_t now)
{
    auto caller = LoadCaller(context, now);
    if (!caller)
        return ServerFailure(context.name, caller.error());
    PlayerScope* const p = &caller->player;
    Event* const e = &caller->event;
    ZevRewardLimitWuJiangResp reply;
    // The request names a box by its exact threshold, not its index: 300 finds box 1, while 150
    // finds none and is refused.
    const auto* at = std::find(std::begin(LimitRules::Boxes), std::end(LimitRules::Boxes), req.limitWuJiangCount);
    if (at == std::end(LimitRules::Boxes))
        return ReplyOf(reply);
    const size_t box = static_cast<size_t>(at - std::begin(LimitRules::Boxes));
    if (e->Claimed(box) || e->points < *at)
        return ReplyOf(reply);
    // The one is widened to 64 bits to match the stored mask. Setting the bit is what makes a
    // second claim fail.
    e->claimed |= int64_t{1} << box;
    p->state.silver += int64_t{*at} * LimitRules::SilverPerBoxPoint;
    LIMIT_TRY(p->Save(context));
    LIMIT_TRY(SaveEvent(context.database, *p, *e));
    reply.success = true;
    // The entry is taken from a state rebuilt after the claim, so it already shows status 2.
    reply.item = StateOf(*e, *p, now)->rewards[box];
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}
} // namespace

Result<void> AddLimitWuJiangMainData(Database&, int64_t, const std::string&, const PlayerState&, ZevMainPBRespExt& ext)
{
    List<bool>& week = ext.weekActivities;
    // Pads only a short list, so entries already put there by others keep their values and the
    // index below exists.
    while (week.Count() < 2)
        week.Add(false);
    week->at(1) = true;
    return {};
}

void RegisterLimitWuJiangHandlers(HandlerTable& table)
{
    // This request is registered without a typed body because its handler reads nothing but the
    // context. The other two have theirs decoded first.
    table.Register(Requests::InitLimitWuJiang, [](RequestContext& context) -> ReplyOf<ZevLimitWuJiangResp> { return Init(context, context.now); });
    table.RegisterTyped<ZevStartLimitWuJiangReq>(Requests::StartLimitWuJiang,
                                                 [](ZevStartLimitWuJiangReq& req, RequestContext& context) -> ReplyOf<ZevStartLimitWuJiangResp>
                                                 { return Start(req, context, context.now); });
    table.RegisterTyped<ZevRewardLimitWuJiangReq>(Requests::RewardLimitWuJiang,
                                                  [](ZevRewardLimitWuJiangReq& req, RequestContext& context) -> ReplyOf<ZevRewardLimitWuJiangResp>
                                                  { return Reward(req, context, context.now); });
}
} // namespace zev::devserver
