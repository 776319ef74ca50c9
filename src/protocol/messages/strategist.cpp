#include "protocol/messages/strategist.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& FightSoulItem::Info()
{
    using M = FightSoulItem;
    static const MessageInfo info = Describe<M>("FightSoulItem", {
        Field(1, &M::id),
        Field(2, &M::type),
        Field(3, &M::star),
        Field(4, &M::level),
        Field(5, &M::totalExp),
        Field(6, &M::addVal),
        Field(7, &M::count),
        Field(8, &M::subType),
        Field(9, &M::addVal_1),
    });
    return info;
}

const MessageInfo& TavernItem::Info()
{
    using M = TavernItem;
    static const MessageInfo info = Describe<M>("TavernItem", {
        Field(1, &M::id),
        Field(2, &M::eventId),
        Field(3, &M::price),
        Field(4, &M::eventLevel),
        Field(5, &M::rewardItem),
        Field(6, &M::status),
        Field(7, &M::detail),
        Field(8, &M::uuId),
        Field(9, &M::priceType),
    });
    return info;
}

const MessageInfo& ZevWiseSkill::Info()
{
    using M = ZevWiseSkill;
    static const MessageInfo info = Describe<M>("ZevWiseSkill", {
        Field(1, &M::skillId),
        Field(2, &M::expCoefficient),
        Field(3, &M::activateItemId),
        Field(4, &M::activateItemNum),
        Field(5, &M::fragmentItemId),
        Field(6, &M::fragmentExp),
        Field(7, &M::type),
    });
    return info;
}

const MessageInfo& WiseSkillPassiveAdd::Info()
{
    using M = WiseSkillPassiveAdd;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveAdd", {
        Field(1, &M::life),
        Field(2, &M::phyHurt),
        Field(3, &M::magHurt),
        Field(4, &M::defBao),
        Field(5, &M::phyDef),
        Field(6, &M::magDef),
        Field(7, &M::hit),
        Field(8, &M::dodge),
        Field(9, &M::crit),
    });
    return info;
}

const MessageInfo& WiseSkillPassiveItem::Info()
{
    using M = WiseSkillPassiveItem;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveItem", {
        Field(1, &M::attributeId),
        Field(2, &M::addVal),
    });
    return info;
}

const MessageInfo& WiseSkillPassiveInfo::Info()
{
    using M = WiseSkillPassiveInfo;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveInfo", {
        Field(1, &M::skillId),
        Field(2, &M::advancePassiveLevel),
        Field(3, &M::passsiveItems),
        Field(4, &M::nextPasssiveItems),
    });
    return info;
}

void FightSoulItem::CopyFrom(const Ref<FightSoulItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "FightSoulItem"))
        return;
    id = sou->id;
    type = sou->type;
    star = sou->star;
    level = sou->level;
    totalExp = sou->totalExp;
    addVal = sou->addVal;
    count = sou->count;
    subType = sou->subType;
    addVal_1 = sou->addVal_1;
}

void TavernItem::CopyFrom(const Ref<TavernItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "TavernItem"))
        return;
    id = sou->id;
    eventId = sou->eventId;
    price = sou->price;
    eventLevel = sou->eventLevel;
    rewardItem = sou->rewardItem;
    status = sou->status;
    detail = sou->detail;
    uuId = sou->uuId;
    priceType = sou->priceType;
}

void WiseSkillPassiveItem::CopyFrom(const Ref<WiseSkillPassiveItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "WiseSkillPassiveItem"))
        return;
    attributeId = sou->attributeId;
    addVal = sou->addVal;
}

void WiseSkillPassiveInfo::CopyFrom(const Ref<WiseSkillPassiveInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "WiseSkillPassiveInfo"))
        return;
    skillId = sou->skillId;
    advancePassiveLevel = sou->advancePassiveLevel;
    CopyCloned(passsiveItems, sou->passsiveItems);
    CopyCloned(nextPasssiveItems, sou->nextPasssiveItems);
}

namespace
{
const MessageRegistrar registrar{
    &FightSoulItem::Info,
    &TavernItem::Info,
    &ZevWiseSkill::Info,
    &WiseSkillPassiveAdd::Info,
    &WiseSkillPassiveItem::Info,
    &WiseSkillPassiveInfo::Info};
} // namespace
} // namespace zev
