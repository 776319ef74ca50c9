#include "protocol/messages/shared_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/ranking.h"

namespace zev
{
const MessageInfo& ZevRewardItem::Info()
{
    using M = ZevRewardItem;
    static const FieldOf<M> fields[] = {
        {1, &M::itemName},
        {2, &M::count},
    };
    static const MessageInfo info = Describe<M>("ZevRewardItem", fields);
    return info;
}

void ZevRewardItem::CopyFrom(const Ref<ZevRewardItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevFormation::Info()
{
    using M = ZevFormation;
    static const FieldOf<M> fields[] = {
        {1, &M::name}, {2, &M::wuJiangs}, {3, &M::wiseSkillIds}, {4, &M::wiseSkillDatas}, {5, &M::bossID},
    };
    static const MessageInfo info = Describe<M>("ZevFormation", fields);
    return info;
}

void ZevFormation::CopyFrom(const Ref<ZevFormation>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFormation"))
        return;
    name = sou->name;
    CopyRefilled(wuJiangs, sou->wuJiangs);
    CopyRefilled(wiseSkillIds, sou->wiseSkillIds);
    CopyRefilled(wiseSkillDatas, sou->wiseSkillDatas);
}

bool ZevFormation::IsBattled(std::string_view wuJiangName) const
{
    for (const auto& w : wuJiangs)
        if (!w.IsNullOrEmpty() && w == wuJiangName)
            return true;
    return false;
}

void ZevFormation::addWuJiang(std::string_view wuJiangName)
{
    if (wuJiangs.IsNull())
        wuJiangs = List<Text>::New();
    if (wuJiangs.Count() >= 5)
        return;
    for (const auto& w : wuJiangs)
        if (w == wuJiangName)
            return;
    wuJiangs.Add(Text(wuJiangName));
}

const MessageInfo& ZevPlayerBaseInfo::Info()
{
    using M = ZevPlayerBaseInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::playerID}, {2, &M::playerName}, {3, &M::headTexture}, {4, &M::level},          {5, &M::fight},
        {6, &M::wuJiangs}, {7, &M::vipLevel},   {8, &M::armyName},    {9, &M::wiseskillDatas}, {10, &M::bossID},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerBaseInfo", fields);
    return info;
}

void ZevPlayerBaseInfo::CopyFrom(const Ref<ZevPlayerBaseInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

int64_t ZevPlayerBaseInfo::GetFight() const
{
    int64_t sum = 0;
    for (const auto& w : wuJiangs)
        if (w)
            sum += w->fight;
    return sum;
}

void ZevPlayerBaseInfo::UpdatePlayerInfo(const Ref<ZevRankPlayerDetailResp>& detail)
{
    if (!CopySourcePresent(detail.get(), "ZevPlayerBaseInfo::UpdatePlayerInfo"))
        return;
    wuJiangs = detail->wuJiangs;
    armyName = detail->armyName;
    wiseskillDatas = detail->wiseskillDatas;
}

const MessageInfo& ZevTaskContent::ZevReward::Info()
{
    using M = ZevTaskContent::ZevReward;
    static const FieldOf<M> fields[] = {
        {1, &M::id},
        {2, &M::count},
    };
    static const MessageInfo info = Describe<M>("ZevTaskContent.ZevReward", fields);
    return info;
}

void ZevTaskContent::ZevReward::CopyFrom(const Ref<ZevReward>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTaskContent.ZevReward"))
        return;
    id = sou->id;
    count = sou->count;
}

const MessageInfo& ZevTaskContent::Info()
{
    using M = ZevTaskContent;
    static const FieldOf<M> fields[] = {
        {1, &M::taskId},
        {2, &M::taskType},
        {3, &M::totalTime},
        {4, &M::curTime},
        {5, &M::clickReward},
        {6, &M::rewards, field::Optional},
        {7, &M::activityPower, field::Optional},
    };
    static const MessageInfo info = Describe<M>("ZevTaskContent", fields);
    return info;
}

void ZevTaskContent::CopyFrom(const Ref<ZevTaskContent>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTaskContent"))
        return;
    taskId = sou->taskId;
    taskType = sou->taskType;
    totalTime = sou->totalTime;
    curTime = sou->curTime;
    clickReward = sou->clickReward;
    CopyMatched(rewards, sou->rewards);
    activityPower = sou->activityPower;
}

const MessageInfo& ZevConditionGiftTab::Info()
{
    using M = ZevConditionGiftTab;
    static const FieldOf<M> fields[] = {
        {1, &M::price},       {2, &M::status}, {3, &M::tradeId}, {4, &M::title1}, {5, &M::title2},  {6, &M::desc},
        {7, &M::rewardItems}, {8, &M::fxList}, {9, &M::itemId},  {10, &M::worth}, {11, &M::detail}, {12, &M::oriPrice},
    };
    static const MessageInfo info = Describe<M>("ZevConditionGiftTab", fields);
    return info;
}

void ZevConditionGiftTab::ZevUpdateStatus(int32_t value)
{
    status = value;
}

const MessageInfo& ZevConditionGiftResp::Info()
{
    using M = ZevConditionGiftResp;
    static const FieldOf<M> fields[] = {
        {1, &M::giftName},   {2, &M::giftID},      {3, &M::conditionalType},  {4, &M::giftDes},
        {5, &M::leaveTime},  {6, &M::textureName}, {7, &M::fxName},           {8, &M::conditionGiftTabs},
        {9, &M::loginPopup}, {10, &M::delayTime},  {11, &M::isConditionGift},
    };
    static const MessageInfo info = Describe<M>("ZevConditionGiftResp", fields);
    return info;
}

void ZevConditionGiftResp::CopyFrom(const Ref<ZevConditionGiftResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ActiveConditionGiftResp::Info()
{
    using M = ActiveConditionGiftResp;
    static const FieldOf<M> fields[] = {
        {1, &M::hasNewConditionGift},
        {2, &M::conditionGiftResps},
    };
    static const MessageInfo info = Describe<M>("ActiveConditionGiftResp", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &ZevRewardItem::Info,  &ZevFormation::Info,        &ZevPlayerBaseInfo::Info,    &ZevTaskContent::ZevReward::Info,
    &ZevTaskContent::Info, &ZevConditionGiftTab::Info, &ZevConditionGiftResp::Info, &ActiveConditionGiftResp::Info};
} // namespace
} // namespace zev
