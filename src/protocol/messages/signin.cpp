#include "protocol/messages/signin.h"

#include "engine/base/log.h"
#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <algorithm>
#include <string>

namespace zev
{
const MessageInfo& TotalSignReward::Info()
{
    using M = TotalSignReward;
    static const MessageInfo info = Describe<M>("TotalSignReward", {
        {1, &M::currentDay},
        {2, &M::needDay},
        {3, &M::status},
        {4, &M::rewarItemList},
    });
    return info;
}

void TotalSignReward::CopyFrom(const Ref<TotalSignReward>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& SignReward::Info()
{
    using M = SignReward;
    static const MessageInfo info = Describe<M>("SignReward", {
        {1, &M::day},
        {2, &M::vipLevel},
        {3, &M::signStatus},
        {4, &M::rewardItem},
    });
    return info;
}

void SignReward::CopyFrom(const Ref<SignReward>& sou)
{
    if (!CopySourcePresent(sou.get(), "SignReward"))
        return;
    day = sou->day;
    vipLevel = sou->vipLevel;
    signStatus = sou->signStatus;
    CopyClonedIfPresent(rewardItem, sou->rewardItem);
}

const MessageInfo& SignInitResp::Info()
{
    using M = SignInitResp;
    static const MessageInfo info = Describe<M>("SignInitResp", {
        {1, &M::monthSignTotal},
        {2, &M::month},
        {3, &M::signRewards},
        {4, &M::totalSignReward},
    });
    return info;
}

void SignInitResp::CopyFrom(const Ref<SignInitResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "SignInitResp"))
        return;
    monthSignTotal = sou->monthSignTotal;
    month = sou->month;
    CopyCloned(signRewards, sou->signRewards);
    CopyClonedIfPresent(totalSignReward, sou->totalSignReward);
}

const MessageInfo& SignReq::Info()
{
    using M = SignReq;
    static const MessageInfo info = Describe<M>("SignReq", {
        {1, &M::day},
    });
    return info;
}

const MessageInfo& SignResp::Info()
{
    using M = SignResp;
    static const MessageInfo info = Describe<M>("SignResp", {
        {1, &M::success},
        {2, &M::signStatus},
        {3, &M::monthSignTotal},
        {4, &M::playerInfo},
        {5, &M::info},
        {6, &M::packageItem},
        {7, &M::totalSignReward},
    });
    return info;
}

const MessageInfo& GetTotalSignRewardResp::Info()
{
    using M = GetTotalSignRewardResp;
    static const MessageInfo info = Describe<M>("GetTotalSignRewardResp", {
        {1, &M::success},
        {2, &M::totalSignReward},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevLoginGiftItem::Info()
{
    using M = ZevLoginGiftItem;
    static const MessageInfo info = Describe<M>("ZevLoginGiftItem", {
        {1, &M::day},
        {2, &M::status},
        {3, &M::rewardItems},
    });
    return info;
}

void ZevLoginGiftItem::CopyFrom(const Ref<ZevLoginGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLoginGiftItem"))
        return;
    day = sou->day;
    status = sou->status;
    if (sou->rewardItems.Count() > 0)
        rewardItems = sou->rewardItems;
}

const MessageInfo& ZevLoginGiftResp::Info()
{
    using M = ZevLoginGiftResp;
    static const MessageInfo info = Describe<M>("ZevLoginGiftResp", {
        {1, &M::items},
        {2, &M::allReceived},
    });
    return info;
}

const MessageInfo& ZevRewardLoginGiftReq::Info()
{
    using M = ZevRewardLoginGiftReq;
    static const MessageInfo info = Describe<M>("ZevRewardLoginGiftReq", {
        {1, &M::day},
    });
    return info;
}

const MessageInfo& ZevRewardLoginGiftResp::Info()
{
    using M = ZevRewardLoginGiftResp;
    static const MessageInfo info = Describe<M>("ZevRewardLoginGiftResp", {
        {1, &M::success},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
        {6, &M::allReceived},
    });
    return info;
}

const MessageInfo& ZevLeiJiLoginGiftItem::Info()
{
    using M = ZevLeiJiLoginGiftItem;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginGiftItem", {
        {1, &M::status},
        {2, &M::id},
        {3, &M::curDays},
        {4, &M::totalDays},
        {5, &M::loginDesc},
        {6, &M::rewardItems},
        {7, &M::vipLevel},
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
    CopyCloned(rewardItems, sou->rewardItems);
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevLeiJiLoginTab::Info()
{
    using M = ZevLeiJiLoginTab;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginTab", {
        {1, &M::tabType},
        {2, &M::title},
        {3, &M::desc},
        {4, &M::tabTitle},
        {5, &M::leiJiItems},
        {6, &M::vipLevel},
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
    CopyCloned(leiJiItems, sou->leiJiItems);
    vipLevel = sou->vipLevel;
}

const MessageInfo& ZevLeiJiLoginGiftResp::Info()
{
    using M = ZevLeiJiLoginGiftResp;
    static const MessageInfo info = Describe<M>("ZevLeiJiLoginGiftResp", {
        {1, &M::tabs},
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
        {1, &M::type},
        {2, &M::id},
    });
    return info;
}

const MessageInfo& LeiJiLoginGiftRewardResp::Info()
{
    using M = LeiJiLoginGiftRewardResp;
    static const MessageInfo info = Describe<M>("LeiJiLoginGiftRewardResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::infos, field::Absent},
        {4, &M::packageItems, field::Absent},
        {5, &M::vipLevelGiftResp},
    });
    return info;
}

const MessageInfo& ZevOnlineGiftResp::Info()
{
    using M = ZevOnlineGiftResp;
    static const MessageInfo info = Describe<M>("ZevOnlineGiftResp", {
        {1, &M::allRecieved},
        {2, &M::nextTime},
        {3, &M::rewarItemList},
    });
    return info;
}

void ZevOnlineGiftResp::CopyFrom(const Ref<ZevOnlineGiftResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevGetOnlineGiftResp::Info()
{
    using M = ZevGetOnlineGiftResp;
    static const MessageInfo info = Describe<M>("ZevGetOnlineGiftResp", {
        {1, &M::success},
        {2, &M::resp},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
    });
    return info;
}

const MessageInfo& ZevLevelGiftResp::Info()
{
    using M = ZevLevelGiftResp;
    static const MessageInfo info = Describe<M>("ZevLevelGiftResp", {
        {1, &M::items},
        {2, &M::allReceived},
    });
    return info;
}

const MessageInfo& GetCreateRoleRewardResp::Info()
{
    using M = GetCreateRoleRewardResp;
    static const MessageInfo info = Describe<M>("GetCreateRoleRewardResp", {
        {1, &M::success},
        {2, &M::resp},
        {3, &M::playerInfo},
        {4, &M::wujiangInfo},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevGiftCodeReq::Info()
{
    using M = ZevGiftCodeReq;
    static const MessageInfo info = Describe<M>("ZevGiftCodeReq", {
        {1, &M::code},
    });
    return info;
}

const MessageInfo& ZevGiftCodeResp::Info()
{
    using M = ZevGiftCodeResp;
    static const MessageInfo info = Describe<M>("ZevGiftCodeResp", {
        {1, &M::status},
        {2, &M::items},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
    });
    return info;
}

const MessageInfo& DailyTaskInfo::Info()
{
    using M = DailyTaskInfo;
    static const MessageInfo info = Describe<M>("DailyTaskInfo", {
        {1, &M::tasks, field::Optional},
    });
    return info;
}

const MessageInfo& ZevDailyTaskVitalityBox::Info()
{
    using M = ZevDailyTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevDailyTaskVitalityBox", {
        {1, &M::boxId},
        {2, &M::status},
        {3, &M::items},
        {4, &M::vitality},
    });
    return info;
}

void ZevDailyTaskVitalityBox::CopyFrom(const Ref<ZevDailyTaskVitalityBox>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDailyTaskVitalityBox"))
        return;
    boxId = sou->boxId;
    status = sou->status;
    CopyCloned(items, sou->items);
    vitality = sou->vitality;
}

const MessageInfo& DailyTaskResp::Info()
{
    using M = DailyTaskResp;
    static const MessageInfo info = Describe<M>("DailyTaskResp", {
        {1, &M::success},
        {2, &M::levelup},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::activityPower},
        {7, &M::dailyTaskVitalityBoxes},
    });
    return info;
}

const MessageInfo& ZevInitTaskVitalityBox::Info()
{
    using M = ZevInitTaskVitalityBox;
    static const MessageInfo info = Describe<M>("ZevInitTaskVitalityBox", {
        {1, &M::dailyTaskVitalityBoxes},
        {2, &M::curVitality},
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
        {1, &M::success},
        {2, &M::items},
        {3, &M::infos},
        {4, &M::packageItems},
        {5, &M::playerInfo},
        {6, &M::dailyTaskVitalityBoxes},
    });
    return info;
}

const MessageInfo& ZevGoalTaskItem::Info()
{
    using M = ZevGoalTaskItem;
    static const MessageInfo info = Describe<M>("ZevGoalTaskItem", {
        {1, &M::day},
        {2, &M::taskId},
        {3, &M::taskType},
        {4, &M::needCount},
        {5, &M::currentCount},
        {6, &M::status},
        {7, &M::rewards, field::Optional},
        {8, &M::val, field::Optional},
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
    val = sou->val;
}

const MessageInfo& ZevGoalTaskLimitBuyItem::Info()
{
    using M = ZevGoalTaskLimitBuyItem;
    static const MessageInfo info = Describe<M>("ZevGoalTaskLimitBuyItem", {
        {1, &M::day},
        {2, &M::itemId},
        {3, &M::count},
        {4, &M::price},
        {5, &M::canBuyTimes},
        {6, &M::discount},
        {7, &M::taskId},
        {8, &M::status},
        {9, &M::maxTimes},
    });
    return info;
}

void ZevGoalTaskLimitBuyItem::CopyFrom(const Ref<ZevGoalTaskLimitBuyItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevGoalTaskResp::Info()
{
    using M = ZevGoalTaskResp;
    static const MessageInfo info = Describe<M>("ZevGoalTaskResp", {
        {1, &M::tasks},
        {2, &M::currentDay},
        {3, &M::totalDay},
        {4, &M::expireTime},
        {5, &M::todayExpireTime},
        {6, &M::total},
        {7, &M::totalReceived},
        {8, &M::totalRewards},
        {9, &M::onSaleItems},
        {10, &M::isGoalTaskGet},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskReq::Info()
{
    using M = ZevRewardGoalTaskReq;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskReq", {
        {1, &M::taskId},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskResp::Info()
{
    using M = ZevRewardGoalTaskResp;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::infos},
        {4, &M::packageItems},
        {5, &M::fightSoulItems},
        {6, &M::item},
        {7, &M::total},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskTotalResp::Info()
{
    using M = ZevRewardGoalTaskTotalResp;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskTotalResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::infos},
        {4, &M::packageItems},
        {5, &M::totalReceived},
        {6, &M::rewardItem},
        {7, &M::isCloseInterFace},
    });
    return info;
}

const MessageInfo& ZevBuyOnSaleItemReq::Info()
{
    using M = ZevBuyOnSaleItemReq;
    static const MessageInfo info = Describe<M>("ZevBuyOnSaleItemReq", {
        {1, &M::taskId},
    });
    return info;
}

const MessageInfo& ZevRewardGoalTaskLimitTimeBuy::Info()
{
    using M = ZevRewardGoalTaskLimitTimeBuy;
    static const MessageInfo info = Describe<M>("ZevRewardGoalTaskLimitTimeBuy", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::infos},
        {4, &M::items},
        {5, &M::item},
    });
    return info;
}

const MessageInfo& ZevFreePowerTime::Info()
{
    using M = ZevFreePowerTime;
    static const MessageInfo info = Describe<M>("ZevFreePowerTime", {
        {1, &M::id},
        {2, &M::received},
        {3, &M::startTime},
        {4, &M::endTime},
        {5, &M::freePowerType},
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
        {1, &M::id},
        {2, &M::timesup},
        {3, &M::times},
        {4, &M::freePowerType},
    });
    return info;
}

void ZevFreePowerResp::CopyFrom(const Ref<ZevFreePowerResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFreePowerResp"))
        return;
    id = sou->id;
    timesup = sou->timesup;
    CopyMatchedOrRefilled(times, sou->times);
    freePowerType = sou->freePowerType;
}

const MessageInfo& ZevGetFreePowerReq::Info()
{
    using M = ZevGetFreePowerReq;
    static const MessageInfo info = Describe<M>("ZevGetFreePowerReq", {
        {1, &M::id},
        {2, &M::wuJiangName},
        {3, &M::clickCount},
    });
    return info;
}

const MessageInfo& ZevGetFreePowerResp::Info()
{
    using M = ZevGetFreePowerResp;
    static const MessageInfo info = Describe<M>("ZevGetFreePowerResp", {
        {1, &M::success},
        {2, &M::addPower},
        {3, &M::freePowerResp},
        {4, &M::playerInfo},
    });
    return info;
}

const MessageInfo& GuideItemPB::Info()
{
    using M = GuideItemPB;
    static const MessageInfo info = Describe<M>("GuideItemPB", {
        {1, &M::step},
        {2, &M::finished},
    });
    return info;
}

const MessageInfo& GuidePB::Info()
{
    using M = GuidePB;
    static const MessageInfo info = Describe<M>("GuidePB", {
        {1, &M::index},
        {2, &M::unlockLevel},
        {3, &M::unlockLevelId},
        {4, &M::finished},
        {5, &M::steps},
    });
    return info;
}

const MessageInfo& ZevGuideListPB::Info()
{
    using M = ZevGuideListPB;
    static const MessageInfo info = Describe<M>("ZevGuideListPB", {
        {1, &M::guides},
    });
    return info;
}

const MessageInfo& SkipGuideReq::Info()
{
    using M = SkipGuideReq;
    static const MessageInfo info = Describe<M>("SkipGuideReq", {
        {1, &M::guide},
        {2, &M::skipStep},
        {3, &M::level},
        {4, &M::levelId},
    });
    return info;
}

namespace
{
// The all-received rule of the login and level gift lists.
template <class R>
void CopyUnlessAllReceived(R& receiver, const R& sou)
{
    receiver.allReceived = sou.allReceived;
    if (receiver.allReceived)
        return;
    CopyMatchedOrRefilled(receiver.items, sou.items);
}
} // namespace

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

Ref<SignReward> SignInitResp::TodaySignReward() const
{
    bool canSign = false;
    for (const auto& r : signRewards)
        if (r && r->signStatus == ESignStatus::CAN_SIGN)
            canSign = true;
    const int32_t wanted = canSign ? monthSignTotal + 1 : monthSignTotal;
    for (const auto& r : signRewards)
        if (r && r->day == wanted)
            return r;
    return nullptr;
}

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
    curVitality += val->activityPower;
}

void ZevInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes(const List<Ref<ZevDailyTaskVitalityBox>>& val)
{
    if (val.Count() > dailyTaskVitalityBoxes.Count())
        LogError("ZevInitTaskVitalityBox::UpdatedailyTaskVitalityBoxes: " + std::to_string(val.Count()) +
                 " boxes for a list of " + std::to_string(dailyTaskVitalityBoxes.Count()) +
                 "; the extra ones are dropped");
    const std::size_t count = std::min(val.Count(), dailyTaskVitalityBoxes.Count());
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto& box = dailyTaskVitalityBoxes[i];
        if (!box || !val[i])
            continue;
        box->boxId = val[i]->boxId;
        box->status = val[i]->status;
    }
}

void ZevGoalTaskResp::UpdateGoalTaskItem(const Ref<ZevGoalTaskItem>& item)
{
    if (!item)
        return;
    for (const auto& t : tasks)
        if (t && t->taskId == item->taskId)
        {
            if (t != item)
                t->CopyFrom(item);
            return;
        }
}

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

namespace
{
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
} // namespace
} // namespace zev
