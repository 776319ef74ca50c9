#pragma once

// The recurring rewards through the facade: the monthly sign-in and its total reward, the daily tasks and their
// vitality chests, the goal tasks, the level, login and accumulated-login gifts, and the orders of the carnival
// lists. Replies are folded into the caches before the callback. The sorts are in place and not stable. Main
// thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct DailyTaskInfo;
struct FirstSingleActivity;
struct LeiJiLoginGiftRewardResp;
struct SignInitResp;
struct ThirdSingleActivity;
struct ZevDailyTaskVitalityRewardResp;
struct ZevGoalTaskItem;
struct ZevGoalTaskResp;
struct ZevLeiJiLoginGiftResp;
struct ZevLevelGiftItem;
struct ZevLevelGiftResp;
struct ZevLoginGiftItem;
struct ZevLoginGiftResp;
struct ZevRewardGoalTaskResp;
struct ZevRewardGoalTaskTotalResp;

template <class T> using TaskReply = std::function<void(const Ref<T>&)>;
using TaskDone = std::function<void(bool)>;
using TaskError = std::function<void()>;

// Requests.

/// "SignToday" (1111): every cached sign reward of that day takes the reply's status.
void ZevSignToday(ZevHttpWrapper& facade, int32_t day, TaskDone onFinished, TaskError onError);
/// "GetTotalSignReward" (1111).
void ZevGetTotalSignReward(ZevHttpWrapper& facade, TaskDone onFinished, TaskError onError);
/// "clickReward" (1110): the task's vitality is added to the chests' record and the chests take the reply's
/// states position by position; the task's own state comes with the envelope's task contents.
void ZevclickDailyTaskReward(ZevHttpWrapper& facade, const Text& taskId,
                             std::function<void(bool success, bool levelup)> onFinished, TaskError onError);
/// "getVitalityBoxreWard" (1110).
void ZevgetVitalityBoxreWard(ZevHttpWrapper& facade, const Text& boxId,
                             TaskReply<ZevDailyTaskVitalityRewardResp> onFinished, TaskError onError);
/// "InitGoalTask" (1110): the goal-task entry shows while the final reward is not taken.
void ZevInitGoalTask(ZevHttpWrapper& facade, TaskReply<ZevGoalTaskResp> onFinished, TaskError onError);
/// "RewardGoalTask" (1110).
void ZevRewardGoalTask(ZevHttpWrapper& facade, const Text& taskId, TaskReply<ZevRewardGoalTaskResp> onFinished,
                       TaskError onError);
/// "RewardGoalTaskTotal" (1110): also broadcasts message 134.
void ZevRewardGoalTaskTotal(ZevHttpWrapper& facade, TaskReply<ZevRewardGoalTaskTotalResp> onFinished,
                            TaskError onError);
/// "RewardLevelGift" (1111): the item merged by level.
void ZevGetLevelGift(ZevHttpWrapper& facade, int32_t level, TaskDone onFinished, TaskError onError);
/// "RewardLoginGift" (1111): the item merged by day.
void ZevGetLoginGift(ZevHttpWrapper& facade, int32_t day, TaskDone onFinished, TaskError onError);
/// "getAccLoginGift" (1110): only a successful reply is folded and marks the cached item taken.
void ZevGetLeiJiLoginReward(ZevHttpWrapper& facade, int32_t type, int32_t id,
                            TaskReply<LeiJiLoginGiftRewardResp> onFinished, TaskError onError);

// Answered from the caches.

void ZevGetSignInitResp(ZevHttpWrapper& facade, TaskReply<SignInitResp> onFinished, TaskError onError);
/// The valid cached tasks of a kind (-1 every one, 1 type 1, 2 types 0, 2 and 3, any other none), finished
/// first, then by the "DailyTask" table's "sort", in a new list of the cached task objects.
void ZevsyncDailyTask(ZevHttpWrapper& facade, int32_t taskType, TaskReply<DailyTaskInfo> onFinished,
                      TaskError onError);
/// Claimable (1), then in progress (0), then received (3), then other statuses; each by taskId as text.
const List<Ref<ZevGoalTaskItem>>& ZevGetGoaltaskItems(const List<Ref<ZevGoalTaskItem>>& tasks);
void ZevLevelGift(ZevHttpWrapper& facade, TaskReply<ZevLevelGiftResp> onFinished, TaskError onError);
void ZevLoginGift(ZevHttpWrapper& facade, TaskReply<ZevLoginGiftResp> onFinished, TaskError onError);
/// Not yet received first, then by level.
[[nodiscard]] List<Ref<ZevLevelGiftItem>> ZevGetLevleGiftItems(ZevHttpWrapper& facade);
/// Reward order (1, 0, 2, then others), then by day.
[[nodiscard]] List<Ref<ZevLoginGiftItem>> ZevGetLoginGiftItems(ZevHttpWrapper& facade);
void ZevInitLeiJiLoginGift(ZevHttpWrapper& facade, TaskReply<ZevLeiJiLoginGiftResp> onFinished);
/// The carnival's first tab in reward order by giftID.
const List<Ref<FirstSingleActivity>>& ZevGetJiaNianHuaGiftItems(const List<Ref<FirstSingleActivity>>& items);
/// The carnival's third tab: reachable entries first, then by giftID.
const List<Ref<ThirdSingleActivity>>& ZevGetJiaNianHuaGiftItems(const List<Ref<ThirdSingleActivity>>& items);
} // namespace zev
