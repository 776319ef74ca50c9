/*
 * Describes and copies the records that several message topics carry, such as rewards, formations,
 * player summaries, tasks and condition gifts. Each Info builds a static field array and then a
 * description from it on the first call, and returns that one object from then on. Copying is
 * either handed whole to CopyEveryMember or written out member by member after a presence check.
 * Beyond that, a formation can be queried and extended by name, and a player summary can total its
 * fight value and take over a lineup from a ranking detail.
 */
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
    // Statics in a function are initialised in the order they are reached, so the array is
    // complete when Describe reads it below.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(itemName)},
        {2, ZEV_MEMBER(count)},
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
        {1, ZEV_MEMBER(name)}, {2, ZEV_MEMBER(wuJiangs)}, {3, ZEV_MEMBER(wiseSkillIds)}, {4, ZEV_MEMBER(wiseSkillDatas)}, {5, ZEV_MEMBER(bossID)},
    };
    static const MessageInfo info = Describe<M>("ZevFormation", fields);
    return info;
}

void ZevFormation::CopyFrom(const Ref<ZevFormation>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFormation"))
        return;
    name = sou->name;
    // Plain assignment would leave both formations holding one list, and a name added through
    // addWuJiang on one would then show up in the other.
    CopyRefilled(wuJiangs, sou->wuJiangs);
    CopyRefilled(wiseSkillIds, sou->wiseSkillIds);
    CopyRefilled(wiseSkillDatas, sou->wiseSkillDatas);
}

// Compares names exactly and passes over blank entries, so asking for an empty name gives false
// even when the lineup has a blank slot.
bool ZevFormation::IsBattled(std::string_view wuJiangName) const
{
    for (const auto& w : wuJiangs)
        if (!w.IsNullOrEmpty() && w == wuJiangName)
            return true;
    return false;
}

// Adds a name only while the lineup has room and does not hold it yet. A refused name is dropped
// without notice, so a caller that needs to know must check with IsBattled afterwards.
void ZevFormation::addWuJiang(std::string_view wuJiangName)
{
    // The list may be null, and Add below needs a real one.
    if (wuJiangs.IsNull())
        wuJiangs = List<Text>::New();
    // The limit is five names: with four held, a new name becomes the fifth, and a further call
    // returns here with the list unchanged.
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
        {1, ZEV_MEMBER(playerID)}, {2, ZEV_MEMBER(playerName)}, {3, ZEV_MEMBER(headTexture)}, {4, ZEV_MEMBER(level)},          {5, ZEV_MEMBER(fight)},
        {6, ZEV_MEMBER(wuJiangs)}, {7, ZEV_MEMBER(vipLevel)},   {8, ZEV_MEMBER(armyName)},    {9, ZEV_MEMBER(wiseskillDatas)}, {10, ZEV_MEMBER(bossID)},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerBaseInfo", fields);
    return info;
}

void ZevPlayerBaseInfo::CopyFrom(const Ref<ZevPlayerBaseInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// Totals the fight of the listed entries and does not read the record's own fight member, so the
// two can differ. Entries of 300, null and 200 give 500; an empty list gives 0.
int64_t ZevPlayerBaseInfo::GetFight() const
{
    // The sum is kept in 64 bits from the start, so adding up several large values does not depend
    // on the width of a single entry.
    int64_t sum = 0;
    for (const auto& w : wuJiangs)
        if (w)
            sum += w->fight;
    return sum;
}

// Takes over only the lineup, army name and wise skill data; identity, level and the stored fight
// stay as they were. GetFight follows the new lineup at once, while the fight member keeps its
// earlier value.
void ZevPlayerBaseInfo::UpdatePlayerInfo(const Ref<ZevRankPlayerDetailResp>& detail)
{
    if (!CopySourcePresent(detail.get(), "ZevPlayerBaseInfo::UpdatePlayerInfo"))
        return;
    // Assigned unconditionally, so an empty lineup in the detail replaces the one held, unlike the
    // reward lists in the reward messages.
    wuJiangs = detail->wuJiangs;
    armyName = detail->armyName;
    wiseskillDatas = detail->wiseskillDatas;
}

const MessageInfo& ZevTaskContent::ZevReward::Info()
{
    using M = ZevTaskContent::ZevReward;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(count)},
    };
    // The nested class is registered with a dot, the way Protobuf writes nested names, not with
    // the C++ double colon.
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
    // Only rewards and activityPower carry the optional mark; the other five entries are plain.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(taskId)},
        {2, ZEV_MEMBER(taskType)},
        {3, ZEV_MEMBER(totalTime)},
        {4, ZEV_MEMBER(curTime)},
        {5, ZEV_MEMBER(clickReward)},
        {6, ZEV_MEMBER(rewards), field::Optional},
        {7, ZEV_MEMBER(activityPower), field::Optional},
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
    // The one member here that is not simply assigned; assignment would make both tasks hold the
    // same reward list.
    CopyMatched(rewards, sou->rewards);
    activityPower = sou->activityPower;
}

const MessageInfo& ZevConditionGiftTab::Info()
{
    using M = ZevConditionGiftTab;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(price)},       {2, ZEV_MEMBER(status)}, {3, ZEV_MEMBER(tradeId)}, {4, ZEV_MEMBER(title1)}, {5, ZEV_MEMBER(title2)},  {6, ZEV_MEMBER(desc)},
        {7, ZEV_MEMBER(rewardItems)}, {8, ZEV_MEMBER(fxList)}, {9, ZEV_MEMBER(itemId)},  {10, ZEV_MEMBER(worth)}, {11, ZEV_MEMBER(detail)}, {12, ZEV_MEMBER(oriPrice)},
    };
    static const MessageInfo info = Describe<M>("ZevConditionGiftTab", fields);
    return info;
}

// Changes this tab alone and stores the value as given, without a range check.
void ZevConditionGiftTab::ZevUpdateStatus(int32_t value)
{
    status = value;
}

const MessageInfo& ZevConditionGiftResp::Info()
{
    using M = ZevConditionGiftResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(giftName)},   {2, ZEV_MEMBER(giftID)},      {3, ZEV_MEMBER(conditionalType)},  {4, ZEV_MEMBER(giftDes)},
        {5, ZEV_MEMBER(leaveTime)},  {6, ZEV_MEMBER(textureName)}, {7, ZEV_MEMBER(fxName)},           {8, ZEV_MEMBER(conditionGiftTabs)},
        {9, ZEV_MEMBER(loginPopup)}, {10, ZEV_MEMBER(delayTime)},  {11, ZEV_MEMBER(isConditionGift)},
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
        {1, ZEV_MEMBER(hasNewConditionGift)},
        {2, ZEV_MEMBER(conditionGiftResps)},
    };
    static const MessageInfo info = Describe<M>("ActiveConditionGiftResp", fields);
    return info;
}

namespace shared_records_records
{
// Names the Info of all eight classes defined above, including the nested reward, which needs its
// own entry beside ZevTaskContent.
const MessageRegistrar registrar{
    &ZevRewardItem::Info,  &ZevFormation::Info,        &ZevPlayerBaseInfo::Info,    &ZevTaskContent::ZevReward::Info,
    &ZevTaskContent::Info, &ZevConditionGiftTab::Info, &ZevConditionGiftResp::Info, &ActiveConditionGiftResp::Info};
} // namespace shared_records_records
} // namespace zev
