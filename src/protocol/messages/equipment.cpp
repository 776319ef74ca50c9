/*
 * Describes the equipment, forging, quenching and book-tech messages by field tables, and
 * registers them all at the end. Each Info() builds its table once and returns the same object
 * from then on. The tables also drive copying: a CopyFrom that calls CopyEveryMember follows its
 * table, while ExclusiveWeapon and ZevEquipment name the members they copy by hand. Whoever adds a
 * member therefore has to look at both the table and the CopyFrom of its class.
 */
#include "protocol/messages/equipment.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/shape_tables.h"

#include <string>

namespace zev
{
// The function-local static is built on the first call, and the language guarantees that this
// happens once even when several threads arrive together. The returned reference stays valid until
// the program ends. The other Info() methods here work the same way.
const MessageInfo& ZevUseMaterial::Info()
{
    using M = ZevUseMaterial;
    // Each row ties a tag to a member. The name given here is also what CopyEveryMember passes on
    // for the log entry about a missing source.
    static const MessageInfo info = Describe<M>("ZevUseMaterial", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(needCount)},
    });
    return info;
}

void ZevUseMaterial::CopyFrom(const Ref<ZevUseMaterial>& sou)
{
    // Copies each member that the table lists, along with the unknown fields. A null sou is logged
    // and leaves this object unchanged, and copying an object onto itself does nothing.
    CopyEveryMember(*this, sou);
}

const MessageInfo& FactionWeaponAttr::Info()
{
    using M = FactionWeaponAttr;
    static const MessageInfo info = Describe<M>("FactionWeaponAttr", {
        {1, ZEV_MEMBER(country)},
        {2, ZEV_MEMBER(weaponFactionAdd)},
    });
    return info;
}

const MessageInfo& ExclusiveAttributeItem::Info()
{
    using M = ExclusiveAttributeItem;
    static const MessageInfo info = Describe<M>("ExclusiveAttributeItem", {
        {1, ZEV_MEMBER(attributeName)},
        {2, ZEV_MEMBER(formerAttribute)},
        {3, ZEV_MEMBER(laterAttribute)},
    });
    return info;
}

const MessageInfo& ExclusiveWeapon::Info()
{
    using M = ExclusiveWeapon;
    static const MessageInfo info = Describe<M>("ExclusiveWeapon", {
        {1, ZEV_MEMBER(weaponName)},
        {2, ZEV_MEMBER(wuJiangName)},
        {3, ZEV_MEMBER(weaponState)},
        {4, ZEV_MEMBER(currentQuenchingExp)},
        {5, ZEV_MEMBER(alreadyInputNum)},
        {6, ZEV_MEMBER(forgeRestTime)},
        {7, ZEV_MEMBER(exclusiveAttributes)},
        {8, ZEV_MEMBER(forgeLevel)},
        {9, ZEV_MEMBER(breakLevel)},
    });
    return info;
}

// Written by hand because the attribute list follows another rule than in CopyEveryMember, which
// would share the list object itself. Only the members named here are carried over, so a new row
// in the table needs its own line as well.
void ExclusiveWeapon::CopyFrom(const Ref<ExclusiveWeapon>& sou)
{
    // This check has to come first, as every line below reads through sou. Returning here leaves
    // the receiver untouched.
    if (!CopySourcePresent(sou.get(), "ExclusiveWeapon"))
        return;
    weaponName = sou->weaponName;
    wuJiangName = sou->wuJiangName;
    weaponState = sou->weaponState;
    currentQuenchingExp = sou->currentQuenchingExp;
    alreadyInputNum = sou->alreadyInputNum;
    forgeRestTime = sou->forgeRestTime;
    forgeLevel = sou->forgeLevel;
    // The receiver's list is refilled with the source's elements themselves. The two weapons thus
    // share the attribute records, so a change made to one record shows in both.
    CopyRefilled(exclusiveAttributes, sou->exclusiveAttributes);
    breakLevel = sou->breakLevel;
}

const MessageInfo& ForgeMaterialItemInfo::Info()
{
    using M = ForgeMaterialItemInfo;
    static const MessageInfo info = Describe<M>("ForgeMaterialItemInfo", {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(requireNum)},
    });
    return info;
}

const MessageInfo& ForgeMaterialItem::Info()
{
    using M = ForgeMaterialItem;
    static const MessageInfo info = Describe<M>("ForgeMaterialItem", {
        {1, ZEV_MEMBER(itemsInfo)},
        {2, ZEV_MEMBER(forgeLevel)},
        {3, ZEV_MEMBER(goldConsume)},
        {4, ZEV_MEMBER(wujiangName)},
    });
    return info;
}

const MessageInfo& ZevEquipAttrDetail::Info()
{
    using M = ZevEquipAttrDetail;
    // The rows listed here go from tag 5 straight to 13, which leaves 6 to 12 for the combat
    // attributes that CombatAttributeFields numbers from 6. A new row must stay clear of that
    // range.
    static const MessageInfo info = Describe<M>("ZevEquipAttrDetail", CombatAttributeFields<M>(6),
                                                {
                                                    {1, ZEV_MEMBER(star)},
                                                    {2, ZEV_MEMBER(leaveBreakLevel)},
                                                    {3, ZEV_MEMBER(level)},
                                                    {4, ZEV_MEMBER(modelName)},
                                                    {5, ZEV_MEMBER(assistModelName)},
                                                    {13, ZEV_MEMBER(breakLevel)},
                                                });
    return info;
}

void ZevEquipAttrDetail::CopyFrom(const Ref<ZevEquipAttrDetail>& sou)
{
    // The combat attributes are part of the same table, so they are copied too without being named
    // here.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevEquipment::Info()
{
    using M = ZevEquipment;
    static const MessageInfo info = Describe<M>("ZevEquipment", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(detail)},
        {4, ZEV_MEMBER(owner)},
        {5, ZEV_MEMBER(nextLevelMoney)},
        {6, ZEV_MEMBER(successRate)},
        {7, ZEV_MEMBER(extra)},
    });
    return info;
}

// Written by hand because detail is cloned, and only when the source has one; CopyEveryMember
// would share the record and would also take over a null. The member extra is not among those
// copied, so the receiver keeps its own.
void ZevEquipment::CopyFrom(const Ref<ZevEquipment>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevEquipment"))
        return;
    name = sou->name;
    type = sou->type;
    // With a detail in the source, the receiver gets a copy, and later changes to it do not reach
    // the source. Without one, the receiver's existing detail stays, so after the call it may
    // belong to an earlier state than the members around it.
    CopyClonedIfPresent(detail, sou->detail);
    owner = sou->owner;
    nextLevelMoney = sou->nextLevelMoney;
    successRate = sou->successRate;
}

const MessageInfo& ZevZevEquipLevelupReq::Info()
{
    using M = ZevZevEquipLevelupReq;
    // The level sits at tag 3 here, where ZevEquipBreakupReq has breakLevel; the first two rows of
    // both requests are the same.
    static const MessageInfo info = Describe<M>("ZevZevEquipLevelupReq", {
        {1, ZEV_MEMBER(owner)},
        {2, ZEV_MEMBER(equipType)},
        {3, ZEV_MEMBER(level)},
    });
    return info;
}

const MessageInfo& ZevEquipLevelupResp::Info()
{
    using M = ZevEquipLevelupResp;
    static const MessageInfo info = Describe<M>("ZevEquipLevelupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupResp::Info()
{
    using M = ZevEquipAutoLevelupResp;
    // The five counters mix the prefixes leave and level, but their tags follow the digit in the
    // name plus two: leave1Count is 3, level2Count is 4 and leave5Count is 7.
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(costMoney)},
        {3, ZEV_MEMBER(leave1Count)},
        {4, ZEV_MEMBER(level2Count)},
        {5, ZEV_MEMBER(level3Count)},
        {6, ZEV_MEMBER(leave4Count)},
        {7, ZEV_MEMBER(leave5Count)},
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupRespExt::Info()
{
    using M = ZevEquipAutoLevelupRespExt;
    // Nests a whole reply under resp instead of repeating its counters, so status and costMoney
    // are reached through resp.
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupRespExt", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevEquipBreakupReq::Info()
{
    using M = ZevEquipBreakupReq;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupReq", {
        {1, ZEV_MEMBER(owner)},
        {2, ZEV_MEMBER(equipType)},
        {3, ZEV_MEMBER(breakLevel)},
    });
    return info;
}

const MessageInfo& ZevEquipBreakupResp::Info()
{
    using M = ZevEquipBreakupResp;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(mats)},
        {4, ZEV_MEMBER(weapon)},
    });
    return info;
}

const MessageInfo& ExclusiveForgeReq::Info()
{
    using M = ExclusiveForgeReq;
    // A request without members still has a table, only an empty one. Loops over its fields do
    // nothing, and it can be registered and created like the other messages.
    static const MessageInfo info = Describe<M>("ExclusiveForgeReq", {});
    return info;
}

const MessageInfo& QuenchingMaterialItem::Info()
{
    using M = QuenchingMaterialItem;
    static const MessageInfo info = Describe<M>("QuenchingMaterialItem", {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(expAddition)},
        {3, ZEV_MEMBER(cost)},
    });
    return info;
}

const MessageInfo& ExclusiveForgeResp::Info()
{
    using M = ExclusiveForgeResp;
    static const MessageInfo info = Describe<M>("ExclusiveForgeResp", {
        {1, ZEV_MEMBER(exclusiveWeapons)},
        {2, ZEV_MEMBER(quenchingMaterials)},
        {3, ZEV_MEMBER(forgeMaterials)},
        {4, ZEV_MEMBER(limitNum)},
        {5, ZEV_MEMBER(maxForgeLevel)},
        {6, ZEV_MEMBER(requireQuenchingExp)},
        {7, ZEV_MEMBER(forgeTotalTime)},
    });
    return info;
}

const MessageInfo& ExclusiveWeaponsAttributeResp::Info()
{
    using M = ExclusiveWeaponsAttributeResp;
    static const MessageInfo info = Describe<M>("ExclusiveWeaponsAttributeResp", {
        {1, ZEV_MEMBER(exclusiveWeapons)},
    });
    return info;
}

const MessageInfo& ForgeReq::Info()
{
    using M = ForgeReq;
    static const MessageInfo info = Describe<M>("ForgeReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& ForgeResp::Info()
{
    using M = ForgeResp;
    // packageItemInfo is marked field::Absent, like taskContents in the envelope, which is null
    // until a reply carries entries. Code that reads it has to allow for null.
    static const MessageInfo info = Describe<M>("ForgeResp", {
        {1, ZEV_MEMBER(weapon)},
        {2, ZEV_MEMBER(packageItemInfo), field::Absent},
        {3, ZEV_MEMBER(tips)},
        {4, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& FastForgeReq::Info()
{
    using M = FastForgeReq;
    static const MessageInfo info = Describe<M>("FastForgeReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& FastForgeResp::Info()
{
    using M = FastForgeResp;
    // Agrees with ForgeResp on weapon, tips and success, but tag 2 is wuJ here and packageItemInfo
    // there, so the two tables cannot stand in for each other.
    static const MessageInfo info = Describe<M>("FastForgeResp", {
        {1, ZEV_MEMBER(weapon)},
        {2, ZEV_MEMBER(wuJ)},
        {3, ZEV_MEMBER(tips)},
        {4, ZEV_MEMBER(success)},
        {5, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ForgeCompleteReq::Info()
{
    using M = ForgeCompleteReq;
    static const MessageInfo info = Describe<M>("ForgeCompleteReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& ForgeCompleteResp::Info()
{
    using M = ForgeCompleteResp;
    // The first four rows match FastForgeResp; tag 5 is wujiangdetial here and playerInfo there.
    static const MessageInfo info = Describe<M>("ForgeCompleteResp", {
        {1, ZEV_MEMBER(weapon)},
        {2, ZEV_MEMBER(wuJ)},
        {3, ZEV_MEMBER(tips)},
        {4, ZEV_MEMBER(success)},
        {5, ZEV_MEMBER(wujiangdetial)},
    });
    return info;
}

const MessageInfo& QuenchingReq::Info()
{
    using M = QuenchingReq;
    static const MessageInfo info = Describe<M>("QuenchingReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& QuenchingResp::Info()
{
    using M = QuenchingResp;
    // The members shared with the forge replies have other tags here, for example tips at 5
    // instead of 3 and success at 6 instead of 4. Rows cannot be pasted between these tables
    // without renumbering them.
    static const MessageInfo info = Describe<M>("QuenchingResp", {
        {1, ZEV_MEMBER(weapon)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(packageItemInfo)},
        {4, ZEV_MEMBER(wuJ)},
        {5, ZEV_MEMBER(tips)},
        {6, ZEV_MEMBER(success)},
        {7, ZEV_MEMBER(wujiangdetial)},
    });
    return info;
}

const MessageInfo& ZevBookTech::Info()
{
    using M = ZevBookTech;
    static const MessageInfo info = Describe<M>("ZevBookTech", {
        {1, ZEV_MEMBER(techType)},
        {2, ZEV_MEMBER(level)},
        {3, ZEV_MEMBER(maxLevel)},
        {4, ZEV_MEMBER(exp)},
        {5, ZEV_MEMBER(needExp)},
        {6, ZEV_MEMBER(addVal)},
        {7, ZEV_MEMBER(nextAddVal)},
        {8, ZEV_MEMBER(researchSilver)},
        {9, ZEV_MEMBER(researchGold)},
        {10, ZEV_MEMBER(isActive)},
        {11, ZEV_MEMBER(isBreakUp)},
        {12, ZEV_MEMBER(researchMat)},
        {13, ZEV_MEMBER(breaklevel)},
        {14, ZEV_MEMBER(breakUpMats)},
        {15, ZEV_MEMBER(nextlevel)},
    });
    return info;
}

void ZevBookTech::CopyFrom(const Ref<ZevBookTech>& sou)
{
    // Any record or list among the members is shared with sou and not cloned. Changing its
    // contents through one object is seen through the other, while assigning a new record or list
    // to the member affects only that object.
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBookTechActiveReq::Info()
{
    using M = ZevBookTechActiveReq;
    static const MessageInfo info = Describe<M>("ZevBookTechActiveReq", {
        {1, ZEV_MEMBER(techType)},
        {2, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& ZevBookTechActivrResp::Info()
{
    using M = ZevBookTechActivrResp;
    static const MessageInfo info = Describe<M>("ZevBookTechActivrResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(bookTech)},
        {3, ZEV_MEMBER(bookItem)},
        {4, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchReq::Info()
{
    using M = ZevBookTechResearchReq;
    // reserarchType takes tag 1, which moves techType to 2 and wuJiangName to 3; in
    // ZevBookTechActiveReq they are 1 and 2.
    static const MessageInfo info = Describe<M>("ZevBookTechResearchReq", {
        {1, ZEV_MEMBER(reserarchType)},
        {2, ZEV_MEMBER(techType)},
        {3, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResp::Info()
{
    using M = ZevBookTechResearchResp;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(multiple)},
        {5, ZEV_MEMBER(addExp)},
        {6, ZEV_MEMBER(cost)},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResult::Info()
{
    using M = ZevBookTechResearchResult;
    // Carries four of the members of ZevBookTechResearchResp under tags of its own: multiple,
    // addExp and cost are 2, 3 and 4 here but 4, 5 and 6 there.
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResult", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(multiple)},
        {3, ZEV_MEMBER(addExp)},
        {4, ZEV_MEMBER(cost)},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenReq::Info()
{
    using M = ZevBookTechResearchTenReq;
    // Wraps a request in req and adds a count, so the type and name of the research are set on the
    // nested record and not here.
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenReq", {
        {1, ZEV_MEMBER(req)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenResp::Info()
{
    using M = ZevBookTechResearchTenResp;
    // wuJiang, playerInfo and packageItems appear once for the whole reply, beside results,
    // whereas ZevBookTechResearchResp carries the first two next to its single outcome.
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenResp", {
        {1, ZEV_MEMBER(results)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyRes::Info()
{
    using M = ZevBookTechIntensifyRes;
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyRes", {
        {1, ZEV_MEMBER(level)},
        {2, ZEV_MEMBER(bookType)},
        {3, ZEV_MEMBER(wujiangName)},
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyResp::Info()
{
    using M = ZevBookTechIntensifyResp;
    // packageItems is marked field::Absent here but not in ZevBookTechResearchTenResp, so the two
    // members may differ in how they look when nothing was sent. Check for null before using this
    // one.
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems), field::Absent},
    });
    return info;
}

namespace
{
// Texts that are both absent or empty count as equal; otherwise both present and equal.
bool IsStrEqual(const Text& a, const Text& b)
{
    // Covers null against null, null against empty and empty against empty. Past this point at
    // least one of the two holds characters.
    if (a.IsNullOrEmpty() && b.IsNullOrEmpty())
        return true;
    // The null tests come before the comparison, so == is reached only with two texts that are
    // present. Null against "a" ends as false here, and so does empty against "a", through the
    // comparison itself.
    return !a.IsNull() && !b.IsNull() && a == b;
}
} // namespace

// Tells whether two records mean the same piece of equipment, not whether their contents match.
// Only name, owner and type count: two records that differ just in nextLevelMoney, say 100 and
// 200, or in detail are equal. A null equip equals nothing.
bool ZevEquipment::IsEqual(const Ref<ZevEquipment>& equip) const
{
    if (!equip)
        return false;
    return IsStrEqual(name, equip->name) && IsStrEqual(owner, equip->owner) && type == equip->type;
}

namespace equipment_records
{
// Takes the addresses of the Info functions and not the tables themselves. A message class added
// to this file belongs in this list too: CopyEveryMemberTest walks the registered messages, so one
// that is left out would not have its copying tested.
const MessageRegistrar registrar{&ZevUseMaterial::Info,
                                 &FactionWeaponAttr::Info,
                                 &ExclusiveAttributeItem::Info,
                                 &ExclusiveWeapon::Info,
                                 &ForgeMaterialItemInfo::Info,
                                 &ForgeMaterialItem::Info,
                                 &ZevEquipAttrDetail::Info,
                                 &ZevEquipment::Info,
                                 &ZevZevEquipLevelupReq::Info,
                                 &ZevEquipLevelupResp::Info,
                                 &ZevEquipAutoLevelupResp::Info,
                                 &ZevEquipAutoLevelupRespExt::Info,
                                 &ZevEquipBreakupReq::Info,
                                 &ZevEquipBreakupResp::Info,
                                 &ExclusiveForgeReq::Info,
                                 &QuenchingMaterialItem::Info,
                                 &ExclusiveForgeResp::Info,
                                 &ExclusiveWeaponsAttributeResp::Info,
                                 &ForgeReq::Info,
                                 &ForgeResp::Info,
                                 &FastForgeReq::Info,
                                 &FastForgeResp::Info,
                                 &ForgeCompleteReq::Info,
                                 &ForgeCompleteResp::Info,
                                 &QuenchingReq::Info,
                                 &QuenchingResp::Info,
                                 &ZevBookTech::Info,
                                 &ZevBookTechActiveReq::Info,
                                 &ZevBookTechActivrResp::Info,
                                 &ZevBookTechResearchReq::Info,
                                 &ZevBookTechResearchResp::Info,
                                 &ZevBookTechResearchResult::Info,
                                 &ZevBookTechResearchTenReq::Info,
                                 &ZevBookTechResearchTenResp::Info,
                                 &ZevBookTechIntensifyRes::Info,
                                 &ZevBookTechIntensifyResp::Info};
} // namespace equipment_records
} // namespace zev
