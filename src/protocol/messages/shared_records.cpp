#include "protocol/messages/shared_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/ranking.h"

namespace zev
{
const MessageInfo& ZevRewardItem::Info()
{
    static const MessageInfo info = Describe<ZevRewardItem>("ZevRewardItem", {
        Field(1, &ZevRewardItem::itemName),
        Field(2, &ZevRewardItem::count),
    });
    return info;
}

void ZevRewardItem::CopyFrom(const Ref<ZevRewardItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevRewardItem"))
        return;
    itemName = sou->itemName;
    count = sou->count;
}

const MessageInfo& ZevFormation::Info()
{
    using M = ZevFormation;
    static const MessageInfo info = Describe<M>("ZevFormation", {
        Field(1, &M::name),
        Field(2, &M::wuJiangs),
        Field(3, &M::wiseSkillIds),
        Field(4, &M::wiseSkillDatas),
        Field(5, &M::bossID),
    });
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
    static const MessageInfo info = Describe<M>("ZevPlayerBaseInfo", {
        Field(1, &M::playerID),
        Field(2, &M::playerName),
        Field(3, &M::headTexture),
        Field(4, &M::level),
        Field(5, &M::fight),
        Field(6, &M::wuJiangs),
        Field(7, &M::vipLevel),
        Field(8, &M::armyName),
        Field(9, &M::wiseskillDatas),
        Field(10, &M::bossID),
    });
    return info;
}

void ZevPlayerBaseInfo::CopyFrom(const Ref<ZevPlayerBaseInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPlayerBaseInfo"))
        return;
    playerID = sou->playerID;
    playerName = sou->playerName;
    headTexture = sou->headTexture;
    level = sou->level;
    fight = sou->fight;
    wuJiangs = sou->wuJiangs;
    vipLevel = sou->vipLevel;
    armyName = sou->armyName;
    wiseskillDatas = sou->wiseskillDatas;
    bossID = sou->bossID;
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
    static const MessageInfo info = Describe<M>("ZevTaskContent.ZevReward", {
        Field(1, &M::id),
        Field(2, &M::count),
    });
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
    static const MessageInfo info = Describe<M>("ZevTaskContent", {
        Field(1, &M::taskId),
        Field(2, &M::taskType),
        Field(3, &M::totalTime),
        Field(4, &M::curTime),
        Field(5, &M::clickReward),
        Field(6, &M::rewards, field::Optional),
        Field(7, &M::activityPower, field::Optional),
    });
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
    static const MessageInfo info = Describe<M>("ZevConditionGiftTab", {
        Field(1, &M::price),
        Field(2, &M::status),
        Field(3, &M::tradeId),
        Field(4, &M::title1),
        Field(5, &M::title2),
        Field(6, &M::desc),
        Field(7, &M::rewardItems),
        Field(8, &M::fxList),
        Field(9, &M::itemId),
        Field(10, &M::worth),
        Field(11, &M::detail),
        Field(12, &M::oriPrice),
    });
    return info;
}

void ZevConditionGiftTab::ZevUpdateStatus(int32_t value)
{
    status = value;
}

const MessageInfo& ZevConditionGiftResp::Info()
{
    using M = ZevConditionGiftResp;
    static const MessageInfo info = Describe<M>("ZevConditionGiftResp", {
        Field(1, &M::giftName),
        Field(2, &M::giftID),
        Field(3, &M::conditionalType),
        Field(4, &M::giftDes),
        Field(5, &M::leaveTime),
        Field(6, &M::textureName),
        Field(7, &M::fxName),
        Field(8, &M::conditionGiftTabs),
        Field(9, &M::loginPopup),
        Field(10, &M::delayTime),
        Field(11, &M::isConditionGift),
    });
    return info;
}

void ZevConditionGiftResp::CopyFrom(const Ref<ZevConditionGiftResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevConditionGiftResp"))
        return;
    giftName = sou->giftName;
    giftID = sou->giftID;
    conditionalType = sou->conditionalType;
    giftDes = sou->giftDes;
    leaveTime = sou->leaveTime;
    textureName = sou->textureName;
    fxName = sou->fxName;
    conditionGiftTabs = sou->conditionGiftTabs;
    loginPopup = sou->loginPopup;
    delayTime = sou->delayTime;
    isConditionGift = sou->isConditionGift;
}

const MessageInfo& ActiveConditionGiftResp::Info()
{
    using M = ActiveConditionGiftResp;
    static const MessageInfo info = Describe<M>("ActiveConditionGiftResp", {
        Field(1, &M::hasNewConditionGift),
        Field(2, &M::conditionGiftResps),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevRewardItem::Info,        &ZevFormation::Info,        &ZevPlayerBaseInfo::Info,
                                 &ZevTaskContent::ZevReward::Info, &ZevTaskContent::Info, &ZevConditionGiftTab::Info,
                                 &ZevConditionGiftResp::Info, &ActiveConditionGiftResp::Info};
} // namespace
} // namespace zev
