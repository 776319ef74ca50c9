#include "protocol/messages/general_detail.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>

namespace zev
{
const MessageInfo& ZevWuJiangAttrDetail::Info()
{
    using M = ZevWuJiangAttrDetail;
    static const FieldOf<M> fields[] = {
        {1, &M::star},         {2, &M::level},   {3, &M::life},  {4, &M::hurt}, {5, &M::normalDefense},
        {6, &M::magicDefense}, {7, &M::hitRate}, {8, &M::dodge}, {9, &M::crit}, {10, &M::fight},
    };
    static const MessageInfo info = Describe<M>("ZevWuJiangAttrDetail", fields);
    return info;
}

void ZevWuJiangAttrDetail::CopyFrom(const Ref<ZevWuJiangAttrDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevWuJiangAttrDetail"))
        return;
    *this = *sou;
}

const MessageInfo& ZevWujiangAwakeAttribute::Info()
{
    using M = ZevWujiangAwakeAttribute;
    static const FieldOf<M> fields[] = {
        {1, &M::life},    {2, &M::hurt},  {3, &M::normalDefense}, {4, &M::magicDefense},
        {5, &M::hitRate}, {6, &M::dodge}, {7, &M::crit},          {8, &M::defCrit},
    };
    static const MessageInfo info = Describe<M>("ZevWujiangAwakeAttribute", fields);
    return info;
}

const MessageInfo& FactionSkillAttr::Info()
{
    using M = FactionSkillAttr;
    static const FieldOf<M> fields[] = {
        {1, &M::hurtPro},
        {2, &M::lifePro},
        {3, &M::defCrit},
        {4, &M::fightRate},
    };
    static const MessageInfo info = Describe<M>("FactionSkillAttr", fields);
    return info;
}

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
        {1, &M::factionSkillName}, {2, &M::currentLevel}, {3, &M::lvUpConsumeYinBi},
        {4, &M::isMaxLevel},       {5, &M::nextLvIsOpen}, {6, &M::lvuplimitDes},
        {7, &M::allLevelDes},      {8, &M::effectDesc},   {9, &M::factionSkillTotalAdd},
    };
    static const MessageInfo info = Describe<M>("FactionSkillInfo", fields);
    return info;
}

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
    CopyCloned(factionSkillTotalAdd, sou->factionSkillTotalAdd);
}

FightSoul::FightSoul() : soulItem(MakeRef<FightSoulItem>()) {}

const MessageInfo& FightSoul::Info()
{
    using M = FightSoul;
    static const FieldOf<M> fields[] = {
        {1, &M::pos},
        {2, &M::soulItem},
        {3, &M::needExp},
        {4, &M::curExp},
    };
    static const MessageInfo info = Describe<M>("FightSoul", fields);
    return info;
}

void FightSoul::CopyFrom(const Ref<FightSoul>& item)
{
    if (!CopySourcePresent(item.get(), "FightSoul"))
        return;
    pos = item->pos;
    CopyCloned(soulItem, item->soulItem);
    needExp = item->needExp;
    curExp = item->curExp;
}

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

const MessageInfo& ZevWuJiang::Info()
{
    using M = ZevWuJiang;
    static const FieldOf<M> fields[] = {
        {1, &M::name},
        {2, &M::county},
        {3, &M::height},
        {4, &M::hurtType},
        {5, &M::posType},
        {6, &M::currentExp},
        {7, &M::nextLevelExp},
        {8, &M::nextStarupSoul},
        {9, &M::detail},
        {10, &M::nextStarAttr},
        {11, &M::weapon},
        {12, &M::weaponMat1},
        {13, &M::weaponMat2},
        {14, &M::nextBreakLevelWeapon},
        {15, &M::nextLevelWeapon},
        {16, &M::cloth},
        {17, &M::clothMat1},
        {18, &M::clothMat2},
        {19, &M::nextBreakupCloth},
        {20, &M::nextLevelCloth},
        {21, &M::accessory},
        {22, &M::accMat1},
        {23, &M::accMat2},
        {24, &M::nextBreakupAcc},
        {25, &M::nextLevelAccessory},
        {26, &M::activeSkill},
        {27, &M::activeSkillMat},
        {28, &M::activeSkillNextAttr},
        {29, &M::autoSkill1},
        {30, &M::autoSkill1Mat},
        {31, &M::autoSkill1NextAttr},
        {32, &M::autoSkill2},
        {33, &M::autoSkill2Mat},
        {34, &M::autoSkill2NextAttr},
        {35, &M::fightSouls},
        {36, &M::killDetails},
        {37, &M::killLevel},
        {38, &M::killNum},
        {39, &M::activeSkillCost},
        {40, &M::autoSkill1Cost},
        {41, &M::autoSkill2Cost},
        {42, &M::nextBreakWeaponLevel},
        {43, &M::nextBreakClothLevel},
        {44, &M::nextBreakAccLevel},
        {45, &M::horse},
        {46, &M::bookTechs},
        {47, &M::todayResearchCount},
        {48, &M::wuJiangAwakeTotalAttribute},
        {49, &M::wujiangAwakeInfo},
        {50, &M::favorInfo},
        {51, &M::fightGrades},
        {52, &M::factionSkill},
        {53, &M::countryFightRate},
        {54, &M::mentor},
        {55, &M::magicWeapon},
    };
    static const MessageInfo info = Describe<M>("ZevWuJiang", fields);
    return info;
}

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
    wuJiangAwakeTotalAttribute = sou->wuJiangAwakeTotalAttribute;
    wujiangAwakeInfo = sou->wujiangAwakeInfo;
    CopyCloned(favorInfo, sou->favorInfo);
    CopyMatchedOrRefilled(fightGrades, sou->fightGrades);
    CopyCloned(factionSkill, sou->factionSkill);
    countryFightRate = sou->countryFightRate;
    mentor = sou->mentor;
    CopyMatchedOrRefilled(magicWeapon, sou->magicWeapon);
}

int32_t ZevWuJiang::CurBreakLevel() const
{
    const auto pieceLevel = [](const Ref<ZevEquipment>& piece)
    { return piece && piece->detail ? piece->detail->breakLevel : 0; };
    return std::min({pieceLevel(weapon), pieceLevel(cloth), pieceLevel(accessory)});
}

namespace
{
const MessageRegistrar registrar{&ZevWuJiangAttrDetail::Info,
                                 &ZevWujiangAwakeAttribute::Info,
                                 &FactionSkillAttr::Info,
                                 &FactionSkillInfo::Info,
                                 &FightSoul::Info,
                                 &ZevWuJiang::Info};
} // namespace
} // namespace zev
