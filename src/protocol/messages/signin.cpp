/*
 * Defines the sign-in, login gift, daily task, goal task, free power and guide messages: their
 * field tables, how records are copied, and a few lookups and in-place updates. Each Info function
 * builds its table once and returns the same object from then on, and the registrar at the end
 * collects the addresses of these functions. The CopyFrom methods overwrite a receiver from a
 * source, but they differ in what happens to lists, so they aren't interchangeable. The update
 * methods near the end change records already held in a list and never add or remove entries.
 */
#include "protocol/messages/signin.h"

#include "engine/base/log.h"
#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/shape_tables.h"

#include <algorithm>
#include <string>

namespace zev
{
// The number beside each member is its tag, which identifies it on the wire. Reordering the rows
// is a different matter from renumbering them: a changed tag breaks exchange with a peer that uses
// the old one. Member names must match the declarations letter for letter, including
// rewarItemList.
const MessageInfo& TotalSignReward::Info()
{
    using M = TotalSignReward;
    // A function-local static is built on the first call, and the language guarantees that
    // concurrent first calls build it just once. Because it doesn't depend on the initialisation
    // order of other source files, Info can also be called while globals are still being
    // constructed. The returned reference stays valid until static objects are destroyed.
    static const MessageInfo info = Describe<M>("TotalSignReward", {
        {1, ZEV_MEMBER(currentDay)},
        {2, ZEV_MEMBER(needDay)},
        {3, ZEV_MEMBER(status)},
        {4, ZEV_MEMBER(rewarItemList)},
    });
    return info;
}

// Hands the source straight to the shared helper, with no presence check of its own, in contrast
// to the copies that list their members. A member whose copying needs a special rule would call
// for the written-out form.
void TotalSignReward::CopyFrom(const Ref<TotalSignReward>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& SignReward::Info()
{
    using M = SignReward;
    static const MessageInfo info = Describe<M>("SignReward", {
        {1, ZEV_MEMBER(day)},
        {2, ZEV_MEMBER(vipLevel)},
        {3, ZEV_MEMBER(signStatus)},
        {4, ZEV_MEMBER(rewardItem)},
    });
    return info;
}

void SignReward::CopyFrom(const Ref<SignReward>& sou)
{
    // The check comes before the first assignment, so when it fails the receiver keeps all its old
    // values instead of being half overwritten. The class name is passed as text and has to be
    // adjusted by hand when this pattern is reused for another class.
    if (!CopySourcePresent(sou.get(), "SignReward"))
        return;
    day = sou->day;
    vipLevel = sou->vipLevel;
    signStatus = sou->signStatus;
    // The reward is a record held by reference, so it goes through a helper instead of the plain
    // assignment used for the numbers above.
    CopyClonedIfPresent(rewardItem, sou->rewardItem);
}

const MessageInfo& SignInitResp::Info()
{
    using M = SignInitResp;
    static const MessageInfo info = Describe<M>("SignInitResp", {
        {1, ZEV_MEMBER(monthSignTotal)},
        {2, ZEV_MEMBER(month)},
        {3, ZEV_MEMBER(signRewards)},
        {4, ZEV_MEMBER(totalSignReward)},
    });
    return info;
}

void SignInitResp::CopyFrom(const Ref<SignInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "SignInitResp"))
        return;
    monthSignTotal = sou->monthSignTotal;
    month = sou->month;
    // The list and the single record use different helpers: CopyCloned for signRewards,
    // CopyClonedIfPresent for totalSignReward. Keep the distinction when adding a member, as the
    // two need not treat a missing source value alike.
    CopyCloned(signRewards, sou->signRewards);
    CopyClonedIfPresent(totalSignReward, sou->totalSignReward);
}

const MessageInfo& SignReq::Info()
{
    using M = SignReq;
    static const MessageInfo info = Describe<M>("SignReq", {
        {1, ZEV_MEMBER(day)},
    });
    return info;
}

const MessageInfo& SignResp::Info()
{
    using M = SignResp;
    static const MessageInfo info = Describe<M>("SignResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(signStatus)},
        {3, ZEV_MEMBER(monthSignTotal)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(info)},
        {6, ZEV_MEMBER(packageItem)},
        {7, ZEV_MEMBER(totalSignReward)},
    });
    return info;
}

// The shared members don't have fixed tags across the reward responses. playerInfo is 3 here, 4 in
// SignResp and 2 in LeiJiLoginGiftRewardResp, so a table can't be pasted from one class to
// another.
const MessageInfo& GetTotalSignRewardResp::Info()
{
    using M = GetTotalSignRewardResp;
    static const MessageInfo info = Describe<M>("GetTotalSignRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(totalSignReward)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevLoginGiftItem::Info()
{
    using M = ZevLoginGiftItem;
    static const MessageInfo info = Describe<M>("ZevLoginGiftItem", {
        {1, ZEV_MEMBER(day)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

void ZevLoginGiftItem::CopyFrom(const Ref<ZevLoginGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLoginGiftItem"))
        return;
    day = sou->day;
    status = sou->status;
    // An empty source list doesn't clear the receiver. With three rewards held and none in the
    // source, day and status are overwritten but the three rewards remain. A non-empty list
    // replaces the old one by plain assignment, not through CopyCloned as in the other item
    // classes.
    if (sou->rewardItems.Count() > 0)
        rewardItems = sou->rewardItems;
}

const MessageInfo& ZevLoginGiftResp::Info()
{
    using M = ZevLoginGiftResp;
    static const MessageInfo info = Describe<M>("ZevLoginGiftResp", {
        {1, ZEV_MEMBER(items)},
        {2, ZEV_MEMBER(allReceived)},
    });
    return info;
}

const MessageInfo& ZevRewardLoginGiftReq::Info()
{
    using M = ZevRewardLoginGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardLoginGiftReq", {
        {1, ZEV_MEMBER(day)},
    });
    return info;
}

const MessageInfo& ZevRewardLoginGiftResp::Info()
{
    using M = ZevRewardLoginGiftResp;
    // The table is put together from two parts: the rows supplied by RewardRowClaimFields for this
    // class, and the one row given here. Tag 1 is taken by success, so the shared rows must not
    // use it, since a tag may occur only once in a message.
    static const MessageInfo info =
        Describe<M>("ZevRewardLoginGiftResp", RewardRowClaimFields<M>(), {{1, ZEV_MEMBER(success)}});
    return info;
}

const MessageInfo& ZevLeiJiLoginGiftItem::Info()
{
    using M = ZevLeiJiLoginGiftItem;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginGiftItem", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(id)},
        {3, ZEV_MEMBER(curDays)},
        {4, ZEV_MEMBER(totalDays)},
        {5, ZEV_MEMBER(loginDesc)},
        {6, ZEV_MEMBER(rewardItems)},
        {7, ZEV_MEMBER(vipLevel)},
    });
    return info;
}

void ZevLeiJiLoginGiftItem::CopyFrom(const Ref<ZevLeiJiLoginGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLeiJiLoginGiftItem"))
        return;
    status = sou->status;
    id = sou->id;
    curDays = sou->curDays;
    totalDays = sou->totalDays;
    loginDesc = sou->loginDesc;
    // Unlike ZevLoginGiftItem, this copy calls the helper without first testing whether the source
    // list has entries.
    CopyCloned(rewardItems, sou->rewardItems);
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevLeiJiLoginTab::Info()
{
    using M = ZevLeiJiLoginTab;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginTab", {
        {1, ZEV_MEMBER(tabType)},
        {2, ZEV_MEMBER(title)},
        {3, ZEV_MEMBER(desc)},
        {4, ZEV_MEMBER(tabTitle)},
        {5, ZEV_MEMBER(leiJiItems)},
        {6, ZEV_MEMBER(vipLevel)},
    });
    return info;
}

void ZevLeiJiLoginTab::CopyFrom(const Ref<ZevLeiJiLoginTab>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLeiJiLoginTab"))
        return;
    tabType = sou->tabType;
    title = sou->title;
    desc = sou->desc;
    tabTitle = sou->tabTitle;
    // The entries of a tab are records themselves, so they are passed to the cloning helper, while
    // the texts and numbers around them are simply assigned.
    CopyCloned(leiJiItems, sou->leiJiItems);
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevLeiJiLoginGiftResp::Info()
{
    using M = ZevLeiJiLoginGiftResp;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginGiftResp", {
        {1, ZEV_MEMBER(tabs)},
    });
    return info;
}

void ZevLeiJiLoginGiftResp::CopyFrom(const Ref<ZevLeiJiLoginGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLeiJiLoginGiftResp"))
        return;
    CopyCloned(tabs, sou->tabs);
}

const MessageInfo& ZevLeiJiLoginGiftReq::Info()
{
    using M = ZevLeiJiLoginGiftReq;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginGiftReq", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(id)},
    });
    return info;
}

// infos and packageItems are marked field::Absent here, although the members of the same names in
// GetTotalSignRewardResp and other responses carry no mark. The mark is part of the table and must
// survive when rows are edited.
const MessageInfo& LeiJiLoginGiftRewardResp::Info()
{
    using M = LeiJiLoginGiftRewardResp;
    static const MessageInfo info = Describe<M>("LeiJiLoginGiftRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos), field::Absent},
        {4, ZEV_MEMBER(packageItems), field::Absent},
        {5, ZEV_MEMBER(vipLevelGiftResp)},
    });
    return info;
}

// The flag is spelled allRecieved and the list rewarItemList, so the CopyUnlessAllReceived
// template, which needs allReceived and items, can't be used for this class.
const MessageInfo& ZevOnlineGiftResp::Info()
{
    using M = ZevOnlineGiftResp;
    static const MessageInfo info = Describe<M>("ZevOnlineGiftResp", {
        {1, ZEV_MEMBER(allRecieved)},
        {2, ZEV_MEMBER(nextTime)},
        {3, ZEV_MEMBER(rewarItemList)},
    });
    return info;
}

void ZevOnlineGiftResp::CopyFrom(const Ref<ZevOnlineGiftResp>& sou)
{
    CopyEveryMember(*this, sou);
}

// packageItems comes before infos here, with tags 4 and 5, while GetTotalSignRewardResp has them
// the other way round.
const MessageInfo& ZevGetOnlineGiftResp::Info()
{
    using M = ZevGetOnlineGiftResp;
    static const MessageInfo info = Describe<M>("ZevGetOnlineGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(resp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& ZevLevelGiftResp::Info()
{
    using M = ZevLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevLevelGiftResp", {
        {1, ZEV_MEMBER(items)},
        {2, ZEV_MEMBER(allReceived)},
    });
    return info;
}

const MessageInfo& GetCreateRoleRewardResp::Info()
{
    using M = GetCreateRoleRewardResp;
    static const MessageInfo info = Describe<M>("GetCreateRoleRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(resp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(wujiangInfo)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevGiftCodeReq::Info()
{
    using M = ZevGiftCodeReq;
    static const MessageInfo info = Describe<M>("ZevGiftCodeReq", {
        {1, ZEV_MEMBER(code)},
    });
    return info;
}

const MessageInfo& ZevGiftCodeResp::Info()
{
    using M = ZevGiftCodeResp;
    static const MessageInfo info = Describe<M>("ZevGiftCodeResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(items)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

// tasks is marked optional, so a message without it is a valid one. FindTask then has nothing to
// search and reports no match.
const MessageInfo& DailyTaskInfo::Info()
{
    using M = DailyTaskInfo;
    static const MessageInfo info = Describe<M>("DailyTaskInfo", {
        {1, ZEV_MEMBER(tasks), field::Optional},
    });
    return info;
}

const MessageInfo& ZevDailyTaskVitalityBox::Info()
{
    using M = ZevDailyTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevDailyTaskVitalityBox", {
        {1, ZEV_MEMBER(boxId)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(items)},
        {4, ZEV_MEMBER(vitality)},
    });
    return info;
}

void ZevDailyTaskVitalityBox::CopyFrom(const Ref<ZevDailyTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDailyTaskVitalityBox"))
        return;
    boxId = sou->boxId;
    status = sou->status;
    // This full copy takes the items and the vitality as well. UpdatedailyTaskVitalityBoxes
    // carries over just boxId and status, so use this one when the contents of a box may have
    // changed.
    CopyCloned(items, sou->items);
    vitality = sou->vitality;
}

const MessageInfo& DailyTaskResp::Info()
{
    using M = DailyTaskResp;
    static const MessageInfo info = Describe<M>("DailyTaskResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(levelup)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(activityPower)},
        {7, ZEV_MEMBER(dailyTaskVitalityBoxes)},
    });
    return info;
}

const MessageInfo& ZevInitTaskVitalityBox::Info()
{
    using M = ZevInitTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevInitTaskVitalityBox", {
        {1, ZEV_MEMBER(dailyTaskVitalityBoxes)},
        {2, ZEV_MEMBER(curVitality)},
    });
    return info;
}

void ZevInitTaskVitalityBox::CopyFrom(const Ref<ZevInitTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevInitTaskVitalityBox"))
        return;
    CopyCloned(dailyTaskVitalityBoxes, sou->dailyTaskVitalityBoxes);
    curVitality = sou->curVitality;
}

const MessageInfo& ZevDailyTaskVitalityRewardResp::Info()
{
    using M = ZevDailyTaskVitalityRewardResp;
    static const MessageInfo info = Describe<M>("ZevDailyTaskVitalityRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(items)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(playerInfo)},
        {6, ZEV_MEMBER(dailyTaskVitalityBoxes)},
    });
    return info;
}

// rewards and val are the two optional members of this table. The mark concerns the message;
// CopyFrom below handles both without asking whether they were sent.
const MessageInfo& ZevGoalTaskItem::Info()
{
    using M = ZevGoalTaskItem;
    static const MessageInfo info = Describe<M>("ZevGoalTaskItem", {
        {1, ZEV_MEMBER(day)},
        {2, ZEV_MEMBER(taskId)},
        {3, ZEV_MEMBER(taskType)},
        {4, ZEV_MEMBER(needCount)},
        {5, ZEV_MEMBER(currentCount)},
        {6, ZEV_MEMBER(status)},
        {7, ZEV_MEMBER(rewards), field::Optional},
        {8, ZEV_MEMBER(val), field::Optional},
    });
    return info;
}

void ZevGoalTaskItem::CopyFrom(const Ref<ZevGoalTaskItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGoalTaskItem"))
        return;
    day = sou->day;
    taskId = sou->taskId;
    taskType = sou->taskType;
    needCount = sou->needCount;
    currentCount = sou->currentCount;
    status = sou->status;
    CopyCloned(rewards, sou->rewards);
    // Assigned unconditionally, so the receiver ends up with the source's val whatever it held
    // before.
    val = sou->val;
}

const MessageInfo& ZevGoalTaskLimitBuyItem::Info()
{
    using M = ZevGoalTaskLimitBuyItem;
    static const MessageInfo info = Describe<M>("ZevGoalTaskLimitBuyItem", {
        {1, ZEV_MEMBER(day)},
        {2, ZEV_MEMBER(itemId)},
        {3, ZEV_MEMBER(count)},
        {4, ZEV_MEMBER(price)},
        {5, ZEV_MEMBER(canBuyTimes)},
        {6, ZEV_MEMBER(discount)},
        {7, ZEV_MEMBER(taskId)},
        {8, ZEV_MEMBER(status)},
        {9, ZEV_MEMBER(maxTimes)},
    });
    return info;
}

// UpdateOnSaleItem relies on this copy to refresh an entry in place, so a member left out of it
// would go stale in the list.
void ZevGoalTaskLimitBuyItem::CopyFrom(const Ref<ZevGoalTaskLimitBuyItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevGoalTaskResp::Info()
{
    using M = ZevGoalTaskResp;
    static const MessageInfo info = Describe<M>("ZevGoalTaskResp", {
        {1, ZEV_MEMBER(tasks)},
        {2, ZEV_MEMBER(currentDay)},
        {3, ZEV_MEMBER(totalDay)},
        {4, ZEV_MEMBER(expireTime)},
        {5, ZEV_MEMBER(todayExpireTime)},
        {6, ZEV_MEMBER(total)},
        {7, ZEV_MEMBER(totalReceived)},
        {8, ZEV_MEMBER(totalRewards)},
        {9, ZEV_MEMBER(onSaleItems)},
        {10, ZEV_MEMBER(isGoalTaskGet)},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskReq::Info()
{
    using M = ZevRewardGoalTaskReq;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskReq", {
        {1, ZEV_MEMBER(taskId)},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskResp::Info()
{
    using M = ZevRewardGoalTaskResp;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(fightSoulItems)},
        {6, ZEV_MEMBER(item)},
        {7, ZEV_MEMBER(total)},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskTotalResp::Info()
{
    using M = ZevRewardGoalTaskTotalResp;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskTotalResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(totalReceived)},
        {6, ZEV_MEMBER(rewardItem)},
        {7, ZEV_MEMBER(isCloseInterFace)},
    });
    return info;
}

const MessageInfo& ZevBuyOnSaleItemReq::Info()
{
    using M = ZevBuyOnSaleItemReq;
    static const MessageInfo info = Describe<M>("ZevBuyOnSaleItemReq", {
        {1, ZEV_MEMBER(taskId)},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskLimitTimeBuy::Info()
{
    using M = ZevRewardGoalTaskLimitTimeBuy;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskLimitTimeBuy", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(items)},
        {5, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& ZevFreePowerTime::Info()
{
    using M = ZevFreePowerTime;
    static const MessageInfo info = Describe<M>("ZevFreePowerTime", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(received)},
        {3, ZEV_MEMBER(startTime)},
        {4, ZEV_MEMBER(endTime)},
        {5, ZEV_MEMBER(freePowerType)},
    });
    return info;
}

void ZevFreePowerTime::CopyFrom(const Ref<ZevFreePowerTime>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevFreePowerResp::Info()
{
    using M = ZevFreePowerResp;
    static const MessageInfo info = Describe<M>("ZevFreePowerResp", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(timesup)},
        {3, ZEV_MEMBER(times)},
        {4, ZEV_MEMBER(freePowerType)},
    });
    return info;
}

void ZevFreePowerResp::CopyFrom(const Ref<ZevFreePowerResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFreePowerResp"))
        return;
    id = sou->id;
    timesup = sou->timesup;
    // Uses the same list helper as the login and level gift lists instead of CopyCloned, but here
    // it runs on every copy, with no flag that can skip it.
    CopyMatchedOrRefilled(times, sou->times);
    freePowerType = sou->freePowerType;
}

const MessageInfo& ZevGetFreePowerReq::Info()
{
    using M = ZevGetFreePowerReq;
    static const MessageInfo info = Describe<M>("ZevGetFreePowerReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(wuJiangName)},
        {3, ZEV_MEMBER(clickCount)},
    });
    return info;
}

const MessageInfo& ZevGetFreePowerResp::Info()
{
    using M = ZevGetFreePowerResp;
    static const MessageInfo info = Describe<M>("ZevGetFreePowerResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(addPower)},
        {3, ZEV_MEMBER(freePowerResp)},
        {4, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& GuideItemPB::Info()
{
    using M = GuideItemPB;
    static const MessageInfo info = Describe<M>("GuideItemPB", {
        {1, ZEV_MEMBER(step)},
        {2, ZEV_MEMBER(finished)},
    });
    return info;
}

const MessageInfo& GuidePB::Info()
{
    using M = GuidePB;
    static const MessageInfo info = Describe<M>("GuidePB", {
        {1, ZEV_MEMBER(index)},
        {2, ZEV_MEMBER(unlockLevel)},
        {3, ZEV_MEMBER(unlockLevelId)},
        {4, ZEV_MEMBER(finished)},
        {5, ZEV_MEMBER(steps)},
    });
    return info;
}

const MessageInfo& ZevGuideListPB::Info()
{
    using M = ZevGuideListPB;
    static const MessageInfo info = Describe<M>("ZevGuideListPB", {
        {1, ZEV_MEMBER(guides)},
    });
    return info;
}

const MessageInfo& SkipGuideReq::Info()
{
    using M = SkipGuideReq;
    static const MessageInfo info = Describe<M>("SkipGuideReq", {
        {1, ZEV_MEMBER(guide)},
        {2, ZEV_MEMBER(skipStep)},
        {3, ZEV_MEMBER(level)},
        {4, ZEV_MEMBER(levelId)},
    });
    return info;
}

namespace
{
// The all-received rule of the login and level gift lists.
template <class R>
void CopyUnlessAllReceived(R& receiver, const R& sou)
{
    // The flag is copied before it is tested, so the decision follows the new state and not the
    // receiver's old one. If the source says everything is received, the items are left alone: a
    // receiver with seven items and a source with the flag set and an empty list ends with the
    // flag set and its seven items unchanged. Otherwise the items are brought up to date by the
    // helper.
    receiver.allReceived = sou.allReceived;
    if (receiver.allReceived)
        return;
    CopyMatchedOrRefilled(receiver.items, sou.items);
}
} // namespace

// Stands down here, away from the other copies, because the template it calls has to be declared
// first.
void ZevLoginGiftResp::CopyFrom(const Ref<ZevLoginGiftResp>& sou)
{
    if (CopySourcePresent(sou.get(), "ZevLoginGiftResp"))
        CopyUnlessAllReceived(*this, *sou);
}

void ZevLevelGiftResp::CopyFrom(const Ref<ZevLevelGiftResp>& sou)
{
    if (CopySourcePresent(sou.get(), "ZevLevelGiftResp"))
        CopyUnlessAllReceived(*this, *sou);
}

// Picks the reward to show for today. If some entry can be signed, today isn't counted in
// monthSignTotal yet and the wanted day is the total plus one; otherwise it is the total itself.
// With a total of 4 and an entry in CAN_SIGN the wanted day is 5; with a total of 5 and none
// signable it is 5 again. The result is the list's own record, not a copy.
Ref<SignReward> SignInitResp::TodaySignReward() const
{
    bool canSign = false;
    for (const auto& r : signRewards)
        if (r && r->signStatus == ESignStatus::CAN_SIGN)
            canSign = true;
    // With a total of 0 and nothing to sign the wanted day is 0, so the search finds a reward only
    // if the list has an entry for day 0.
    const int32_t wanted = canSign ? monthSignTotal + 1 : monthSignTotal;
    for (const auto& r : signRewards)
        if (r && r->day == wanted)
            return r;
    // Callers must expect null: the list may be empty or have no entry for the wanted day.
    return nullptr;
}

// Searches from the front and returns the first match, skipping null entries. The result refers to
// the record in the list, so changes made through it are seen there too. Null means that no task
// has this id.
Ref<ZevTaskContent> DailyTaskInfo::FindTask(const Text& taskId) const
{
    for (const auto& t : tasks)
        if (t && t->taskId == taskId)
            return t;
    return nullptr;
}

void ZevInitTaskVitalityBox::UpdateVitality(const Ref<ZevTaskContent>& val)
{
    if (!val)
    {
        LogError("ZevInitTaskVitalityBox::UpdateVitality: no task; the vitality is left as it was");
        return;
    }
    // Adds to the running value, so call it once for each finished task. From 40, a task worth 10
    // gives 50, and passing the same task again gives 60.
    curVitality += val->activityPower;
}

// Matches boxes by position, not by boxId, so both lists must be in the same order. Only the id
// and status are taken over; items and vitality of the held boxes stay as they are.
void ZevInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes(const List<Ref<ZevDailyTaskVitalityBox>>& val)
{
    if (val.Count() > dailyTaskVitalityBoxes.Count())
        LogError("ZevInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes: " + std::to_string(val.Count()) +
                 " boxes for a list of " + std::to_string(dailyTaskVitalityBoxes.Count()) +
                 "; the extra ones are dropped");
    // The shorter list sets the limit. With five boxes given and four held, the fifth is logged
    // and dropped; with two given and four held, the last two keep their state and nothing is
    // logged.
    const std::size_t count = std::min(val.Count(), dailyTaskVitalityBoxes.Count());
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto& box = dailyTaskVitalityBoxes[i];
        // A null on either side skips this position without shifting the ones after it.
        if (!box || !val[i])
            continue;
        box->boxId = val[i]->boxId;
        box->status = val[i]->status;
    }
}

// Refreshes the first task with the same taskId. The held record is overwritten rather than
// replaced, so others holding a reference to it see the new values. A null item or an unknown id
// changes nothing and is not logged.
void ZevGoalTaskResp::UpdateGoalTaskItem(const Ref<ZevGoalTaskItem>& item)
{
    if (!item)
        return;
    for (const auto& t : tasks)
        if (t && t->taskId == item->taskId)
        {
            // The caller may pass the very record that is in the list. Copying it onto itself
            // would make its rewards list both source and target of CopyCloned, so that case is
            // skipped.
            if (t != item)
                t->CopyFrom(item);
            return;
        }
}

// Works like UpdateGoalTaskItem on the sale list. The key is taskId, not itemId, so two offers of
// the same item remain distinct as long as their task ids differ.
void ZevGoalTaskResp::UpdateOnSaleItem(const Ref<ZevGoalTaskLimitBuyItem>& item)
{
    if (!item)
        return;
    for (const auto& t : onSaleItems)
        if (t && t->taskId == item->taskId)
        {
            if (t != item)
                t->CopyFrom(item);
            return;
        }
}

namespace signin_records
{
// Constructed during static initialisation, before any explicit call into this code. It is given
// the Info functions themselves, not the tables, so naming them here doesn't build anything yet. A
// new message class must be added by hand: defining its Info compiles and links without an entry
// here, and the registrar then isn't told about it.
const MessageRegistrar registrar{
    &TotalSignReward::Info, &SignReward::Info, &SignInitResp::Info, &SignReq::Info, &SignResp::Info,
    &GetTotalSignRewardResp::Info, &ZevLoginGiftItem::Info, &ZevLoginGiftResp::Info, &ZevRewardLoginGiftReq::Info,
    &ZevRewardLoginGiftResp::Info, &ZevLeiJiLoginGiftItem::Info, &ZevLeiJiLoginTab::Info,
    &ZevLeiJiLoginGiftResp::Info, &ZevLeiJiLoginGiftReq::Info, &LeiJiLoginGiftRewardResp::Info,
    &ZevOnlineGiftResp::Info, &ZevGetOnlineGiftResp::Info, &ZevLevelGiftResp::Info, &GetCreateRoleRewardResp::Info,
    &ZevGiftCodeReq::Info, &ZevGiftCodeResp::Info, &DailyTaskInfo::Info, &ZevDailyTaskVitalityBox::Info,
    &DailyTaskResp::Info, &ZevInitTaskVitalityBox::Info, &ZevDailyTaskVitalityRewardResp::Info,
    &ZevGoalTaskItem::Info, &ZevGoalTaskLimitBuyItem::Info, &ZevGoalTaskResp::Info, &ZevRewardGoalTaskReq::Info,
    &ZevRewardGoalTaskResp::Info, &ZevRewardGoalTaskTotalResp::Info, &ZevBuyOnSaleItemReq::Info,
    &ZevRewardGoalTaskLimitTimeBuy::Info, &ZevFreePowerTime::Info, &ZevFreePowerResp::Info, &ZevGetFreePowerReq::Info,
    &ZevGetFreePowerResp::Info, &GuideItemPB::Info, &GuidePB::Info, &ZevGuideListPB::Info, &SkipGuideReq::Info};
} // namespace signin_records
} // namespace zev
