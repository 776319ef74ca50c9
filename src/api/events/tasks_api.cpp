/*
 * Sends the sign-in, task and gift reward requests and answers the list queries from the caches. A
 * request function builds its message and gives claims::Send a handler that owns the caller's
 * callback; the handler writes the reply into the caches behind FacadeState and FacadeFields, and
 * calls the callback as its last step. The query functions send nothing and run their callback
 * before they return, with whatever the cache holds at that moment. The list functions order
 * entries for display, and the goal tasks, login gifts and first carnival tab share one reward
 * order. The caches are the only state kept between calls.
 */
#include "api/events/tasks_api.h"

#include "api/city/hint_checks.h"
#include "api/city/inventory_api.h"
#include "api/claim_requests.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/reward_order.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/rewards.h"
#include "protocol/requests/signin.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using claims::Done;
using claims::FoldRewards;
using claims::Pass;

// Written into a cached accumulated-login item once its reward has been granted, so the cache
// shows it as taken without a new fetch.
constexpr int32_t Taken = 2;

// Wraps a single id for the requests whose whole argument is one string; the daily task and the
// vitality chest both travel this way, in accStr.
Ref<ServerAccept> WithText(const Text& text)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = text;
    return req;
}

// Linear search of the cached tasks. Null entries are skipped, the first match wins if an id
// occurs twice, and null means the id is not cached.
Ref<ZevTaskContent> FindTask(const ZevHttpWrapper& facade, const Text& taskId)
{
    for (const Ref<ZevTaskContent>& task : FacadeState(facade).taskCache->taskContents)
        if (task && task->taskId == taskId)
            return task;
    return nullptr;
}

// Maps the caller's list kind to task types. Type 2 is listed under kind 2 and not under kind 1,
// while type 1 has kind 1 to itself; a type such as 4 appears only under -1.
bool KindTakes(int32_t kind, int32_t taskType)
{
    switch (kind)
    {
    case -1:
        return true;
    case 1:
        return taskType == 1;
    case 2:
        return taskType == 0 || taskType == 2 || taskType == 3;
    default:
        return false;
    }
}

// The "DailyTask" row's "sort"; an empty, missing or non-numeric cell reads 0.
int32_t SortNumber(const IResTable* table, const Text& taskId)
{
    static const Text column("sort");
    if (!table)
        return 0;
    // Tables hold text, so the number is parsed at each call. A cell "9" gives 9, while "x" fails
    // to parse and leaves the task at 0, ahead of every positive sort number.
    const Text cell = table->Get(taskId, column);
    int32_t value = 0;
    if (!TryParseInt32(cell.view(), value))
        return 0;
    return value;
}

// The goal tasks' statuses in the shared reward rank: received is 3 here.
int32_t GoalRank(int32_t status)
{
    if (status == 3)
        return 2;
    if (status == 2)
        return 3; // not a goal-task status: with the other unknown ones
    return status;
}
} // namespace

// The day is captured as well as sent, because the handler needs it to find the cached sign
// rewards that the reply applies to.
void ZevSignToday(ZevHttpWrapper& facade, int32_t day, TaskDone onFinished, TaskError onError)
{
    auto req = MakeRef<SignReq>();
    req->day = day;
    claims::Send<SignReq, SignResp>(
        facade, Requests::SignToday, std::move(req),
        [day, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<SignResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            if (reply->info)
            {
                // FoldGenerals works on lists, so the single general is wrapped in a list of one
                // and takes the same path as the generals of other rewards.
                auto one = List<Ref<WuJiangBase>>::New();
                one.Add(reply->info);
                FoldGenerals(FacadeState(w), one);
            }
            if (reply->packageItem)
                ZevUpdatePackageItem(w, reply->packageItem);
            // The sign cache is updated before the callback, so a caller that redraws the calendar
            // from it already reads the new status.
            FacadeState(w).signCache->ZevUpdateSignInitResp(day, reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

// The request carries no arguments, so an empty ServerAccept is sent. The cached total reward is
// replaced by the one in the reply, which describes the state after the claim.
void ZevGetTotalSignReward(ZevHttpWrapper& facade, TaskDone onFinished, TaskError onError)
{
    claims::Send<ServerAccept, GetTotalSignRewardResp>(
        facade, Requests::GetTotalSignReward, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<GetTotalSignRewardResp>& reply)
        {
            FoldRewards(w, *reply);
            FacadeState(w).signCache->ZevUpdateTotalSignReward(reply->totalSignReward);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevclickDailyTaskReward(ZevHttpWrapper& facade, const Text& taskId,
                             std::function<void(bool success, bool levelup)> onFinished, TaskError onError)
{
    // Looked up before sending, since the reply brings task contents of its own. The captured
    // reference keeps this object alive, and with it the activityPower needed later, even if the
    // cached list changes in between.
    Ref<ZevTaskContent> task = FindTask(facade, taskId);
    claims::Send<ServerAccept, DailyTaskResp>(
        facade, Requests::ClickReward, WithText(taskId),
        [task, taskId, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<DailyTaskResp>& reply)
        {
            FoldRewards(w, *reply);
            // Without a cached chest record there is nothing to add to, so both the vitality and
            // the chest states are skipped and the callback still runs.
            if (const Ref<ZevInitTaskVitalityBox>& boxes = FacadeFields(w).dailyTaskBoxCache)
            {
                // The gain is computed here from the cached task: a record at 20 and a task worth
                // 15 give 35. An unknown task leaves the number alone and is logged.
                if (task)
                    boxes->curVitality += task->activityPower;
                else
                    LogWarning("clickReward: task " + taskId.str() + " is not cached; the vitality stays");
                boxes->UpdatedailyTaskVitalityBoxes(reply->dailyTaskVitalityBoxes);
            }
            // This callback takes two flags, so it is checked by hand; calling an empty
            // std::function would throw.
            if (onFinished)
                onFinished(reply->success, reply->levelup);
        },
        std::move(onError));
}

// Opening a chest changes the chest states only. curVitality is not touched here, unlike in
// ZevclickDailyTaskReward.
void ZevgetVitalityBoxreWard(ZevHttpWrapper& facade, const Text& boxId,
                             TaskReply<ZevDailyTaskVitalityRewardResp> onFinished, TaskError onError)
{
    claims::Send<ServerAccept, ZevDailyTaskVitalityRewardResp>(
        facade, Requests::GetVitalityBoxreWard, WithText(boxId),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevDailyTaskVitalityRewardResp>& reply)
        {
            FoldRewards(w, *reply);
            if (const Ref<ZevInitTaskVitalityBox>& boxes = FacadeFields(w).dailyTaskBoxCache)
                boxes->UpdatedailyTaskVitalityBoxes(reply->dailyTaskVitalityBoxes);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevInitGoalTask(ZevHttpWrapper& facade, TaskReply<ZevGoalTaskResp> onFinished, TaskError onError)
{
    claims::Send<ServerAccept, ZevGoalTaskResp>(
        facade, Requests::InitGoalTask, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevGoalTaskResp>& reply)
        {
            // The flag is the inverse of the reply's: totalReceived false shows the entry, true
            // hides it. ZevRewardGoalTaskTotal writes the same flag after the final claim.
            FacadeFields(w).ZevShowGoalTask = !reply->totalReceived;
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardGoalTask(ZevHttpWrapper& facade, const Text& taskId, TaskReply<ZevRewardGoalTaskResp> onFinished,
                       TaskError onError)
{
    auto req = MakeRef<ZevRewardGoalTaskReq>();
    req->taskId = taskId;
    claims::Send<ZevRewardGoalTaskReq, ZevRewardGoalTaskResp>(
        facade, Requests::RewardGoalTask, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardGoalTaskResp>& reply)
        {
            FoldRewards(w, *reply);
            // Fight souls are kept in a cache of their own, so they are passed on separately after
            // FoldRewards and before the callback.
            FacadeState(w).fightSoulCache->ZevUpdateFightSouls(reply->fightSoulItems);
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevRewardGoalTaskTotal(ZevHttpWrapper& facade, TaskReply<ZevRewardGoalTaskTotalResp> onFinished, TaskError onError)
{
    claims::Send<ServerAccept, ZevRewardGoalTaskTotalResp>(
        facade, Requests::RewardGoalTaskTotal, MakeRef<ServerAccept>(),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardGoalTaskTotalResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            // Sent after the player fold, so a listener that reads the player info finds the new
            // values. Generals and items are folded only after it, so listeners should not count
            // on those here.
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
            FoldGenerals(FacadeState(w), reply->infos);
            FoldItems(FacadeState(w), reply->packageItems);
            // The final reward can close the whole feature: isCloseInterFace true clears the flag
            // and the entry goes away.
            FacadeFields(w).ZevShowGoalTask = !reply->isCloseInterFace;
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevGetLevelGift(ZevHttpWrapper& facade, int32_t level, TaskDone onFinished, TaskError onError)
{
    auto req = MakeRef<ZevRewardLevelGiftReq>();
    req->Level = level;
    claims::Send<ZevRewardLevelGiftReq, ZevRewardLevelGiftResp>(
        facade, Requests::RewardLevelGift, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardLevelGiftResp>& reply)
        {
            // The item is optional in the reply. When present it is merged into the cached gifts,
            // so the list from ZevGetLevleGiftItems shows the new state by the time the callback
            // runs.
            if (reply->item)
                FacadeState(w).payCache->ZevUpdateLevelGiftItem(reply->item);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetLoginGift(ZevHttpWrapper& facade, int32_t day, TaskDone onFinished, TaskError onError)
{
    auto req = MakeRef<ZevRewardLoginGiftReq>();
    req->day = day;
    claims::Send<ZevRewardLoginGiftReq, ZevRewardLoginGiftResp>(
        facade, Requests::RewardLoginGift, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardLoginGiftResp>& reply)
        {
            // Same pattern as the level gift, with the day as the key of the cached entry.
            if (reply->item)
                FacadeState(w).payCache->ZevUpdateLoginGiftItem(reply->item);
            FoldRewards(w, *reply);
            Done(onFinished, reply->success);
        },
        std::move(onError));
}

void ZevGetLeiJiLoginReward(ZevHttpWrapper& facade, int32_t type, int32_t id,
                            TaskReply<LeiJiLoginGiftRewardResp> onFinished, TaskError onError)
{
    auto req = MakeRef<ZevLeiJiLoginGiftReq>();
    req->type = type;
    req->id = id;
    claims::Send<ZevLeiJiLoginGiftReq, LeiJiLoginGiftRewardResp>(
        facade, Requests::GetAccLoginGift, std::move(req),
        [type, id, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<LeiJiLoginGiftRewardResp>& reply)
        {
            // A refused claim must leave the caches as they were, so the folds and the marking sit
            // inside this check. The reply is passed on in both cases, and the caller reads
            // success from it.
            if (reply->success)
            {
                FoldPlayer(FacadeState(w), reply->playerInfo);
                if (!reply->packageItems.IsNull())
                    FoldItems(FacadeState(w), reply->packageItems);
                if (!reply->infos.IsNull())
                    FoldGenerals(FacadeState(w), reply->infos);
                if (reply->vipLevelGiftResp)
                    FacadeState(w).payCache->ZevUpdateVIPLevelGiftResp(reply->vipLevelGiftResp);
                // The reply does not name the item, so the captured type and id find it: first the
                // tab, then the item in it. If either is missing, nothing is marked and the
                // rewards stay folded.
                if (const Ref<ZevLeiJiLoginGiftResp>& state = FacadeState(w).payCache->leiJiLoginGiftResp)
                    for (const Ref<ZevLeiJiLoginTab>& tab : state->tabs)
                        if (tab && tab->tabType == type)
                        {
                            for (const Ref<ZevLeiJiLoginGiftItem>& item : tab->leiJiItems)
                                if (item && item->id == id)
                                {
                                    item->status = Taken;
                                    // Leaves the item loop only. The break after it ends the tab
                                    // loop, so just the first tab of this type is searched, even
                                    // when it lacks the id.
                                    break;
                                }
                            break;
                        }
            }
            Pass(onFinished, reply);
        },
        std::move(onError));
}

void ZevGetSignInitResp(ZevHttpWrapper& facade, TaskReply<SignInitResp> onFinished, TaskError)
{
    // Hands out the cached object itself, so changes the receiver makes to it are seen by later
    // readers. The error callback is unnamed because no path here calls it.
    Pass(onFinished, FacadeState(facade).signCache->signInitResp);
}

void ZevsyncDailyTask(ZevHttpWrapper& facade, int32_t taskType, TaskReply<DailyTaskInfo> onFinished, TaskError)
{
    static const Text tableName("DailyTask");
    // The table may be absent; SortNumber then gives 0 for each task and only the finished flag
    // decides the order.
    const Ref<IResTable> table = ResTableContainer::GetTable(tableName);
    // The sort keys are worked out once for each task, so the comparator does not repeat the table
    // lookup and the parse on every comparison.
    struct Pick
    {
        Ref<ZevTaskContent> task;
        bool finished;
        int32_t sort;
    };
    std::vector<Pick> taken;
    // The cheap checks come first, and the table is read only for tasks that pass them. A task at
    // 3 of 3 counts as finished, one at 1 of 3 does not.
    for (const Ref<ZevTaskContent>& task : FacadeState(facade).taskCache->taskContents)
        if (task && KindTakes(taskType, task->taskType) && ZevisValid(facade, task))
            taken.push_back({task, task->curTime >= task->totalTime, SortNumber(table.get(), task->taskId)});
    // A finished task with sort 9 still precedes an unfinished one with sort 1. Equal keys may
    // come out in either order.
    std::sort(taken.begin(), taken.end(),
              [](const Pick& a, const Pick& b) { return a.finished != b.finished ? a.finished : a.sort < b.sort; });
    auto info = MakeRef<DailyTaskInfo>();
    // A fresh list keeps the order and the filter away from the cache; with no match the receiver
    // gets an empty list, not null.
    info->tasks = List<Ref<ZevTaskContent>>::New();
    for (const Pick& t : taken)
        info->tasks.Add(t.task);
    Pass(onFinished, info);
}

const List<Ref<ZevGoalTaskItem>>& ZevGetGoaltaskItems(const List<Ref<ZevGoalTaskItem>>& tasks)
{
    if (tasks.IsNull())
        return tasks;
    // The elements are reordered through a const reference: the caller's own list changes, and the
    // same reference is returned for convenience.
    std::sort(tasks.begin(), tasks.end(),
              [](const Ref<ZevGoalTaskItem>& a, const Ref<ZevGoalTaskItem>& b)
              {
                  // Nulls go last. Two nulls compare false both ways, as std::sort requires of a
                  // strict ordering, and neither is dereferenced.
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  return RewardBefore(GoalRank(a->status), a->taskId, GoalRank(b->status), b->taskId);
              });
    return tasks;
}

void ZevLevelGift(ZevHttpWrapper& facade, TaskReply<ZevLevelGiftResp> onFinished, TaskError)
{
    Pass(onFinished, FacadeState(facade).payCache->levelGiftResp);
}

void ZevLoginGift(ZevHttpWrapper& facade, TaskReply<ZevLoginGiftResp> onFinished, TaskError)
{
    Pass(onFinished, FacadeState(facade).payCache->loginGiftResp);
}

List<Ref<ZevLevelGiftItem>> ZevGetLevleGiftItems(ZevHttpWrapper& facade)
{
    const Ref<ZevLevelGiftResp>& gifts = FacadeState(facade).payCache->levelGiftResp;
    // With no cached gifts the caller gets an empty list that it can loop over without a null
    // check.
    if (!gifts || gifts->items.IsNull())
        return List<Ref<ZevLevelGiftItem>>::New();
    std::sort(gifts->items.begin(), gifts->items.end(),
              [](const Ref<ZevLevelGiftItem>& a, const Ref<ZevLevelGiftItem>& b)
              {
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  // false for received comes first: levels 10 (received), 30 and 20 are returned
                  // as 20, 30, 10.
                  return a->received != b->received ? !a->received : a->level < b->level;
              });
    return gifts->items;
}

List<Ref<ZevLoginGiftItem>> ZevGetLoginGiftItems(ZevHttpWrapper& facade)
{
    const Ref<ZevLoginGiftResp>& gifts = FacadeState(facade).payCache->loginGiftResp;
    if (!gifts || gifts->items.IsNull())
        return List<Ref<ZevLoginGiftItem>>::New();
    // Reorders the cached list itself, with status as the first key and day as the second: status
    // 1 on day 5 precedes status 0 on day 2.
    SortRewards(gifts->items, &ZevLoginGiftItem::status, &ZevLoginGiftItem::day);
    return gifts->items;
}

void ZevInitLeiJiLoginGift(ZevHttpWrapper& facade, TaskReply<ZevLeiJiLoginGiftResp> onFinished)
{
    Pass(onFinished, FacadeState(facade).payCache->leiJiLoginGiftResp);
}

const List<Ref<FirstSingleActivity>>& ZevGetJiaNianHuaGiftItems(const List<Ref<FirstSingleActivity>>& items)
{
    // Shares the login gifts' order, with giftID deciding between equal statuses.
    SortRewards(items, &FirstSingleActivity::ReceivedStatus, &FirstSingleActivity::giftID);
    return items;
}

const List<Ref<ThirdSingleActivity>>& ZevGetJiaNianHuaGiftItems(const List<Ref<ThirdSingleActivity>>& items)
{
    if (items.IsNull())
        return items;
    std::sort(items.begin(), items.end(),
              [](const Ref<ThirdSingleActivity>& a, const Ref<ThirdSingleActivity>& b)
              {
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  // A reachable gift 9 precedes an unreachable gift 0; giftID counts only between
                  // entries with the same isCan.
                  return a->isCan != b->isCan ? a->isCan : a->giftID < b->giftID;
              });
    return items;
}
} // namespace zev
