/*
 * Gives the strategist, fight soul and tavern records their field tables and copy functions. Each
 * Info() ties the wire tags of a class to its members, and the registrar at the end lists these
 * functions so that the classes become known when the program starts. Most copies go through
 * CopyEveryMember; WiseSkillPassiveInfo copies by hand because its two lists need different
 * treatment.
 */
#include "protocol/messages/strategist.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
// The table is built on the first call and then shared by later ones, so a caller in another
// file's static initialisation finds it complete. The tag, not the position in the list,
// identifies a member on the wire.
const MessageInfo& FightSoulItem::Info()
{
    using M = FightSoulItem;
    static const MessageInfo info = Describe<M>("FightSoulItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(star)},
        {4, ZEV_MEMBER(level)},
        {5, ZEV_MEMBER(totalExp)},
        {6, ZEV_MEMBER(addVal)},
        {7, ZEV_MEMBER(count)},
        {8, ZEV_MEMBER(subType)},
        {9, ZEV_MEMBER(addVal_1)},
    });
    return info;
}

const MessageInfo& TavernItem::Info()
{
    using M = TavernItem;
    static const MessageInfo info = Describe<M>("TavernItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(eventId)},
        {3, ZEV_MEMBER(price)},
        {4, ZEV_MEMBER(eventLevel)},
        {5, ZEV_MEMBER(rewardItem)},
        {6, ZEV_MEMBER(status)},
        {7, ZEV_MEMBER(detail)},
        {8, ZEV_MEMBER(uuId)},
        {9, ZEV_MEMBER(priceType)},
    });
    return info;
}

const MessageInfo& ZevWiseSkill::Info()
{
    using M = ZevWiseSkill;
    static const MessageInfo info = Describe<M>("ZevWiseSkill", {
        {1, ZEV_MEMBER(skillId)},
        {2, ZEV_MEMBER(expCoefficient)},
        {3, ZEV_MEMBER(activateItemId)},
        {4, ZEV_MEMBER(activateItemNum)},
        {5, ZEV_MEMBER(fragmentItemId)},
        {6, ZEV_MEMBER(fragmentExp)},
        {7, ZEV_MEMBER(type)},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveAdd::Info()
{
    using M = WiseSkillPassiveAdd;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveAdd", {
        {1, ZEV_MEMBER(life)},
        {2, ZEV_MEMBER(phyHurt)},
        {3, ZEV_MEMBER(magHurt)},
        {4, ZEV_MEMBER(defBao)},
        {5, ZEV_MEMBER(phyDef)},
        {6, ZEV_MEMBER(magDef)},
        {7, ZEV_MEMBER(hit)},
        {8, ZEV_MEMBER(dodge)},
        {9, ZEV_MEMBER(crit)},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveItem::Info()
{
    using M = WiseSkillPassiveItem;
    static const MessageInfo info = Describe<M>("WiseSkillPassiveItem", {
        {1, ZEV_MEMBER(attributeId)},
        {2, ZEV_MEMBER(addVal)},
    });
    return info;
}

const MessageInfo& WiseSkillPassiveInfo::Info()
{
    using M = WiseSkillPassiveInfo;
    // Tags 3 and 4 hold lists of the same record type, so exchanging them would compile and swap
    // the current bonuses with the next ones.
    static const MessageInfo info = Describe<M>("WiseSkillPassiveInfo", {
        {1, ZEV_MEMBER(skillId)},
        {2, ZEV_MEMBER(advancePassiveLevel)},
        {3, ZEV_MEMBER(passsiveItems)},
        {4, ZEV_MEMBER(nextPasssiveItems)},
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
    // On failure nothing has been assigned yet, so the receiver keeps its old content.
    if (!CopySourcePresent(sou.get(), "WiseSkillPassiveInfo"))
        return;
    skillId = sou->skillId;
    advancePassiveLevel = sou->advancePassiveLevel;
    // Members are listed by hand here, so one added to the class needs its own line. Cloning the
    // items keeps later changes to the source's items out of this object.
    CopyCloned(passsiveItems, sou->passsiveItems);
    CopyCloned(nextPasssiveItems, sou->nextPasssiveItems);
}

namespace strategist_records
{
// A new record class in this file needs its Info listed here.
const MessageRegistrar registrar{
    &FightSoulItem::Info,
    &TavernItem::Info,
    &ZevWiseSkill::Info,
    &WiseSkillPassiveAdd::Info,
    &WiseSkillPassiveItem::Info,
    &WiseSkillPassiveInfo::Info};
} // namespace strategist_records
} // namespace zev
