#include "protocol/messages/strategist.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& FightSoulItem::Info()
{
    using M = FightSoulItem;
    static const MessageInfo info = Describe<M>("FightSoulItem", {
        {1, &M::id},
        {2, &M::type},
        {3, &M::star},
        {4, &M::level},
        {5, &M::totalExp},
        {6, &M::addVal},
        {7, &M::count},
        {8, &M::subType},
        {9, &M::addVal_1},
    });
    return info;
}

const MessageInfo& TavernItem::Info()
{
    using M = TavernItem;
    static const MessageInfo info = Describe<M>("TavernItem", {
        {1, &M::id},
        {2, &M::eventId},
        {3, &M::price},
        {4, &M::eventLevel},
        {5, &M::rewardItem},
        {6, &M::status},
        {7, &M::detail},
        {8, &M::uuId},
        {9, &M::priceType},
    });
    return info;
}

const MessageInfo& ZevWiseSkill::Info()
{
    using M = ZevWiseSkill;
    static const MessageInfo info = Describe<M>("ZevWiseSkill", {
        {1, &M::skillId},
        {2, &M::expCoefficient},
        {3, &M::activateItemId},
        {4, &M::activateItemNum},
        {5, &M::fragmentItemId},
        {6, &M::fragmentExp},
        {7, &M::type},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveAdd::Info()
{
    using M = WiseSkillPassiveAdd;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveAdd", {
        {1, &M::life},
        {2, &M::phyHurt},
        {3, &M::magHurt},
        {4, &M::defBao},
        {5, &M::phyDef},
        {6, &M::magDef},
        {7, &M::hit},
        {8, &M::dodge},
        {9, &M::crit},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveItem::Info()
{
    using M = WiseSkillPassiveItem;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveItem", {
        {1, &M::attributeId},
        {2, &M::addVal},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveInfo::Info()
{
    using M = WiseSkillPassiveInfo;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveInfo", {
        {1, &M::skillId},
        {2, &M::advancePassiveLevel},
        {3, &M::passsiveItems},
        {4, &M::nextPasssiveItems},
    });
    return info;
}

void FightSoulItem::CopyFrom(const Ref<FightSoulItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void TavernItem::CopyFrom(const Ref<TavernItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void WiseSkillPassiveItem::CopyFrom(const Ref<WiseSkillPassiveItem>& sou)
{
    CopyEveryMember(*this, sou);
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
