/*
 * Answers the country war's task requests and records the moves and fights they are counted from.
 * Progress is not stored: vitality and task counts are worked out from the move, fight and claim
 * tables on each request, and only the claims say what has been paid. Answer wraps each handler:
 * it reads the request, loads the player, runs the handler, saves the player and attaches fresh
 * task hints. The claim handlers build a record, pay against it, then build it again, so the reply
 * shows the state after the claim.
 */
#include "devserver/nationwar/country_task_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/nation_war_map.h"
#include "protocol/requests/nation_war_task.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// The three chest states sent to the client. BoxClaimed doubles as the success status of a claim,
// so its value must stay 0 in both roles.
constexpr int32_t BoxClaimed = 0;
constexpr int32_t BoxClaimable = 1;
constexpr int32_t Unreached = 2;
constexpr int32_t ChestRefused = 4;
constexpr int32_t TaskRefused = 1;
// Used for a player without a war record. CountryOf and CountryVitality must agree on it, or such
// a player's wins would count for a country other than his own.
constexpr int32_t CountryTaskDefaultCountry = 1;
constexpr int64_t WinVitality = 50;
constexpr int32_t TaskGold = 10;
constexpr const char* TaskId = "countrytask_kill";

// A chest opens at `need` vitality. Its id is also the claim stored once it is paid, and the three
// chest lists share one claims table, so ids must be unique across them; renaming one makes a paid
// chest claimable again.
struct TaskChest
{
    const char* id;
    int32_t need;
    const char* item;
    int32_t count;
};
// At 50 vitality a win, these need 2, 4 and 6 wins by the country's players together.
constexpr TaskChest CountryChests[] = {{"country_1", 100, "money_silver", 1000},
                                       {"country_2", 200, "money_gold", 20},
                                       {"country_3", 300, "jiangling_wujiang_guanyu", 1}};
constexpr TaskChest OwnChests[] = {{"own_1", 50, "money_silver", 500}, {"own_2", 100, "money_gold", 10}};
// Measured against the power of the claimed daily tasks, not against wins. The three tasks give 20
// + 30 + 50 = 100, just enough for the last chest, so a change to either list must keep the total
// within reach.
constexpr TaskChest DailyChests[] = {
    {"daily_1", 20, "money_silver", 300}, {"daily_2", 50, "money_gold", 5}, {"daily_3", 100, "jiangling_wujiang_guanyu", 1}};

// Selects which of the player's counters a daily task is measured by.
enum class Count
{
    Moves,
    Fights,
    Wins,
};
// `need` is the count that completes the task; `power` is the vitality it adds to the daily chests
// once its reward is claimed, not when it is merely completed.
struct DailyTask
{
    const char* id;
    Count counts;
    int32_t need;
    int32_t power;
};
constexpr DailyTask DailyTasks[] = {{"cwdaily_move", Count::Moves, 1, 20},
                                    {"cwdaily_fight", Count::Fights, 1, 30},
                                    {"cwdaily_win", Count::Wins, 1, 50}};

using Ctx = RequestContext;

struct Counts
{
    int64_t moves = 0;
    int64_t fights = 0;
    int64_t wins = 0;
};

// Runs a query for a single number and reads the first column of the first row. No row counts as
// 0, which is what a player who has never moved gets from country_war_moves.
Result<int64_t> One(Database& db, std::string_view sql, const std::vector<SqlValue>& params)
{
    auto rows = db.Query(sql, params);
    if (!rows)
        return rows.error();
    return rows->empty() ? int64_t(0) : SqlInt((*rows)[0][0]);
}

// Moves are a stored counter, while fights and wins are counted from the fight rows. Any failing
// query fails the whole, so a caller never sees partly filled counts.
Result<Counts> CountsOf(Database& db, const PlayerScope& p)
{
    Counts c;
    auto moves =
        One(db, "SELECT moves FROM country_war_moves WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!moves)
        return moves.error();
    auto fights =
        One(db, "SELECT COUNT(*) FROM country_war_fights WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!fights)
        return fights.error();
    auto wins = One(db, "SELECT COUNT(*) FROM country_war_fights WHERE account_id = ? AND zone = ? AND is_win = 1",
                    {p.accountId, p.zone});
    if (!wins)
        return wins.error();
    c.moves = *moves;
    c.fights = *fights;
    c.wins = *wins;
    return c;
}

Result<int32_t> CountryOf(Database& db, const PlayerScope& p)
{
    auto rows =
        db.Query("SELECT country FROM country_war_players WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? CountryTaskDefaultCountry : static_cast<int32_t>(SqlInt((*rows)[0][0]));
}

// The country's vitality: its players' won fights; a player without a war record fights for the default country.
Result<int64_t> CountryVitality(Database& db, const PlayerScope& p, int32_t country)
{
    // The LEFT JOIN keeps fights whose player has no war record, and COALESCE puts them under the
    // default country; a plain join would drop them. Only fights of the caller's zone count. Wins
    // follow the country a player has in the table now. Three wins make 150, enough for the first
    // country chest and not for the second.
    auto wins = One(db,
                    "SELECT COUNT(*) FROM country_war_fights f LEFT JOIN country_war_players w "
                    "ON w.account_id = f.account_id AND w.zone = f.zone "
                    "WHERE f.zone = ? AND f.is_win = 1 AND COALESCE(w.country, ?) = ?",
                    {p.zone, int64_t(CountryTaskDefaultCountry), int64_t(country)});
    if (!wins)
        return wins.error();
    return *wins * WinVitality;
}

Result<bool> HasClaimed(Database& db, const PlayerScope& p, const std::string& claim)
{
    auto n = One(db, "SELECT COUNT(*) FROM country_task_claims WHERE account_id = ? AND zone = ? AND claim = ?",
                 {p.accountId, p.zone, claim});
    if (!n)
        return n.error();
    return *n > 0;
}

// Does not tell whether the claim was new, because a repeated one is ignored without an error.
// Callers must therefore have seen the claim as open before they pay for it.
Result<void> Claim(Database& db, const PlayerScope& p, const std::string& claim)
{
    return db.Execute("INSERT OR IGNORE INTO country_task_claims (account_id, zone, claim) VALUES (?, ?, ?)",
                      {p.accountId, p.zone, claim});
}

Ref<ZevRewardItem> Reward(const char* item, int32_t count)
{
    auto r = MakeRef<ZevRewardItem>();
    r->itemName = Text(item);
    r->count = count;
    return r;
}

// Money goes to the player's record, anything else into the stock (the changed stack is answered).
template <class Resp> Result<void> Pay(Database& db, PlayerScope& p, const char* item, int32_t count, Resp& reply)
{
    // Money is changed in memory only and stored by the save in Answer, while a stock item is
    // written at once. The reply type needs a packageItems list even if only money is paid.
    const std::string id = item;
    if (id == "money_silver")
        p.state.silver += count;
    else if (id == "money_gold")
        p.state.gold += count;
    else
    {
        auto held = FindStockItem(db, p, Text(id));
        if (!held)
            return held.error();
        Ref<ZevPackageItemInfo> stack = *held;
        // Without a stack the player gets a new one starting from the item's default count; only
        // its id is filled in.
        if (!stack)
        {
            stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = Text(id);
        }
        stack->count += count;
        if (auto put = PutStockCount(db, p, stack); !put)
            return put.error();
        reply.packageItems.Add(stack);
    }
    return {};
}

template <class Box, class V>
Result<List<Ref<Box>>> ChestsOf(Database& db, const PlayerScope& p, std::span<const TaskChest> chests, V value)
{
    auto list = List<Ref<Box>>::New();
    // Keeps the order of the given list. The status comes from the claims first and the vitality
    // second, so a paid chest stays claimed whatever the vitality is now.
    for (const TaskChest& c : chests)
    {
        auto box = MakeRef<Box>();
        box->boxId = Text(c.id);
        box->vitality = static_cast<decltype(box->vitality)>(c.need);
        box->items.Add(Reward(c.item, c.count));
        auto claimed = HasClaimed(db, p, c.id);
        if (!claimed)
            return claimed.error();
        // Reaching the need exactly is enough: with 100 vitality and nothing claimed, country_1 is
        // claimable, country_2 and country_3 are not.
        box->status = *claimed ? BoxClaimed : (value >= c.need ? BoxClaimable : Unreached);
        list.Add(box);
    }
    return list;
}

// Time left in the day of the request's clock. The double remainder keeps a negative clock in
// range: one hour before zero gives 23 hours into the day and 1 hour left. Exactly at midnight the
// result is a full day, so it is never 0.
int64_t MsToMidnight(int64_t now)
{
    return DayMs - ((now % DayMs) + DayMs) % DayMs;
}

// The country's shared progress, but with the caller's own chest states: the vitality is the same
// for each player of that country and zone, the claims are not.
Result<Ref<ZevCountryTaskVitalityBox>> CountryRecord(Database& db, const PlayerScope& p, int64_t now)
{
    auto country = CountryOf(db, p);
    if (!country)
        return country.error();
    auto vitality = CountryVitality(db, p, *country);
    if (!vitality)
        return vitality.error();
    auto record = MakeRef<ZevCountryTaskVitalityBox>();
    record->taskID = Text(TaskId);
    record->aimCountry = *country;
    record->leaveTime = MsToMidnight(now);
    record->countryVitality = *vitality;
    auto chests = ChestsOf<ZevTaskVitalityBox>(db, p, CountryChests, *vitality);
    if (!chests)
        return chests.error();
    record->countryTaskVitalityBoxes = *chests;
    return record;
}

// The same win rate as for the country, counted over the caller's wins alone: one win gives 50 and
// opens own_1, two give 100 and open own_2.
Result<Ref<ZevSingleTaskVitalityBox>> OwnRecord(Database& db, const PlayerScope& p)
{
    auto counts = CountsOf(db, p);
    if (!counts)
        return counts.error();
    auto record = MakeRef<ZevSingleTaskVitalityBox>();
    record->singleVitality = counts->wins * WinVitality;
    auto chests = ChestsOf<ZevTaskVitalityBox>(db, p, OwnChests, record->singleVitality);
    if (!chests)
        return chests.error();
    record->singleTaskVitalityBoxes = *chests;
    return record;
}

// The prefix keeps task claims apart from chest claims, which are stored under their bare ids in
// the same table: "task:cwdaily_move" beside "daily_1".
std::string TaskClaim(const DailyTask& t)
{
    return std::string("task:") + t.id;
}

Result<Ref<ZevInitCountryDailyTask>> DailyRecord(Database& db, const PlayerScope& p)
{
    auto counts = CountsOf(db, p);
    if (!counts)
        return counts.error();
    auto daily = MakeRef<ZevInitCountryDailyTask>();
    // Summed over the claimed tasks, so the daily vitality needs no column of its own. With move
    // and fight claimed it is 20 + 30 = 50, which opens daily_1 and daily_2.
    int32_t vitality = 0;
    for (const DailyTask& t : DailyTasks)
    {
        auto claimed = HasClaimed(db, p, TaskClaim(t));
        if (!claimed)
            return claimed.error();
        if (*claimed)
        {
            vitality += t.power;
            continue; // a paid task leaves the list
        }
        // An unclaimed task shows its progress but adds no vitality yet.
        const int64_t done = t.counts == Count::Moves    ? counts->moves
                             : t.counts == Count::Fights ? counts->fights
                                                         : counts->wins;
        auto task = MakeRef<ZevTaskContent>();
        task->taskId = Text(t.id);
        task->totalTime = t.need;
        // Capped at the need, so seven fights show as 1 of 1. The smaller value is taken in 64
        // bits before the cast, so a large count cannot overflow.
        task->curTime = static_cast<int32_t>(std::min<int64_t>(done, t.need));
        task->activityPower = t.power;
        // GetCWDailyTaskReward pays from this very list, so what is shown here is also what is
        // paid.
        auto silver = MakeRef<ZevTaskContent::ZevReward>();
        silver->id = Text("money_silver");
        silver->count = 100;
        auto gold = MakeRef<ZevTaskContent::ZevReward>();
        gold->id = Text("money_gold");
        gold->count = TaskGold;
        task->rewards.Add(silver);
        task->rewards.Add(gold);
        daily->tasks.Add(task);
    }
    daily->myBoxInfo = MakeRef<ZevInitTaskVitalityBox>();
    daily->myBoxInfo->curVitality = vitality;
    // Must come after the loop, since the chest states depend on the finished sum.
    auto chests = ChestsOf<ZevDailyTaskVitalityBox>(db, p, DailyChests, vitality);
    if (!chests)
        return chests.error();
    daily->myBoxInfo->dailyTaskVitalityBoxes = *chests;
    return daily;
}

// The envelope's task hints: a daily claim waiting, a country or own chest claimable.
Result<std::vector<uint8_t>> TaskHints(Database& db, const PlayerScope& p, int64_t now)
{
    auto daily = DailyRecord(db, p);
    if (!daily)
        return daily.error();
    auto country = CountryRecord(db, p, now);
    if (!country)
        return country.error();
    auto own = OwnRecord(db, p);
    if (!own)
        return own.error();
    // A hint is given only for something that can be claimed now. Finished tasks count as long as
    // they are unclaimed, because DailyRecord leaves claimed ones out.
    auto hints = MakeRef<CountryWarTask>();
    hints->isActiveUrl = true;
    for (const auto& t : (*daily)->tasks)
        hints->isDailyTaskHit = hints->isDailyTaskHit || t->curTime >= t->totalTime;
    for (const auto& b : (*daily)->myBoxInfo->dailyTaskVitalityBoxes)
        hints->isDailyTaskHit = hints->isDailyTaskHit || b->status == BoxClaimable;
    bool chest = false;
    for (const auto& b : (*country)->countryTaskVitalityBoxes)
        chest = chest || b->status == BoxClaimable;
    for (const auto& b : (*own)->singleTaskVitalityBoxes)
        chest = chest || b->status == BoxClaimable;
    // One value covers country and own chests together: 2 when at least one can be claimed, 0 when
    // none can.
    hints->countryTaskStatus = chest ? 2 : 0;
    // Only the hints are set in this envelope; its serialized bytes become the `side` of the real
    // reply.
    ZevObjPackage<ServerAccept> side;
    side.countryTask = hints;
    return Serialize(side);
}

// The shape of a handler here. It gets the loaded player and may change his money without saving;
// Answer does that afterwards.
template <class Resp>
using Act = std::function<Result<ReplyOf<Resp>>(ServerAccept&, PlayerScope&, Database&, int64_t now)>;

// The type_identity_t takes the handler out of template deduction, so the reply type comes from
// the request alone and a plain function pointer converts to the std::function.
template <class Resp>
void Answer(HandlerTable& table, const RequestDescriptor<ServerAccept, Resp>& request,
            std::type_identity_t<Act<Resp>> act)
{
    table.Register(request,
                   [name = std::string(request.name), act](RequestContext& context) -> ReplyOf<Resp>
                   {
                       ServerAccept req;
                       if (auto read = ParseInto(req, context.body); !read)
                           return BadRequestReply(context, read.error().message);
                       auto p = LoadStockPlayer(context);
                       if (!p)
                           return ServerFailure(name, p.error().message);
                       const int64_t now = context.now;
                       auto reply = act(req, *p, context.database, now);
                       if (!reply)
                           return ServerFailure(name, reply.error().message);
                       // An error reply goes out before the save, so the player's changes in
                       // memory are not stored and no hints are attached.
                       if (reply->IsError())
                           return *reply;
                       // Runs for each reply that is not an error, even from handlers that only
                       // read. Money paid by Pay reaches the database here.
                       if (auto saved = p->Save(context.database); !saved)
                           return ServerFailure(name, saved.error().message);
                       // Worked out after the handler, so a chest or task just claimed no longer
                       // raises a hint.
                       auto side = TaskHints(context.database, *p, now);
                       if (!side)
                           return ServerFailure(name, side.error().message);
                       reply->side = std::move(*side);
                       return *reply;
                   });
}

// Returns null for an id outside the given list, so a country chest cannot be claimed through the
// request for own chests.
const TaskChest* FindChest(std::span<const TaskChest> chests, const std::string& id)
{
    for (const TaskChest& c : chests)
        if (id == c.id)
            return &c;
    return nullptr;
}

// A chest claim: status 0 once when reached (its items paid), ChestRefused otherwise.
template <class Resp, class Box>
Result<int32_t> ClaimChest(Database& db, PlayerScope& p, const List<Ref<Box>>& boxes, std::span<const TaskChest> chests,
                           const std::string& id, Resp& reply)
{
    // `boxes` must be the current states of the same `chests`: the list gives the item to pay, the
    // states say whether it may be paid. An unknown id, an unreached chest and one already claimed
    // are all answered with ChestRefused.
    const TaskChest* chest = FindChest(chests, id);
    if (!chest)
        return ChestRefused;
    for (const auto& b : boxes)
        if (b->boxId.str() == id && b->status == BoxClaimable)
        {
            // The claim is written before the payment, so an error while claiming pays nothing.
            if (auto claimed = Claim(db, p, id); !claimed)
                return claimed.error();
            if (auto paid = Pay(db, p, chest->item, chest->count, reply); !paid)
                return paid.error();
            reply.items.Add(Reward(chest->item, chest->count));
            return BoxClaimed;
        }
    return ChestRefused;
}

// Hours and minutes of the clock's day, with seconds cut off: 3,900,000 ms are 65 minutes and give
// "01:05". The remainder keeps the hour between 0 and 23, so the five characters and the end mark
// fit the buffer.
std::string CountryTaskTimeOfDay(int64_t ms)
{
    const int64_t minutes = ((ms % DayMs) + DayMs) % DayMs / 60'000;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text;
}

// Sends the country's and the player's own progress together; nothing is claimed or paid.
Result<ReplyOf<ZevInitCountryTaskVitalityBox>> InitCountryTask(ServerAccept&, PlayerScope& p, Database& db, int64_t now)
{
    ZevInitCountryTaskVitalityBox reply;
    auto country = CountryRecord(db, p, now);
    if (!country)
        return country.error();
    auto own = OwnRecord(db, p);
    if (!own)
        return own.error();
    reply.status = (*country)->leaveTime > 0 ? 1 : 0;
    reply.countryTaskVitalityBox = *country;
    reply.singleTaskVitalityBox = *own;
    return ReplyOf(reply);
}

Result<ReplyOf<ZevCountryTaskRewardResp>> GetCountryTaskReward(ServerAccept& req, PlayerScope& p, Database& db, int64_t now)
{
    ZevCountryTaskRewardResp reply;
    auto country = CountryRecord(db, p, now);
    if (!country)
        return country.error();
    // The request's accStr carries the chest id. The states come from the record built just above,
    // so they match the database at this request.
    auto status = ClaimChest(db, p, (*country)->countryTaskVitalityBoxes, CountryChests, req.accStr.str(), reply);
    if (!status)
        return status.error();
    reply.status = *status;
    // Built again because the first record still shows the chest as claimable. It is sent after a
    // refusal too, which brings an outdated client up to date.
    auto after = CountryRecord(db, p, now);
    if (!after)
        return after.error();
    reply.countryTaskInfo = *after;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

// The same steps as for a country chest, but against the player's own wins and the own chest list.
Result<ReplyOf<ZevSingleTaskRewardResp>> GetCountryTaskPersonalReward(ServerAccept& req, PlayerScope& p, Database& db, int64_t)
{
    ZevSingleTaskRewardResp reply;
    auto own = OwnRecord(db, p);
    if (!own)
        return own.error();
    auto status = ClaimChest(db, p, (*own)->singleTaskVitalityBoxes, OwnChests, req.accStr.str(), reply);
    if (!status)
        return status.error();
    reply.status = *status;
    auto after = OwnRecord(db, p);
    if (!after)
        return after.error();
    reply.singleTaskInfo = *after;
    // Taken after ClaimChest, so the money it paid is already in the record.
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevInitCountryDailyTask>> InitCWDailyTask(ServerAccept&, PlayerScope& p, Database& db, int64_t)
{
    auto daily = DailyRecord(db, p);
    if (!daily)
        return daily.error();
    return ReplyOf(**daily);
}

Result<ReplyOf<CountryDailyTaskResp>> GetCWDailyTaskReward(ServerAccept& req, PlayerScope& p, Database& db, int64_t)
{
    CountryDailyTaskResp reply;
    reply.items = List<Ref<ZevRewardItem>>::New();
    // Refused until a match is found. An unknown id, an unfinished task and a claimed one, which
    // is no longer in the list, all end here with an empty item list.
    reply.status = TaskRefused;
    auto daily = DailyRecord(db, p);
    if (!daily)
        return daily.error();
    // The table entry is needed for the claim name, the listed task for progress and rewards. Task
    // ids are unique, so one request pays at most one task.
    for (const DailyTask& t : DailyTasks)
        for (const auto& task : (*daily)->tasks)
            if (task->taskId.str() == req.accStr.str() && req.accStr.str() == t.id && task->curTime >= task->totalTime)
            {
                if (auto claimed = Claim(db, p, TaskClaim(t)); !claimed)
                    return claimed.error();
                for (const auto& r : task->rewards)
                {
                    if (auto paid = Pay(db, p, r->id.str().c_str(), r->count, reply); !paid)
                        return paid.error();
                    reply.items.Add(Reward(r->id.str().c_str(), r->count));
                }
                reply.status = BoxClaimed;
            }
    // The paid task has left this list and its power now counts, so a daily chest may turn
    // claimable in the same reply.
    auto after = DailyRecord(db, p);
    if (!after)
        return after.error();
    reply.dailyTaskInfo = *after;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevCountryDailyTaskVitalityRewardResp>> GetCWDailyBoxReward(ServerAccept& req, PlayerScope& p, Database& db, int64_t)
{
    ZevCountryDailyTaskVitalityRewardResp reply;
    auto daily = DailyRecord(db, p);
    if (!daily)
        return daily.error();
    // The chest states rest on the power of the claimed tasks, so finishing a task is not enough;
    // its reward must be claimed first.
    auto status = ClaimChest(db, p, (*daily)->myBoxInfo->dailyTaskVitalityBoxes, DailyChests, req.accStr.str(), reply);
    if (!status)
        return status.error();
    reply.status = *status;
    auto after = DailyRecord(db, p);
    if (!after)
        return after.error();
    reply.boxInfo = (*after)->myBoxInfo;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarFightRecordResp>> AnswerCountryWarFightRecord(ServerAccept&, PlayerScope& p, Database& db, int64_t)
{
    CountryWarFightRecordResp reply;
    // The newest 20 fights, latest first; rowid decides between fights recorded in the same
    // millisecond.
    auto rows = db.Query("SELECT ms, is_win, enemy FROM country_war_fights WHERE account_id = ? AND "
                         "zone = ? ORDER BY ms DESC, rowid DESC LIMIT 20",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    for (const SqlRow& r : *rows)
    {
        auto record = MakeRef<CountryWarFightRecord>();
        // Set for each row alike; the table is read for time, result and enemy only.
        record->isAttack = true;
        record->time = SqlInt(r[0]);
        record->timeString = Text(CountryTaskTimeOfDay(record->time));
        record->isWin = SqlInt(r[1]) != 0;
        record->enemyNickName = Text(SqlText(r[2]));
        reply.fightRecords.Add(record);
    }
    return ReplyOf(reply);
}

// Opens all held boxes at once, one unit of the reward for each: three boxes give a count of
// three. Without a box the reply carries just the player's record.
Result<ReplyOf<CountryWarOpenFightBoxResp>> CountryWarOpenFightBox(ServerAccept&, PlayerScope& p, Database& db, int64_t)
{
    CountryWarOpenFightBoxResp reply;
    auto held = FindStockItem(db, p, Text(std::string(FightBoxId)));
    if (!held)
        return held.error();
    if (*held && (*held)->count > 0)
    {
        // Kept before the count is cleared, because it is the number of rewards to pay.
        const int32_t boxes = (*held)->count;
        (*held)->count = 0;
        if (auto put = PutStockCount(db, p, *held); !put)
            return put.error();
        // The emptied stack is sent with count 0 ahead of the gained one, so the client learns
        // that the boxes are used up.
        reply.packageItemInfos.Add(*held);
        // Pay writes changed stacks to a member called packageItems, while this reply calls its
        // list packageItemInfos. The local struct takes them in between, and the loop below copies
        // them over.
        struct Stacks
        {
            List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
        } gained;
        const std::string reward(FightBoxRewardId);
        if (auto paid = Pay(db, p, reward.c_str(), boxes, gained); !paid)
            return paid.error();
        for (const auto& s : gained.packageItems)
            reply.packageItemInfos.Add(s);
        reply.rewards.Add(Reward(reward.c_str(), boxes));
    }
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}
} // namespace

// The first move inserts the row with 1 and later ones add to it. The conflict clause needs
// account and zone to be a unique key of the table.
Result<void> RecordCountryWarMove(Database& db, const PlayerScope& p)
{
    return db.Execute("INSERT INTO country_war_moves (account_id, zone, moves) VALUES (?, ?, 1) "
                      "ON CONFLICT (account_id, zone) DO UPDATE SET moves = moves + 1",
                      {p.accountId, p.zone});
}

// Adds one row per fight. The same rows feed the daily counts, the player's own vitality, the
// country's vitality and the fight record, so a fight must be recorded exactly once.
Result<void> RecordCountryWarFight(Database& db, const PlayerScope& p, bool isWin, std::string_view enemy,
                                   int64_t nowMs)
{
    return db.Execute("INSERT INTO country_war_fights (account_id, zone, ms, is_win, enemy) VALUES (?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, nowMs, int64_t(isWin ? 1 : 0), std::string(enemy)});
}

// Each handler is bound through Answer, so a new one registered this way gets loading, saving and
// task hints without code of its own.
void RegisterCountryTaskHandlers(HandlerTable& table)
{
    Answer(table, Requests::InitCountryTask, &InitCountryTask);
    Answer(table, Requests::GetCountryTaskReward, &GetCountryTaskReward);
    Answer(table, Requests::GetCountryTaskPersonalReward, &GetCountryTaskPersonalReward);
    Answer(table, Requests::InitCWDailyTask, &InitCWDailyTask);
    Answer(table, Requests::GetCWDailyTaskReward, &GetCWDailyTaskReward);
    Answer(table, Requests::GetCWDailyBoxReward, &GetCWDailyBoxReward);
    Answer(table, Requests::CountryWarFightRecord, &AnswerCountryWarFightRecord);
    Answer(table, Requests::CountryWarOpenFightBox, &CountryWarOpenFightBox);
}
} // namespace zev::devserver
