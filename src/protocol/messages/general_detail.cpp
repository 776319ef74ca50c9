/*
 * Builds and copies the full record of a general with the smaller records it holds, and works out
 * its break level from the equipment. Each `Info` builds its description once, in a function-local
 * static, and returns that same object afterwards; the registrar at the end collects these
 * functions. Each `CopyFrom` first checks the source and leaves the target unchanged when it is
 * missing. After that, records of plain values are assigned whole, while records that hold
 * references go member by member, so that a reference can be either filled in place or shared. The
 * constructors prepare for this by creating the sub-records and lists up front.
 */
#include "protocol/messages/general_detail.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shape_tables.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>

namespace zev
{
// The seven inherited attributes start at number 3 and so take 3 to 9, between `level` at 2 and
// `fight` at 10. An eighth shared attribute would need number 10, which `fight` already holds, so
// the start value and the rows written here have to be considered together.
const MessageInfo& ZevWuJiangAttrDetail::Info()
{
    using M = ZevWuJiangAttrDetail;
    static const MessageInfo info =
        Describe<M>("ZevWuJiangAttrDetail", CombatAttributeFields<M>(3),
                    {{1, ZEV_MEMBER(star)}, {2, ZEV_MEMBER(level)}, {10, ZEV_MEMBER(fight)}});
    return info;
}

// The members of this record and of `CombatAttributes` are plain integers, so one assignment
// leaves the two records independent. A `Ref` member added later would end up shared by the same
// assignment and would need a step of its own.
void ZevWuJiangAttrDetail::CopyFrom(const Ref<ZevWuJiangAttrDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWuJiangAttrDetail"))
        return;
    *this = *sou;
}

// The first seven members carry the names of the combat attributes but are floats, and the type
// does not derive from `CombatAttributes`. That is why the rows are written out here, starting at
// 1, with `defCrit` as an eighth.
const MessageInfo& ZevWujiangAwakeAttribute::Info()
{
    using M = ZevWujiangAwakeAttribute;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(life)},    {2, ZEV_MEMBER(hurt)},  {3, ZEV_MEMBER(normalDefense)}, {4, ZEV_MEMBER(magicDefense)},
        {5, ZEV_MEMBER(hitRate)}, {6, ZEV_MEMBER(dodge)}, {7, ZEV_MEMBER(crit)},          {8, ZEV_MEMBER(defCrit)},
    };
    static const MessageInfo info = Describe<M>("ZevWujiangAwakeAttribute", fields);
    return info;
}

const MessageInfo& FactionSkillAttr::Info()
{
    using M = FactionSkillAttr;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(hurtPro)},
        {2, ZEV_MEMBER(lifePro)},
        {3, ZEV_MEMBER(defCrit)},
        {4, ZEV_MEMBER(fightRate)},
    };
    static const MessageInfo info = Describe<M>("FactionSkillAttr", fields);
    return info;
}

// Whole assignment works because the four bonuses are plain numbers. `FactionSkillInfo::CopyFrom`
// relies on a value copy of this kind to keep its own bonus record separate from the source's.
void FactionSkillAttr::CopyFrom(const Ref<FactionSkillAttr>& sou)
{
    if (!CopySourcePresent(sou.get(), "FactionSkillAttr"))
        return;
    *this = *sou;
}

const MessageInfo& FactionSkillInfo::Info()
{
    using M = FactionSkillInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(factionSkillName)}, {2, ZEV_MEMBER(currentLevel)}, {3, ZEV_MEMBER(lvUpConsumeYinBi)},
        {4, ZEV_MEMBER(isMaxLevel)},       {5, ZEV_MEMBER(nextLvIsOpen)}, {6, ZEV_MEMBER(lvuplimitDes)},
        {7, ZEV_MEMBER(allLevelDes)},      {8, ZEV_MEMBER(effectDesc)},   {9, ZEV_MEMBER(factionSkillTotalAdd)},
    };
    static const MessageInfo info = Describe<M>("FactionSkillInfo", fields);
    return info;
}

// The members are listed by hand and the field table is not consulted, so a new member needs a row
// in `Info` and a line here. Without the line, a refreshed record would keep its old value for
// that member.
void FactionSkillInfo::CopyFrom(const Ref<FactionSkillInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "FactionSkillInfo"))
        return;
    factionSkillName = sou->factionSkillName;
    currentLevel = sou->currentLevel;
    lvUpConsumeYinBi = sou->lvUpConsumeYinBi;
    isMaxLevel = sou->isMaxLevel;
    nextLvIsOpen = sou->nextLvIsOpen;
    lvuplimitDes = sou->lvuplimitDes;
    allLevelDes = sou->allLevelDes;
    effectDesc = sou->effectDesc;
    // Plain assignment of this reference would leave both records pointing at one bonus record,
    // and a change through either would show in both. Filling the existing record also means that
    // code already holding a reference to it sees the new bonuses.
    CopyCloned(factionSkillTotalAdd, sou->factionSkillTotalAdd);
}

// Defined here and not in the header because creating the item needs the complete `FightSoulItem`,
// which the header only declares ahead.
FightSoul::FightSoul() : soulItem(MakeRef<FightSoulItem>()) {}

const MessageInfo& FightSoul::Info()
{
    using M = FightSoul;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(pos)},
        {2, ZEV_MEMBER(soulItem)},
        {3, ZEV_MEMBER(needExp)},
        {4, ZEV_MEMBER(curExp)},
    };
    static const MessageInfo info = Describe<M>("FightSoul", fields);
    return info;
}

void FightSoul::CopyFrom(const Ref<FightSoul>& item)
{
    if (!CopySourcePresent(item.get(), "FightSoul"))
        return;
    pos = item->pos;
    // This must stay a copy into the record's own item. With a plain assignment, emptying a
    // position in one general would empty it in the other as well.
    CopyCloned(soulItem, item->soulItem);
    needExp = item->needExp;
    curExp = item->curExp;
}

// Creates the sub-records and starts the lists empty, so a new general can be read or refreshed
// without first filling in its parts. The numeric members have their defaults in the header. The
// part types are complete only in this source file, which is why the constructor cannot move to
// the header.
ZevWuJiang::ZevWuJiang()
    : detail(MakeRef<ZevWuJiangAttrDetail>()), nextStarAttr(MakeRef<ZevWuJiangAttrDetail>()),
      weapon(MakeRef<ZevEquipment>()), weaponMat1(MakeRef<ZevUseMaterial>()), weaponMat2(MakeRef<ZevUseMaterial>()),
      nextBreakLevelWeapon(MakeRef<ZevEquipAttrDetail>()), nextLevelWeapon(MakeRef<ZevEquipAttrDetail>()),
      cloth(MakeRef<ZevEquipment>()), clothMat1(MakeRef<ZevUseMaterial>()), clothMat2(MakeRef<ZevUseMaterial>()),
      nextBreakupCloth(MakeRef<ZevEquipAttrDetail>()), nextLevelCloth(MakeRef<ZevEquipAttrDetail>()),
      accessory(MakeRef<ZevEquipment>()), accMat1(MakeRef<ZevUseMaterial>()), accMat2(MakeRef<ZevUseMaterial>()),
      nextBreakupAcc(MakeRef<ZevEquipAttrDetail>()), nextLevelAccessory(MakeRef<ZevEquipAttrDetail>()),
      activeSkill(MakeRef<ZevSkill>()), activeSkillMat(MakeRef<ZevUseMaterial>()),
      activeSkillNextAttr(MakeRef<ZevSkillAttr>()), autoSkill1(MakeRef<ZevSkill>()),
      autoSkill1Mat(MakeRef<ZevUseMaterial>()), autoSkill1NextAttr(MakeRef<ZevSkillAttr>()),
      autoSkill2(MakeRef<ZevSkill>()), autoSkill2Mat(MakeRef<ZevUseMaterial>()),
      autoSkill2NextAttr(MakeRef<ZevSkillAttr>()), fightSouls(List<Ref<FightSoul>>::New()),
      killDetails(List<Ref<ZevKillDetail>>::New()), horse(MakeRef<ZevHorseDetailPB>()),
      bookTechs(List<Ref<ZevBookTech>>::New()), wuJiangAwakeTotalAttribute(MakeRef<ZevWujiangAwakeAttribute>()),
      wujiangAwakeInfo(MakeRef<ZevWuJiangAwakeInfo>()), favorInfo(MakeRef<ZevFavorInfo>()),
      fightGrades(List<Ref<GradeInfo>>::New()), factionSkill(MakeRef<FactionSkillInfo>()), mentor(MakeRef<Mentor>()),
      magicWeapon(List<Ref<AttributeTeamAdd>>::New())
{
}

// Field numbers run from 1 to 55 in the order of the members. The number ties a row to its field,
// so a new member should take the next free number; inserting one in the middle and renumbering
// would attach later members to different fields.
const MessageInfo& ZevWuJiang::Info()
{
    using M = ZevWuJiang;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(county)},
        {3, ZEV_MEMBER(height)},
        {4, ZEV_MEMBER(hurtType)},
        {5, ZEV_MEMBER(posType)},
        {6, ZEV_MEMBER(currentExp)},
        {7, ZEV_MEMBER(nextLevelExp)},
        {8, ZEV_MEMBER(nextStarupSoul)},
        {9, ZEV_MEMBER(detail)},
        {10, ZEV_MEMBER(nextStarAttr)},
        {11, ZEV_MEMBER(weapon)},
        {12, ZEV_MEMBER(weaponMat1)},
        {13, ZEV_MEMBER(weaponMat2)},
        {14, ZEV_MEMBER(nextBreakLevelWeapon)},
        {15, ZEV_MEMBER(nextLevelWeapon)},
        {16, ZEV_MEMBER(cloth)},
        {17, ZEV_MEMBER(clothMat1)},
        {18, ZEV_MEMBER(clothMat2)},
        {19, ZEV_MEMBER(nextBreakupCloth)},
        {20, ZEV_MEMBER(nextLevelCloth)},
        {21, ZEV_MEMBER(accessory)},
        {22, ZEV_MEMBER(accMat1)},
        {23, ZEV_MEMBER(accMat2)},
        {24, ZEV_MEMBER(nextBreakupAcc)},
        {25, ZEV_MEMBER(nextLevelAccessory)},
        {26, ZEV_MEMBER(activeSkill)},
        {27, ZEV_MEMBER(activeSkillMat)},
        {28, ZEV_MEMBER(activeSkillNextAttr)},
        {29, ZEV_MEMBER(autoSkill1)},
        {30, ZEV_MEMBER(autoSkill1Mat)},
        {31, ZEV_MEMBER(autoSkill1NextAttr)},
        {32, ZEV_MEMBER(autoSkill2)},
        {33, ZEV_MEMBER(autoSkill2Mat)},
        {34, ZEV_MEMBER(autoSkill2NextAttr)},
        {35, ZEV_MEMBER(fightSouls)},
        {36, ZEV_MEMBER(killDetails)},
        {37, ZEV_MEMBER(killLevel)},
        {38, ZEV_MEMBER(killNum)},
        {39, ZEV_MEMBER(activeSkillCost)},
        {40, ZEV_MEMBER(autoSkill1Cost)},
        {41, ZEV_MEMBER(autoSkill2Cost)},
        {42, ZEV_MEMBER(nextBreakWeaponLevel)},
        {43, ZEV_MEMBER(nextBreakClothLevel)},
        {44, ZEV_MEMBER(nextBreakAccLevel)},
        {45, ZEV_MEMBER(horse)},
        {46, ZEV_MEMBER(bookTechs)},
        {47, ZEV_MEMBER(todayResearchCount)},
        {48, ZEV_MEMBER(wuJiangAwakeTotalAttribute)},
        {49, ZEV_MEMBER(wujiangAwakeInfo)},
        {50, ZEV_MEMBER(favorInfo)},
        {51, ZEV_MEMBER(fightGrades)},
        {52, ZEV_MEMBER(factionSkill)},
        {53, ZEV_MEMBER(countryFightRate)},
        {54, ZEV_MEMBER(mentor)},
        {55, ZEV_MEMBER(magicWeapon)},
    };
    static const MessageInfo info = Describe<M>("ZevWuJiang", fields);
    return info;
}

// Three kinds of copy are mixed here: values are assigned, most sub-records are filled in place,
// and three references are taken over from the source. Whoever adds a `Ref` or `List` member has
// to decide which kind it needs, as a plain assignment compiles for either but shares the object.
void ZevWuJiang::CopyFrom(const Ref<ZevWuJiang>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWuJiang"))
        return;
    name = sou->name;
    county = sou->county;
    height = sou->height;
    hurtType = sou->hurtType;
    posType = sou->posType;
    currentExp = sou->currentExp;
    nextLevelExp = sou->nextLevelExp;
    nextStarupSoul = sou->nextStarupSoul;
    // From here on the existing sub-records are filled and not replaced, so a reference to, say,
    // `detail` taken before the refresh still belongs to this general afterwards.
    CopyCloned(detail, sou->detail);
    CopyCloned(nextStarAttr, sou->nextStarAttr);
    CopyCloned(weapon, sou->weapon);
    CopyCloned(weaponMat1, sou->weaponMat1);
    CopyCloned(weaponMat2, sou->weaponMat2);
    CopyCloned(nextBreakLevelWeapon, sou->nextBreakLevelWeapon);
    CopyCloned(nextLevelWeapon, sou->nextLevelWeapon);
    CopyCloned(cloth, sou->cloth);
    CopyCloned(clothMat1, sou->clothMat1);
    CopyCloned(clothMat2, sou->clothMat2);
    CopyCloned(nextBreakupCloth, sou->nextBreakupCloth);
    CopyCloned(nextLevelCloth, sou->nextLevelCloth);
    CopyCloned(accessory, sou->accessory);
    CopyCloned(accMat1, sou->accMat1);
    CopyCloned(accMat2, sou->accMat2);
    CopyCloned(nextBreakupAcc, sou->nextBreakupAcc);
    CopyCloned(nextLevelAccessory, sou->nextLevelAccessory);
    CopyCloned(activeSkill, sou->activeSkill);
    CopyCloned(activeSkillMat, sou->activeSkillMat);
    CopyCloned(activeSkillNextAttr, sou->activeSkillNextAttr);
    CopyCloned(autoSkill1, sou->autoSkill1);
    CopyCloned(autoSkill1Mat, sou->autoSkill1Mat);
    CopyCloned(autoSkill1NextAttr, sou->autoSkill1NextAttr);
    CopyCloned(autoSkill2, sou->autoSkill2);
    CopyCloned(autoSkill2Mat, sou->autoSkill2Mat);
    CopyCloned(autoSkill2NextAttr, sou->autoSkill2NextAttr);
    CopyMatched(fightSouls, sou->fightSouls);
    CopyMatchedOrRefilled(killDetails, sou->killDetails);
    killLevel = sou->killLevel;
    killNum = sou->killNum;
    activeSkillCost = sou->activeSkillCost;
    autoSkill1Cost = sou->autoSkill1Cost;
    autoSkill2Cost = sou->autoSkill2Cost;
    nextBreakWeaponLevel = sou->nextBreakWeaponLevel;
    nextBreakClothLevel = sou->nextBreakClothLevel;
    nextBreakAccLevel = sou->nextBreakAccLevel;
    CopyCloned(horse, sou->horse);
    CopyMatchedOrRefilled(bookTechs, sou->bookTechs);
    todayResearchCount = sou->todayResearchCount;
    // Both awakening references now point at the source's objects. `ZevWujiangAwakeAttribute`
    // declares no `CopyFrom` of its own, unlike the records around it that are filled in place.
    wuJiangAwakeTotalAttribute = sou->wuJiangAwakeTotalAttribute;
    wujiangAwakeInfo = sou->wujiangAwakeInfo;
    CopyCloned(favorInfo, sou->favorInfo);
    CopyMatchedOrRefilled(fightGrades, sou->fightGrades);
    CopyCloned(factionSkill, sou->factionSkill);
    countryFightRate = sou->countryFightRate;
    // Shared as well, so an apprentice added through `Mentor::UpdateDescendant` on either general
    // appears in both until one of them gets another `mentor`.
    mentor = sou->mentor;
    CopyMatchedOrRefilled(magicWeapon, sou->magicWeapon);
}

// The weakest piece decides. Break levels of 5, 4 and 6 give 4, and raising the weapon to 7 still
// gives 4, because only the cloth holds the result down. `WuJiangBase` takes its own `breakLevel`
// from this result.
int32_t ZevWuJiang::CurBreakLevel() const
{
    // A missing piece, or one without its detail, counts as level 0. With levels 5 and 4 and no
    // accessory the minimum is therefore 0, not 4.
    const auto pieceLevel = [](const Ref<ZevEquipment>& piece)
    { return piece && piece->detail ? piece->detail->breakLevel : 0; };
    return std::min({pieceLevel(weapon), pieceLevel(cloth), pieceLevel(accessory)});
}

namespace general_detail_records
{
// The list takes the addresses of the `Info` functions, so it does not depend on descriptions
// having been built earlier during static initialization: each is built on its first call. A
// message added to this source file needs its own entry here.
const MessageRegistrar registrar{&ZevWuJiangAttrDetail::Info,
                                 &ZevWujiangAwakeAttribute::Info,
                                 &FactionSkillAttr::Info,
                                 &FactionSkillInfo::Info,
                                 &FightSoul::Info,
                                 &ZevWuJiang::Info};
} // namespace general_detail_records
} // namespace zev
