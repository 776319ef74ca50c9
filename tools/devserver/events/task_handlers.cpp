/*
 * Answers the requests for sign-in, daily tasks and their chests, goal tasks and offers, and the
 * level, login and accumulated-login gifts. Fixed tables say what can be earned; the database says
 * what was taken, in player_signs, player_tasks and event claims. A handler typically loads the
 * player, checks the condition, records the reward as taken, pays the gold and then builds the
 * reply from the new state. The same state builders fill the main data, so the claim names and
 * keys they read must equal those the handlers write. EndGoalWeek and SignDaysBefore write such
 * records without paying anything.
 */
#include "devserver/events/task_handlers.h"

#include "devserver/events/event_claims.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/rewards.h"
#include "protocol/requests/signin.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
namespace
{
// Status numbers of the total sign reward and of the login and accumulated-login gifts; 0 stands
// for a condition not yet met.
constexpr int32_t TaskReached = 1;
constexpr int32_t TaskTaken = 2;

// Only describes a reward for the client. The gold itself reaches the player through Pay, so both
// must be given the same amount.
Ref<ZevRewardItem> TaskGold(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("gold");
    item->count = count;
    return item;
}

// Pays the player `gold` and stores him.
Result<void> Pay(RequestContext& context, PlayerScope& p, int32_t gold)
{
    // A negative amount takes gold away, as BuyGoalOffer does with a price. The balance is not
    // checked here, so the caller has to do it first.
    p.state.gold += gold;
    return p.Save(context);
}

// Sign-in.

constexpr int32_t SignMonth = 1; // the development server's month never turns
// Both the number of days SignState lists and the last day SignToday accepts.
constexpr int32_t MonthDays = 30;
// Signed days needed before the month's total reward can be taken.
constexpr int32_t TotalSignDays = 7;
constexpr int32_t TotalSignGold = 100;

// Day 1 pays 11 gold and day 30 pays 40. SignState shows this amount and SignToday pays it.
int32_t SignGold(int32_t day)
{
    return 10 + day;
}

// The count doubles as the number of the last signed day. That holds because SignToday adds only
// the next day and SignDaysBefore fills from day 1, so the rows have no gaps.
Result<int32_t> SignedDays(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows = db.Query("SELECT COUNT(*) FROM player_signs WHERE account_id = ? AND zone = ? AND month = ?",
                         {accountId, zone, int64_t{SignMonth}});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : static_cast<int32_t>(SqlInt(rows->front().at(0)));
}

// Holds the largest sample at 29 of 30 days, so that a player prepared that way still has day 30
// to sign.
static_assert(MostSampleSignedDays == MonthDays - 1);

// Builds the month's total reward as the client shows it. The claim key is the month number, which
// makes the reward payable once a month; GetTotalSignReward must take the claim under the same
// name and key.
Result<Ref<TotalSignReward>> TotalReward(Database& db, int64_t accountId, const std::string& zone, int32_t signedDays)
{
    auto taken = EventClaimed(db, accountId, zone, Requests::GetTotalSignReward.name, std::to_string(SignMonth));
    if (!taken)
        return taken.error();
    auto total = MakeRef<TotalSignReward>();
    total->currentDay = signedDays;
    total->needDay = TotalSignDays;
    // A taken reward stays taken whatever the count says. Without the claim, 6 signed days give 0
    // and 7 give TaskReached.
    total->status = *taken ? TaskTaken : (signedDays >= TotalSignDays ? TaskReached : 0);
    total->rewarItemList.Add(TaskGold(TotalSignGold));
    return total;
}

// The sign-in part of the main data: every day of the month with its gold and status, then the
// total reward.
Result<Ref<SignInitResp>> SignState(Database& db, int64_t accountId, const std::string& zone)
{
    auto signedDays = SignedDays(db, accountId, zone);
    if (!signedDays)
        return signedDays.error();
    auto state = MakeRef<SignInitResp>();
    state->month = SignMonth;
    state->monthSignTotal = *signedDays;
    for (int32_t day = 1; day <= MonthDays; ++day)
    {
        auto reward = MakeRef<SignReward>();
        reward->day = day;
        // With 4 days signed, days 1 to 4 are SIGNED, day 5 is CAN_SIGN and days 6 to 30 are
        // CANNOT_SIGN. With all 30 signed no day is left as CAN_SIGN.
        reward->signStatus = day <= *signedDays
                                 ? ESignStatus::SIGNED
                                 : (day == *signedDays + 1 ? ESignStatus::CAN_SIGN : ESignStatus::CANNOT_SIGN);
        reward->rewardItem = TaskGold(SignGold(day));
        state->signRewards.Add(reward);
    }
    auto total = TotalReward(db, accountId, zone, *signedDays);
    if (!total)
        return total.error();
    state->totalSignReward = *total;
    return state;
}

// Signs one day, pays its gold and answers with the new count, the player's record and the total
// reward.
ReplyOf<SignResp> SignToday(SignReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto signedDays = SignedDays(context.database, p->accountId, p->zone);
    if (!signedDays)
        return ServerFailure(context.name, signedDays.error().message);
    SignResp reply;
    // Only the month's next day can be signed; any other answers no success and changes nothing.
    if (request.day == *signedDays + 1 && request.day <= MonthDays)
    {
        // The row is written before the gold is paid, so a failed insert returns without paying.
        if (auto kept =
                context.database.Execute("INSERT INTO player_signs (account_id, zone, month, day) VALUES (?, ?, ?, ?)",
                                         {p->accountId, p->zone, int64_t{SignMonth}, int64_t{request.day}});
            !kept)
            return ServerFailure(context.name, kept.error().message);
        if (auto paid = Pay(context, *p, SignGold(request.day)); !paid)
            return ServerFailure(context.name, paid.error().message);
        reply.success = true;
        // Keeps the local count in step with the new row, because the status, the count and the
        // total reward below are all derived from it.
        ++*signedDays;
    }
    // A day signed by an earlier request is reported as SIGNED too. With 4 days signed, asking for
    // day 3 gives SIGNED and asking for day 6 gives CANNOT_SIGN.
    reply.signStatus = request.day <= *signedDays ? ESignStatus::SIGNED : ESignStatus::CANNOT_SIGN;
    reply.monthSignTotal = *signedDays;
    reply.playerInfo = PlayerRecordOf(*p);
    // Computed with the raised count, so signing the seventh day already shows the total reward as
    // TaskReached in the same reply.
    auto total = TotalReward(context.database, p->accountId, p->zone, *signedDays);
    if (!total)
        return ServerFailure(context.name, total.error().message);
    reply.totalSignReward = *total;
    return ReplyOf(reply);
}

// Pays the month's total reward once. With too few signed days, or with the reward already taken,
// it changes nothing and still answers the current state.
ReplyOf<GetTotalSignRewardResp> GetTotalSignReward(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto signedDays = SignedDays(context.database, p->accountId, p->zone);
    if (!signedDays)
        return ServerFailure(context.name, signedDays.error().message);
    GetTotalSignRewardResp reply;
    if (*signedDays >= TotalSignDays)
    {
        auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(SignMonth));
        if (!took)
            return ServerFailure(context.name, took.error().message);
        // Gold depends on this request having taken the claim, so a repeated request is answered
        // without a second payment.
        if (*took)
            if (auto paid = Pay(context, *p, TotalSignGold); !paid)
                return ServerFailure(context.name, paid.error().message);
        reply.success = *took;
    }
    // Read after the claim, so a reward just taken is reported as TaskTaken.
    auto total = TotalReward(context.database, p->accountId, p->zone, *signedDays);
    if (!total)
        return ServerFailure(context.name, total.error().message);
    reply.totalSignReward = *total;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Daily tasks and their chests.

struct DailyTask
{
    // Matched against the request's accStr and stored as task_id in player_tasks, so changing an
    // id makes the rows saved under the old one count for nothing.
    const char* id;
    int32_t type;
    // The progress at which the reward can be taken.
    int32_t total;
    int32_t progress; // what the server counts the player as having done today
    // Vitality the task adds towards the chests, counted once its reward is taken and not when it
    // is merely done.
    int32_t power;
    int32_t gold;
};
// The login and recruit tasks stand at 1 of 1 and can be taken at once; the battle task stands at
// 0 of 3, so ClickReward pays nothing for it. The powers add up to 70, which the last chest's
// vitality has to match.
constexpr std::array<DailyTask, 3> DailyTasks{{{"dailytask_login", 1, 1, 1, 20, 10},
                                               {"dailytask_recruit", 0, 1, 1, 20, 10},
                                               {"dailytask_battle", 2, 3, 0, 30, 20}}};

// A chest opens at a vitality threshold. Opening it spends no vitality, so one total can open
// several chests.
struct Chest
{
    // Serves as the claim key too, so it must be unique among the chests.
    const char* id;
    int32_t vitality;
    int32_t gold;
};
// Four chests, the last at the vitality of every daily task.
constexpr std::array<Chest, 4> Chests{{{"box_1", 20, 20}, {"box_2", 40, 40}, {"box_3", 60, 60}, {"box_4", 70, 80}}};

// Ids of the tasks whose reward this account has taken in this zone. Rows with taken at another
// value are left out; no rows give an empty list, not an error.
Result<std::vector<std::string>> TakenTasks(Database& db, int64_t accountId, const std::string& zone)
{
    auto rows =
        db.Query("SELECT task_id FROM player_tasks WHERE account_id = ? AND zone = ? AND taken = 1", {accountId, zone});
    if (!rows)
        return rows.error();
    std::vector<std::string> taken;
    for (const SqlRow& row : *rows)
        taken.push_back(SqlText(row.at(0)));
    return taken;
}

// Compares the characters, not the pointers, so the table's C strings can be looked up directly.
bool Contains(const std::vector<std::string>& ids, std::string_view id)
{
    for (const std::string& i : ids)
        if (i == id)
            return true;
    return false;
}

// Walks the table rather than the taken ids, so an id the table no longer has adds nothing and a
// repeated one counts once. Login and recruit taken give 20 + 20 = 40.
int32_t Vitality(const std::vector<std::string>& taken)
{
    int32_t vitality = 0;
    for (const DailyTask& task : DailyTasks)
        if (Contains(taken, task.id))
            vitality += task.power;
    return vitality;
}

// Builds all chests for a given vitality. The caller passes the vitality in, so ClickReward can
// include a task it has just recorded.
Result<List<Ref<ZevDailyTaskVitalityBox>>> ChestStates(Database& db, int64_t accountId, const std::string& zone,
                                                       int32_t vitality)
{
    auto boxes = List<Ref<ZevDailyTaskVitalityBox>>::New();
    for (const Chest& chest : Chests)
    {
        auto opened = EventClaimed(db, accountId, zone, Requests::GetVitalityBoxreWard.name, chest.id);
        if (!opened)
            return opened.error();
        auto box = MakeRef<ZevDailyTaskVitalityBox>();
        box->boxId = Text(chest.id);
        box->vitality = chest.vitality;
        // An opened chest stays RECEIVED whatever the vitality. At vitality 40 the unopened box_1
        // and box_2 are CAN_RECEIVE, while box_3 at 60 is not.
        box->status = *opened ? EDailyTaskBoxType::RECEIVED
                              : (vitality >= chest.vitality ? EDailyTaskBoxType::CAN_RECEIVE
                                                            : EDailyTaskBoxType::CAN_NOT_RECEIVE);
        box->items.Add(TaskGold(chest.gold));
        boxes.Add(box);
    }
    return boxes;
}

// The task list for the client, sent in the side package by both ClickReward and DailyTaskSide.
// Progress comes from the table, and only the taken flag differs between players.
List<Ref<ZevTaskContent>> TaskContents(const std::vector<std::string>& taken)
{
    auto tasks = List<Ref<ZevTaskContent>>::New();
    for (const DailyTask& task : DailyTasks)
    {
        auto content = MakeRef<ZevTaskContent>();
        content->taskId = Text(task.id);
        content->taskType = task.type;
        content->totalTime = task.total;
        content->curTime = task.progress;
        content->clickReward = Contains(taken, task.id);
        content->activityPower = task.power;
        tasks.Add(content);
    }
    return tasks;
}

// Pays a finished daily task once and answers the chests, whose status may change with the added
// vitality. An unknown id is refused before the player is loaded; an unfinished or already taken
// task gets the current state without success.
ReplyOf<DailyTaskResp> ClickReward(ServerAccept& request, RequestContext& context)
{
    const DailyTask* task = nullptr;
    for (const DailyTask& t : DailyTasks)
        if (request.accStr.str() == t.id)
            task = &t;
    if (!task)
        return BadRequestReply(context, "no such daily task");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto taken = TakenTasks(context.database, p->accountId, p->zone);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    DailyTaskResp reply;
    if (task->progress >= task->total && !Contains(*taken, task->id))
    {
        // Replacing lets a row that exists with taken unset become a taken one. It comes before
        // the payment, so gold is not paid when the row cannot be kept.
        if (auto kept =
                context.database.Execute("INSERT OR REPLACE INTO player_tasks (account_id, zone, task_id, progress, "
                                         "taken) VALUES (?, ?, ?, ?, 1)",
                                         {p->accountId, p->zone, std::string(task->id), int64_t{task->progress}});
            !kept)
            return ServerFailure(context.name, kept.error().message);
        if (auto paid = Pay(context, *p, task->gold); !paid)
            return ServerFailure(context.name, paid.error().message);
        // Brings the list read earlier up to date without a second query; the chests' vitality and
        // the task list below both depend on it.
        taken->push_back(task->id);
        reply.success = true;
        reply.activityPower = task->power;
    }
    auto chests = ChestStates(context.database, p->accountId, p->zone, Vitality(*taken));
    if (!chests)
        return ServerFailure(context.name, chests.error().message);
    reply.dailyTaskVitalityBoxes = *chests;
    reply.playerInfo = PlayerRecordOf(*p);
    auto answer = ReplyOf(reply);
    // The changed task list travels beside the reply in its own serialized package, since the
    // reply itself carries only the chests and the player.
    ZevObjPackage<ServerAccept> side;
    side.finishTask = true;
    side.taskContents = TaskContents(*taken);
    answer.side = Serialize(side);
    return answer;
}

// Opens one chest if the vitality of the taken tasks reaches its threshold and its claim is still
// free. In other cases it answers the chests as they stand.
ReplyOf<ZevDailyTaskVitalityRewardResp> OpenChest(ServerAccept& request, RequestContext& context)
{
    const Chest* chest = nullptr;
    for (const Chest& c : Chests)
        if (request.accStr.str() == c.id)
            chest = &c;
    if (!chest)
        return BadRequestReply(context, "no such chest");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto taken = TakenTasks(context.database, p->accountId, p->zone);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    ZevDailyTaskVitalityRewardResp reply;
    // The vitality is computed again from the stored tasks, not taken from the request. With only
    // the login task taken it is 20: box_1 passes and box_2 at 40 does not.
    if (Vitality(*taken) >= chest->vitality)
    {
        auto opened = TakeEventClaim(context.database, *p, context.name, chest->id);
        if (!opened)
            return ServerFailure(context.name, opened.error().message);
        if (*opened)
        {
            if (auto paid = Pay(context, *p, chest->gold); !paid)
                return ServerFailure(context.name, paid.error().message);
            // The items list what was really paid, so a chest opened before answers with none
            // added.
            reply.items.Add(TaskGold(chest->gold));
        }
        reply.success = *opened;
    }
    // Opening a chest leaves the vitality alone, so the tasks read above still serve; only the
    // claims have to be read again.
    auto chests = ChestStates(context.database, p->accountId, p->zone, Vitality(*taken));
    if (!chests)
        return ServerFailure(context.name, chests.error().message);
    reply.dailyTaskVitalityBoxes = *chests;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Goal tasks.

struct GoalTask
{
    int32_t day;
    // Both the id in the request and the key of the reward's claim.
    const char* id;
    // The level to reach for a task by level; for the others the count is shown as already met.
    int32_t need;
    bool byLevel; // the player's level is the progress; else the task counts as done
    int32_t gold;
};
// The size of this table is also the number of rewards that must be taken before the total reward
// is due.
constexpr std::array<GoalTask, 3> GoalTasks{
    {{1, "goal_login", 1, false, 20}, {1, "goal_level", 10, true, 30}, {2, "goal_level_20", 20, true, 50}}};
// Paid once, after the reward of every goal task has been taken.
constexpr int32_t GoalTotalGold = 200;

// Builds one goal task as the player stands. The RewardGoalTask handler also uses its status to
// decide on paying, so what is shown and what is payable cannot differ.
Result<Ref<ZevGoalTaskItem>> GoalItem(Database& db, const PlayerScope& p, const GoalTask& task)
{
    auto taken = EventClaimed(db, p, Requests::RewardGoalTask.name, task.id);
    if (!taken)
        return taken.error();
    auto item = MakeRef<ZevGoalTaskItem>();
    item->day = task.day;
    item->taskId = Text(task.id);
    item->taskType = Text(task.byLevel ? "level" : "login");
    item->needCount = task.need;
    // A login task reports its own need as its progress and so counts as done. A level task
    // reports the real level: at level 12, goal_level shows 12 of 10 and goal_level_20 shows 12 of
    // 20.
    item->currentCount = task.byLevel ? p.state.level : task.need;
    // The claim is looked at first, so a received task does not fall back to Completed.
    item->status =
        *taken ? ZevEGoalTaskStatus::Received
               : (item->currentCount >= task.need ? ZevEGoalTaskStatus::Completed : ZevEGoalTaskStatus::UnFinished);
    item->rewards.Add(TaskGold(task.gold));
    return item;
}

// The goal window's discounted offers: each may be bought up to maxTimes from its day on, for gold.
struct GoalOffer
{
    // First day of the goal week on which the offer can be bought.
    int32_t day;
    // Names the offer in requests and begins the key of its purchase claims.
    const char* taskId;
    const char* itemId;
    // Units added to the stock by one purchase.
    int32_t count;
    // Gold for one whole purchase, not for each unit.
    int32_t price;
    // Only passed on to the client; the price is charged as it stands, with no discount worked out
    // from this.
    int32_t discount;
    int32_t maxTimes;
};
// The first offer gives 5 units for 40 gold and can be bought twice, so 80 gold buys 10 units in
// all.
constexpr std::array<GoalOffer, 2> GoalOffers{
    {{1, "goal_sale_1", "item_tili_1", 5, 40, 8, 2}, {2, "goal_sale_2", "item_cailiao_1", 10, 80, 6, 1}}};
constexpr int32_t GoalCurrentDay = 1; // the development server's goal week stays on its first day
constexpr int32_t GoalLastDay = 7;    // unless the sample state has it at its end
// The name of a claim that no reward belongs to: its presence alone makes GoalState report the
// last day. EndGoalWeek sets it.
constexpr std::string_view GoalWeekEnded = "sampleGoalWeekEnded";
// Purchases are written and counted under this one name, so BuyGoalOffer and OffersBought cannot
// drift apart.
constexpr std::string_view OfferClaims = Requests::RewardGoalTaskLimitTimeBuy.name;

// Purchases count from 1: the second one of goal_sale_1 has the key "goal_sale_1/2".
std::string OfferKey(const GoalOffer& offer, int32_t purchase)
{
    return std::string(offer.taskId) + "/" + std::to_string(purchase);
}

// Each purchase is one claim, so a repeated request never buys past the limit.
Result<int32_t> OffersBought(Database& db, const PlayerScope& p, const GoalOffer& offer)
{
    // Counts upwards until the first purchase without a claim. This needs purchases to be claimed
    // in order, as BuyGoalOffer does by always taking the number after the last; a gap would hide
    // the later ones.
    int32_t bought = 0;
    while (bought < offer.maxTimes)
    {
        auto taken = EventClaimed(db, p, OfferClaims, OfferKey(offer, bought + 1));
        if (!taken)
            return taken.error();
        if (!*taken)
            break;
        ++bought;
    }
    return bought;
}

// Describes an offer with the player's purchases so far, both for the goal window and for
// BuyGoalOffer's check.
Result<Ref<ZevGoalTaskLimitBuyItem>> OfferItem(Database& db, const PlayerScope& p, const GoalOffer& offer)
{
    auto bought = OffersBought(db, p, offer);
    if (!bought)
        return bought.error();
    auto item = MakeRef<ZevGoalTaskLimitBuyItem>();
    item->day = offer.day;
    item->itemId = Text(offer.itemId);
    item->count = offer.count;
    item->price = offer.price;
    // Carries the number already bought, not the number left: after one purchase of goal_sale_1 it
    // is 1 with maxTimes 2. BuyGoalOffer relies on this meaning.
    item->canBuyTimes = *bought;
    item->discount = offer.discount;
    item->taskId = Text(offer.taskId);
    // 0 while purchases remain and 1 when the limit is reached. The day and the player's gold play
    // no part in it.
    item->status = *bought < offer.maxTimes ? 0 : 1;
    item->maxTimes = offer.maxTimes;
    return item;
}

// Gathers the whole goal window: day, tasks, total reward and offers. Any failed read gives up the
// whole state, so the client does not get half of it.
Result<Ref<ZevGoalTaskResp>> GoalState(Database& db, const PlayerScope& p)
{
    auto ended = EventClaimed(db, p, GoalWeekEnded, "");
    if (!ended)
        return ended.error();
    auto state = MakeRef<ZevGoalTaskResp>();
    state->currentDay = *ended ? GoalLastDay : GoalCurrentDay;
    state->totalDay = GoalLastDay;
    for (const GoalTask& task : GoalTasks)
    {
        auto item = GoalItem(db, p, task);
        if (!item)
            return item.error();
        // The total counts rewards already received, not tasks merely completed; the total
        // reward's handler compares it with the table's size.
        if ((*item)->status == ZevEGoalTaskStatus::Received)
            ++state->total;
        state->tasks.Add(*item);
    }
    // An empty key is enough, as there is a single total reward for a player.
    auto total = EventClaimed(db, p, Requests::RewardGoalTaskTotal.name, "");
    if (!total)
        return total.error();
    state->totalReceived = *total;
    state->totalRewards.Add(TaskGold(GoalTotalGold));
    for (const GoalOffer& offer : GoalOffers)
    {
        auto item = OfferItem(db, p, offer);
        if (!item)
            return item.error();
        state->onSaleItems.Add(*item);
    }
    return state;
}

// Level, login and accumulated-login gifts.

constexpr std::array<int32_t, 3> GiftLevels{10, 20, 30};
// Days with a login gift; requests outside 1 to 7 are refused.
constexpr int32_t LoginDays = 7;
constexpr int32_t LoggedDays = 1; // the development server counts one day of login

struct AccItem
{
    int32_t type;
    // Unique only within its type: id 1 appears in both types, which is why AccKey joins the two.
    int32_t id;
    // Login days needed before the gift can be taken.
    int32_t totalDays;
    int32_t gold;
};
// With one day of login counted, the two one-day gifts can be taken and the three-day gift cannot.
constexpr std::array<AccItem, 3> AccItems{{{0, 1, 1, 30}, {0, 2, 3, 60}, {1, 1, 1, 50}}};

// Lists the level gifts with what was taken. Whether the player has reached a level is not part of
// this state; the RewardLevelGift handler checks it.
Result<Ref<ZevLevelGiftResp>> LevelGifts(Database& db, int64_t accountId, const std::string& zone)
{
    auto gifts = MakeRef<ZevLevelGiftResp>();
    // Starts true, and one gift not yet taken makes it false for good.
    gifts->allReceived = true;
    for (const int32_t level : GiftLevels)
    {
        auto taken = EventClaimed(db, accountId, zone, Requests::RewardLevelGift.name, std::to_string(level));
        if (!taken)
            return taken.error();
        auto item = MakeRef<ZevLevelGiftItem>();
        item->level = level;
        item->received = *taken;
        // Two gold per level, so level 10 gives 20. The handler pays by the same formula and has
        // to change with it.
        item->rewardItems.Add(TaskGold(level * 2));
        gifts->allReceived = gifts->allReceived && *taken;
        gifts->items.Add(item);
    }
    return gifts;
}

// One day's login gift, shared by the full list and by the reply to a single request, so both show
// the same status.
Result<Ref<ZevLoginGiftItem>> LoginItem(Database& db, int64_t accountId, const std::string& zone, int32_t day)
{
    auto taken = EventClaimed(db, accountId, zone, Requests::RewardLoginGift.name, std::to_string(day));
    if (!taken)
        return taken.error();
    auto item = MakeRef<ZevLoginGiftItem>();
    item->day = day;
    // With one day counted, day 1 is TaskReached until taken, and days 2 to 7 are 0.
    item->status = *taken ? TaskTaken : (day <= LoggedDays ? TaskReached : 0);
    item->rewardItems.Add(TaskGold(day * 10));
    return item;
}

// Builds all seven days; allReceived holds only if every one of them is TaskTaken.
Result<Ref<ZevLoginGiftResp>> LoginGifts(Database& db, int64_t accountId, const std::string& zone)
{
    auto gifts = MakeRef<ZevLoginGiftResp>();
    gifts->allReceived = true;
    for (int32_t day = 1; day <= LoginDays; ++day)
    {
        auto item = LoginItem(db, accountId, zone, day);
        if (!item)
            return item.error();
        gifts->allReceived = gifts->allReceived && (*item)->status == TaskTaken;
        gifts->items.Add(*item);
    }
    return gifts;
}

// Gives "0/1" and "1/1" for the two gifts with id 1, so taking one leaves the other open.
std::string AccKey(int32_t type, int32_t id)
{
    return std::to_string(type) + "/" + std::to_string(id);
}

// Groups the gifts into one tab for each type, in the order Normal, then Vip. A tab is added even
// if no gift has its type.
Result<Ref<ZevLeiJiLoginGiftResp>> AccGifts(Database& db, int64_t accountId, const std::string& zone)
{
    auto gifts = MakeRef<ZevLeiJiLoginGiftResp>();
    for (const int32_t type : {ZevLeiJiLoginGiftRewardType::Normal, ZevLeiJiLoginGiftRewardType::Vip})
    {
        auto tab = MakeRef<ZevLeiJiLoginTab>();
        tab->tabType = type;
        for (const AccItem& acc : AccItems)
        {
            if (acc.type != type)
                continue;
            auto taken = EventClaimed(db, accountId, zone, Requests::GetAccLoginGift.name, AccKey(acc.type, acc.id));
            if (!taken)
                return taken.error();
            auto item = MakeRef<ZevLeiJiLoginGiftItem>();
            item->id = acc.id;
            item->curDays = LoggedDays;
            item->totalDays = acc.totalDays;
            // A taken gift comes first; otherwise the days decide, so the three-day gift stays at
            // 0 while LoggedDays is 1.
            item->status = *taken ? TaskTaken : (LoggedDays >= acc.totalDays ? TaskReached : 0);
            item->rewardItems.Add(TaskGold(acc.gold));
            tab->leiJiItems.Add(item);
        }
        gifts->tabs.Add(tab);
    }
    return gifts;
}

// Registers the goal window's state, its single rewards and its total reward. Purchases of its
// offers are registered separately, with BuyGoalOffer.
void RegisterGoalHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::InitGoalTask,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevGoalTaskResp>
                                      {
                                          auto p = PlayerScope::Load(context);
                                          if (!p)
                                              return ServerFailure(context.name, p.error().message);
                                          auto state = GoalState(context.database, *p);
                                          if (!state)
                                              return ServerFailure(context.name, state.error().message);
                                          return ReplyOf(**state);
                                      });
    table.RegisterTyped<ZevRewardGoalTaskReq>(Requests::RewardGoalTask,
                                              [](ZevRewardGoalTaskReq& request, RequestContext& context) -> ReplyOf<ZevRewardGoalTaskResp>
                                              {
                                                  const GoalTask* task = nullptr;
                                                  for (const GoalTask& t : GoalTasks)
                                                      if (request.taskId.str() == t.id)
                                                          task = &t;
                                                  if (!task)
                                                      return BadRequestReply(context, "no such goal task");
                                                  auto p = PlayerScope::Load(context);
                                                  if (!p)
                                                      return ServerFailure(context.name, p.error().message);
                                                  // Works out the status from stored claims and the
                                                  // player's level, so the request cannot declare a
                                                  // task done.
                                                  auto before = GoalItem(context.database, *p, *task);
                                                  if (!before)
                                                      return ServerFailure(context.name, before.error().message);
                                                  ZevRewardGoalTaskResp reply;
                                                  // Passes only for a task that is done and not yet
                                                  // received; in the other cases the reply just shows
                                                  // the present state.
                                                  if ((*before)->status == ZevEGoalTaskStatus::Completed)
                                                  {
                                                      // The claim comes before the payment, so a failed
                                                      // claim returns without any gold being added.
                                                      auto took =
                                                          TakeEventClaim(context.database, *p, context.name, task->id);
                                                      if (!took)
                                                          return ServerFailure(context.name, took.error().message);
                                                      if (auto paid = Pay(context, *p, task->gold); !paid)
                                                          return ServerFailure(context.name, paid.error().message);
                                                      reply.success = *took;
                                                  }
                                                  // Read anew after the claim, so that the item shows
                                                  // as Received and the total includes it.
                                                  auto state = GoalState(context.database, *p);
                                                  if (!state)
                                                      return ServerFailure(context.name, state.error().message);
                                                  for (const auto& item : (*state)->tasks)
                                                      if (item->taskId == request.taskId)
                                                          reply.item = item;
                                                  reply.total = (*state)->total;
                                                  reply.playerInfo = PlayerRecordOf(*p);
                                                  return ReplyOf(reply);
                                              });
    table.RegisterTyped<ServerAccept>(Requests::RewardGoalTaskTotal,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevRewardGoalTaskTotalResp>
                                      {
                                          auto p = PlayerScope::Load(context);
                                          if (!p)
                                              return ServerFailure(context.name, p.error().message);
                                          auto state = GoalState(context.database, *p);
                                          if (!state)
                                              return ServerFailure(context.name, state.error().message);
                                          ZevRewardGoalTaskTotalResp reply;
                                          // Demands that all three goal rewards were taken, not
                                          // merely earned: with two received and the third only
                                          // completed, the total stays closed.
                                          const bool allDone =
                                              (*state)->total == static_cast<int32_t>(GoalTasks.size());
                                          if (allDone && !(*state)->totalReceived)
                                          {
                                              auto took = TakeEventClaim(context.database, *p, context.name, "");
                                              if (!took)
                                                  return ServerFailure(context.name, took.error().message);
                                              if (auto paid = Pay(context, *p, GoalTotalGold); !paid)
                                                  return ServerFailure(context.name, paid.error().message);
                                              reply.success = *took;
                                              reply.rewardItem = TaskGold(GoalTotalGold);
                                          }
                                          // The state was read before the claim, so a reward taken
                                          // just now is known only from success and one taken
                                          // earlier only from the state.
                                          reply.totalReceived = reply.success || (*state)->totalReceived;
                                          reply.isCloseInterFace = reply.totalReceived;
                                          reply.playerInfo = PlayerRecordOf(*p);
                                          return ReplyOf(reply);
                                      });
}

// Buys one of an offer the player may still buy, for its price in gold, into his stock; a refusal answers the
// offer as it stands.
ReplyOf<ZevRewardGoalTaskLimitTimeBuy> BuyGoalOffer(ZevBuyOnSaleItemReq& request, RequestContext& context)
{
    const GoalOffer* offer = nullptr;
    for (const GoalOffer& o : GoalOffers)
        if (request.taskId.str() == o.taskId)
            offer = &o;
    if (!offer)
        return BadRequestReply(context, "no such goal offer");
    // Loads the player through the stock's own loader, as the purchase goes into his stock as well
    // as his gold.
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    auto before = OfferItem(context.database, *p, *offer);
    if (!before)
        return ServerFailure(context.name, before.error());
    ZevRewardGoalTaskLimitTimeBuy reply;
    // All three must hold: the offer's day has come, a purchase is left, and the gold covers the
    // price. With 39 gold the offer at 40 is refused before anything is written.
    const bool buyable =
        offer->day <= GoalCurrentDay && (*before)->canBuyTimes < offer->maxTimes && p->state.gold >= offer->price;
    if (buyable)
    {
        // Takes the number after the last purchase, so two requests that saw the same count
        // compete for the same key and do not buy twice.
        auto took = TakeEventClaim(context.database, *p, OfferClaims, OfferKey(*offer, (*before)->canBuyTimes + 1));
        if (!took)
            return ServerFailure(context.name, took.error());
        if (*took)
        {
            auto held = FindStockItem(context.database, *p, Text(offer->itemId));
            if (!held)
                return ServerFailure(context.name, held.error());
            // An item already held keeps its record and only gains in count; otherwise a new
            // record is started.
            auto stack = *held ? *held : MakeRef<ZevPackageItemInfo>();
            stack->itemId = Text(offer->itemId);
            // A negative count is treated as none: 3 held becomes 8 with an offer of 5, and -1
            // becomes 5, not 4.
            stack->count = std::max(stack->count, 0) + offer->count;
            if (auto put = PutStockCount(context.database, *p, stack); !put)
                return ServerFailure(context.name, put.error());
            // The price goes through Pay as a negative amount, which also stores the player.
            if (auto paid = Pay(context, *p, -offer->price); !paid)
                return ServerFailure(context.name, paid.error());
            reply.items.Add(stack);
            reply.success = true;
        }
    }
    // Read again so that the reply shows the purchase just made, and on a refusal the unchanged
    // offer.
    auto after = OfferItem(context.database, *p, *offer);
    if (!after)
        return ServerFailure(context.name, after.error());
    reply.item = *after;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Registers the three kinds of gift. Each handler checks the request against its table or range,
// then the condition, and pays only when the claim is taken.
void RegisterGiftHandlers(HandlerTable& table)
{
    table.RegisterTyped<ZevRewardLevelGiftReq>(
        Requests::RewardLevelGift,
        [](ZevRewardLevelGiftReq& request, RequestContext& context) -> ReplyOf<ZevRewardLevelGiftResp>
        {
            // Only the listed levels have a gift. Without this check a request for level 11 could
            // claim a key of its own and be paid for it.
            if (std::find(GiftLevels.begin(), GiftLevels.end(), request.Level) == GiftLevels.end())
                return BadRequestReply(context, "no gift at that level");
            auto p = PlayerScope::Load(context);
            if (!p)
                return ServerFailure(context.name, p.error().message);
            ZevRewardLevelGiftResp reply;
            // The level comes from the stored player; a gift whose level is not reached yet is
            // answered without success, not as a bad request.
            if (p->state.level >= request.Level)
            {
                auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(request.Level));
                if (!took)
                    return ServerFailure(context.name, took.error().message);
                if (*took)
                    if (auto paid = Pay(context, *p, request.Level * 2); !paid)
                        return ServerFailure(context.name, paid.error().message);
                reply.success = *took;
            }
            // Built after the claim, so both the item and allReceived include the gift just taken.
            auto gifts = LevelGifts(context.database, p->accountId, p->zone);
            if (!gifts)
                return ServerFailure(context.name, gifts.error().message);
            for (const auto& item : (*gifts)->items)
                if (item->level == request.Level)
                    reply.item = item;
            reply.allReceived = (*gifts)->allReceived;
            reply.playerInfo = PlayerRecordOf(*p);
            return ReplyOf(reply);
        });
    table.RegisterTyped<ZevRewardLoginGiftReq>(
        Requests::RewardLoginGift,
        [](ZevRewardLoginGiftReq& request, RequestContext& context) -> ReplyOf<ZevRewardLoginGiftResp>
        {
            // Bounds the day before it becomes a claim key and a factor of the gold paid.
            if (request.day < 1 || request.day > LoginDays)
                return BadRequestReply(context, "no gift on that day");
            auto p = PlayerScope::Load(context);
            if (!p)
                return ServerFailure(context.name, p.error().message);
            ZevRewardLoginGiftResp reply;
            if (request.day <= LoggedDays)
            {
                auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(request.day));
                if (!took)
                    return ServerFailure(context.name, took.error().message);
                // Must stay equal to the day * 10 that LoginItem shows: day 1 pays 10 gold.
                if (*took)
                    if (auto paid = Pay(context, *p, request.day * 10); !paid)
                        return ServerFailure(context.name, paid.error().message);
                reply.success = *took;
            }
            // Both reads follow the claim: one gives the requested day, the other is needed only
            // for allReceived.
            auto item = LoginItem(context.database, p->accountId, p->zone, request.day);
            auto gifts = LoginGifts(context.database, p->accountId, p->zone);
            if (!item || !gifts)
                return ServerFailure(context.name, "the login gifts cannot be read");
            reply.item = *item;
            reply.allReceived = (*gifts)->allReceived;
            reply.playerInfo = PlayerRecordOf(*p);
            return ReplyOf(reply);
        });
    table.RegisterTyped<ZevLeiJiLoginGiftReq>(Requests::GetAccLoginGift,
                                              [](ZevLeiJiLoginGiftReq& request, RequestContext& context) -> ReplyOf<LeiJiLoginGiftRewardResp>
                                              {
                                                  const AccItem* acc = nullptr;
                                                  // Type and id must both match, since ids repeat
                                                  // between the types.
                                                  for (const AccItem& a : AccItems)
                                                      if (a.type == request.type && a.id == request.id)
                                                          acc = &a;
                                                  if (!acc)
                                                      return BadRequestReply(context, "no such accumulated-login gift");
                                                  auto p = PlayerScope::Load(context);
                                                  if (!p)
                                                      return ServerFailure(context.name, p.error().message);
                                                  LeiJiLoginGiftRewardResp reply;
                                                  // These gifts pay nothing but gold, so the lists of
                                                  // other rewards are sent empty.
                                                  reply.infos = List<Ref<WuJiangBase>>::New();
                                                  reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
                                                  // A gift that needs more days than counted takes no
                                                  // claim, so it stays available for when the days are
                                                  // reached.
                                                  if (LoggedDays >= acc->totalDays)
                                                  {
                                                      auto took = TakeEventClaim(context.database, *p, context.name,
                                                                                 AccKey(acc->type, acc->id));
                                                      if (!took)
                                                          return ServerFailure(context.name, took.error().message);
                                                      if (*took)
                                                          if (auto paid = Pay(context, *p, acc->gold); !paid)
                                                              return ServerFailure(context.name, paid.error().message);
                                                      reply.success = *took;
                                                  }
                                                  reply.playerInfo = PlayerRecordOf(*p);
                                                  return ReplyOf(reply);
                                              });
}
} // namespace

// Binds the requests to the handlers above. The request names given here are the ones the state
// builders look claims up under, so a handler bound to another request would write claims they do
// not find.
void RegisterTaskHandlers(HandlerTable& table)
{
    table.RegisterTyped<SignReq>(Requests::SignToday, &SignToday);
    table.RegisterTyped<ServerAccept>(Requests::GetTotalSignReward, &GetTotalSignReward);
    table.RegisterTyped<ServerAccept>(Requests::ClickReward, &ClickReward);
    table.RegisterTyped<ServerAccept>(Requests::GetVitalityBoxreWard, &OpenChest);
    RegisterGoalHandlers(table);
    table.RegisterTyped<ZevBuyOnSaleItemReq>(Requests::RewardGoalTaskLimitTimeBuy, &BuyGoalOffer);
    RegisterGiftHandlers(table);
}

// Prepares a sample player at the end of the goal week: the week is marked as ended and every goal
// reward as taken, which leaves only the total reward to collect. The total's own claim is not
// touched.
Result<std::string> EndGoalWeek(Database& database, int64_t accountId, const std::string& zone)
{
    // The player state is a blank one that only accompanies the account and zone. It must not be
    // saved from here, or it would replace the real player.
    const PlayerScope p{accountId, zone, PlayerState{}};
    // Only an error stops the run. Whether the claim was new is ignored, so preparing the same
    // player again also succeeds.
    if (auto ended = TakeEventClaim(database, p, GoalWeekEnded, ""); !ended)
        return ended.error();
    // Taken on the week's earlier days: nothing is paid now.
    for (const GoalTask& task : GoalTasks)
        if (auto taken = TakeEventClaim(database, p, Requests::RewardGoalTask.name, task.id); !taken)
            return taken.error();
    return std::string("the goal week at its seventh day, every goal's reward taken: the total reward is due");
}

// Marks days 1 to `days` as signed without paying their gold. Starting from day 1 keeps the rows
// free of gaps, which SignedDays depends on; a value of 0 or less adds nothing.
Result<std::string> SignDaysBefore(Database& database, int64_t accountId, const std::string& zone, int32_t days)
{
    for (int32_t day = 1; day <= days; ++day)
        if (auto kept = database.Execute("INSERT OR IGNORE INTO player_signs (account_id, zone, month, day) VALUES (?, "
                                         "?, ?, ?)",
                                         {accountId, zone, int64_t{SignMonth}, int64_t{day}});
            !kept)
            return kept.error();
    // Counted from the table, as more days may be signed than were asked for: with 5 signed and 3
    // requested the answer is 5.
    auto signedDays = SignedDays(database, accountId, zone);
    if (!signedDays)
        return signedDays.error();
    return std::to_string(*signedDays) + " days of the month signed";
}

// Adds the sign-in, chest and gift states to the main data, together with the flag for the goal
// window. The goal tasks themselves are not included; the client gets them through InitGoalTask.
Result<void> AddTaskMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                             ZevMainPBRespExt& ext)
{
    auto sign = SignState(database, accountId, zone);
    if (!sign)
        return sign.error();
    auto taken = TakenTasks(database, accountId, zone);
    if (!taken)
        return taken.error();
    auto chests = ChestStates(database, accountId, zone, Vitality(*taken));
    if (!chests)
        return chests.error();
    auto level = LevelGifts(database, accountId, zone);
    if (!level)
        return level.error();
    auto login = LoginGifts(database, accountId, zone);
    if (!login)
        return login.error();
    auto acc = AccGifts(database, accountId, zone);
    if (!acc)
        return acc.error();
    // The claim alone decides whether the goal window is shown, so the whole goal state need not
    // be built here.
    auto goalTotal = EventClaimed(database, accountId, zone, Requests::RewardGoalTaskTotal.name, "");
    if (!goalTotal)
        return goalTotal.error();
    // The record is filled only after every read has succeeded, so an error leaves it as it was.
    ext.signInitResp = *sign;
    ext.boxInfo = MakeRef<ZevInitTaskVitalityBox>();
    ext.boxInfo->curVitality = Vitality(*taken);
    ext.boxInfo->dailyTaskVitalityBoxes = *chests;
    ext.levelGiftResp = *level;
    ext.loginGiftResp = *login;
    ext.leiJiLoginGiftResp = *acc;
    // The goal window disappears once its total reward is taken, not when the last single reward
    // is.
    ext.showGoalTask = !*goalTotal;
    return {};
}

// Builds the same side package that ClickReward attaches to its reply, for use without a task
// being claimed.
Result<ZevObjPackage<ServerAccept>> DailyTaskSide(Database& database, int64_t accountId, const std::string& zone)
{
    auto taken = TakenTasks(database, accountId, zone);
    if (!taken)
        return taken.error();
    ZevObjPackage<ServerAccept> side;
    side.finishTask = true;
    side.taskContents = TaskContents(*taken);
    return side;
}
} // namespace zev::devserver
