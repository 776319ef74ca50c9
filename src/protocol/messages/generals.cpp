/*
 * Describes the short records of a general and keeps two of them up to date: the mentor's
 * apprentice lists and the summary shown in lists. The summary can be refreshed from another
 * summary, through a generic member copy, or from a full `ZevWuJiang`, by picking values out of
 * its nested records. The second way reads each nested record only if it exists, and several
 * values keep their earlier state when it does not. The mentor is shared along both ways, so an
 * apprentice update made through one holder is seen by the others.
 */
#include "protocol/messages/generals.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"

namespace zev
{
const MessageInfo& GradeInfo::Info()
{
    using M = GradeInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(percent)},
    };
    static const MessageInfo info = Describe<M>("GradeInfo", fields);
    return info;
}

void GradeInfo::CopyFrom(const Ref<GradeInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// `fightGrades` is the one row marked `field::Absent`, matching its declaration in the header,
// where the list is not created with `New()` as the lists of `Mentor` are. Code that uses it has
// to allow for a list that is not there yet.
const MessageInfo& ZevPlayerWuJiangInfo::Info()
{
    using M = ZevPlayerWuJiangInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(weaponHandType)},
        {3, ZEV_MEMBER(weaponModelName)},
        {4, ZEV_MEMBER(weaponAssistName)},
        {5, ZEV_MEMBER(star)},
        {6, ZEV_MEMBER(level)},
        {7, ZEV_MEMBER(breakLevel)},
        {8, ZEV_MEMBER(fight)},
        {9, ZEV_MEMBER(height)},
        {10, ZEV_MEMBER(isAwake)},
        {11, ZEV_MEMBER(fightGrades), field::Absent},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerWuJiangInfo", fields);
    return info;
}

const MessageInfo& AttributeItems::Info()
{
    using M = AttributeItems;
    static const MessageInfo info = Describe<M>("AttributeItems", {
                                                                      {1, ZEV_MEMBER(name)},
                                                                      {2, ZEV_MEMBER(value)},
                                                                  });
    return info;
}

const MessageInfo& Mentor::Info()
{
    using M = Mentor;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(title)},          {2, ZEV_MEMBER(mentorValue)},   {3, ZEV_MEMBER(buyCount)},   {4, ZEV_MEMBER(maxApprentice)},
        {5, ZEV_MEMBER(apprenticesOut)}, {6, ZEV_MEMBER(apprenticesIn)}, {7, ZEV_MEMBER(attributes)}, {8, ZEV_MEMBER(partnerAdd)},
    };
    static const MessageInfo info = Describe<M>("Mentor", fields);
    return info;
}

// The flag on the descendant picks the list, and only that list is searched. A descendant with id
// 7 and `isLeaveMaster` set is looked up in `apprenticesOut`; if no entry there has id 7, it is
// appended to it.
void Mentor::UpdateDescendant(const Ref<Descendant>& descendant)
{
    if (!descendant)
        return;
    List<Ref<Descendant>>& list = descendant->isLeaveMaster ? apprenticesOut : apprenticesIn;
    for (const Ref<Descendant>& entry : list)
        if (entry && entry->id == descendant->id)
        {
            // This compares the references, not the contents. When the caller passes the very
            // object that is already in the list, its changes are in place and there is nothing to
            // copy.
            if (entry != descendant)
                entry->CopyFrom(descendant);
            return;
        }
    // Reached only when no entry has this id. The list keeps a reference to the caller's object,
    // so later changes to that object show in the list too.
    list.Add(descendant);
}

// `FactionSkillFightRate` and `countryFightRate` have no row because they are client-only. Giving
// them one would make them part of the message and of the member copy below, which is meant to
// keep the target's rates.
const MessageInfo& WuJiangBase::Info()
{
    using M = WuJiangBase;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(star)},
        {3, ZEV_MEMBER(level)},
        {4, ZEV_MEMBER(isWuJiang)},
        {5, ZEV_MEMBER(posType)},
        {6, ZEV_MEMBER(fight)},
        {7, ZEV_MEMBER(county)},
        {8, ZEV_MEMBER(weaponHandType)},
        {9, ZEV_MEMBER(weapon)},
        {10, ZEV_MEMBER(assistWeapon)},
        {11, ZEV_MEMBER(height)},
        {12, ZEV_MEMBER(soulCount)},
        {13, ZEV_MEMBER(price)},
        {14, ZEV_MEMBER(life)},
        {15, ZEV_MEMBER(soulRescruit)},
        {16, ZEV_MEMBER(breakLevel)},
        {17, ZEV_MEMBER(nextStarupSoul)},
        {18, ZEV_MEMBER(weaponBreakLevel)},
        {19, ZEV_MEMBER(armBreakLevel)},
        {20, ZEV_MEMBER(accBreakLevel)},
        {21, ZEV_MEMBER(weaponLevel)},
        {22, ZEV_MEMBER(armLevel)},
        {23, ZEV_MEMBER(accLevel)},
        {24, ZEV_MEMBER(weaponNextMoney)},
        {25, ZEV_MEMBER(armNextMoney)},
        {26, ZEV_MEMBER(accNextMoney)},
        {27, ZEV_MEMBER(skill0BreakLevel)},
        {28, ZEV_MEMBER(skill1BreakLevel)},
        {29, ZEV_MEMBER(skill2BreakLevel)},
        {30, ZEV_MEMBER(killLevel)},
        {31, ZEV_MEMBER(killNum)},
        {32, ZEV_MEMBER(equipedSoulTypes)},
        {33, ZEV_MEMBER(skill0Level)},
        {34, ZEV_MEMBER(skill1Level)},
        {35, ZEV_MEMBER(skill2Level)},
        {36, ZEV_MEMBER(skill0Money)},
        {37, ZEV_MEMBER(skill1Money)},
        {38, ZEV_MEMBER(skill2Money)},
        {39, ZEV_MEMBER(nextBreakWeaponLevel)},
        {40, ZEV_MEMBER(nextBreakClothLevel)},
        {41, ZEV_MEMBER(nextBreakAccLevel)},
        {42, ZEV_MEMBER(fightSoulNeedTotalExp)},
        {43, ZEV_MEMBER(hurtType)},
        {44, ZEV_MEMBER(jianglingCount)},
        {45, ZEV_MEMBER(isAwake)},
        {46, ZEV_MEMBER(isLocked)},
        {47, ZEV_MEMBER(mentor)},
    };
    static const MessageInfo info = Describe<M>("WuJiangBase", fields);
    return info;
}

void WuJiangBase::CopyFrom(const Ref<WuJiangBase>& sou)
{
    CopyEveryMember(*this, sou);
}

// The refresh is partial by design of the data: values that a full record does not carry stay as
// they were. A summary that already holds a `soulCount` of 30 still holds 30 afterwards.
void WuJiangBase::CopyFrom(const Ref<ZevWuJiang>& detail)
{
    if (!CopySourcePresent(detail.get(), "WuJiangBase"))
        return;
    const auto& d = *detail;
    name = d.name;
    county = d.county;
    height = d.height;
    posType = d.posType;
    nextStarupSoul = d.nextStarupSoul;
    killLevel = d.killLevel;
    killNum = d.killNum;
    hurtType = d.hurtType;
    nextBreakWeaponLevel = d.nextBreakWeaponLevel;
    nextBreakClothLevel = d.nextBreakClothLevel;
    nextBreakAccLevel = d.nextBreakAccLevel;
    countryFightRate = d.countryFightRate;
    // Without the detail record, star, level and base fight keep their previous values and are not
    // reset to 0.
    if (d.detail)
    {
        star = d.detail->star;
        level = d.detail->level;
        fight = d.detail->fight;
    }
    if (d.weapon)
    {
        // The hand type sits on the weapon itself, so it is refreshed even when the weapon has no
        // detail; the two model names need the detail.
        weaponHandType = d.weapon->extra;
        if (d.weapon->detail)
        {
            weapon = d.weapon->detail->modelName;
            assistWeapon = d.weapon->detail->assistModelName;
        }
    }
    isWuJiang = true;
    // This is the minimum over the three pieces, whereas the per-piece break levels are filled
    // separately below. Pieces at 5, 4 and 6 give a `breakLevel` of 4.
    breakLevel = d.CurBreakLevel();
    // The three pieces: break level, level and the silver of the next level.
    const auto piece = [](const Ref<ZevEquipment>& e, int32_t& pieceBreak, int32_t& pieceLevel, int32_t& money)
    {
        // Returning here leaves all three outputs at their earlier values. `CurBreakLevel` treats
        // the same missing piece as 0, so the overall level can be lower than the piece level
        // still stored.
        if (!e)
            return;
        if (e->detail)
        {
            pieceBreak = e->detail->breakLevel;
            pieceLevel = e->detail->level;
        }
        // Placed outside the detail check because the cost belongs to the piece, so a piece
        // without detail still updates it.
        money = e->nextLevelMoney;
    };
    piece(d.weapon, weaponBreakLevel, weaponLevel, weaponNextMoney);
    piece(d.cloth, armBreakLevel, armLevel, armNextMoney);
    piece(d.accessory, accBreakLevel, accLevel, accNextMoney);
    const auto skill = [](const Ref<ZevSkill>& k, int32_t& skillBreak, int32_t& skillLevel)
    {
        if (k && k->detail)
        {
            skillBreak = k->detail->breakLevel;
            skillLevel = k->detail->level;
        }
    };
    skill(d.activeSkill, skill0BreakLevel, skill0Level);
    skill(d.autoSkill1, skill1BreakLevel, skill1Level);
    skill(d.autoSkill2, skill2BreakLevel, skill2Level);
    skill0Money = d.activeSkillCost;
    skill1Money = d.autoSkill1Cost;
    skill2Money = d.autoSkill2Cost;
    // A new list is created because the present one may be shared with another summary through the
    // other `CopyFrom`. Clearing and refilling it in place would change that summary too.
    equipedSoulTypes = List<int32_t>::New();
    fightSoulNeedTotalExp = 0;
    for (const auto& soul : d.fightSouls)
    {
        if (!soul)
            continue;
        // Null souls are skipped, but a soul without an item still adds a 0. Souls with type 3, a
        // null entry and one without an item give the list 3, 0, so an index here need not match
        // the index in `fightSouls`.
        equipedSoulTypes.Add(soul->soulItem ? soul->soulItem->type : 0);
        fightSoulNeedTotalExp += soul->needExp;
    }
    isAwake = d.wujiangAwakeInfo && d.wujiangAwakeInfo->ZevWuJiangIsAwake();
    // The rate is replaced only when the bonus record exists; otherwise the old one stays in the
    // shown fight power. `countryFightRate` above is taken over in every case.
    if (d.factionSkill && d.factionSkill->factionSkillTotalAdd)
        FactionSkillFightRate = d.factionSkill->factionSkillTotalAdd->fightRate;
    mentor = d.mentor;
}

namespace generals_records
{
// The registrar has its own named namespace, which keeps its name apart from the `registrar` of
// the full-record messages.
const MessageRegistrar registrar{&GradeInfo::Info, &ZevPlayerWuJiangInfo::Info, &AttributeItems::Info, &Mentor::Info,
                                 &WuJiangBase::Info};
} // namespace generals_records
} // namespace zev
