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
        {1, &M::type},
        {2, &M::percent},
    };
    static const MessageInfo info = Describe<M>("GradeInfo", fields);
    return info;
}

void GradeInfo::CopyFrom(const Ref<GradeInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevPlayerWuJiangInfo::Info()
{
    using M = ZevPlayerWuJiangInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::wuJiangName},
        {2, &M::weaponHandType},
        {3, &M::weaponModelName},
        {4, &M::weaponAssistName},
        {5, &M::star},
        {6, &M::level},
        {7, &M::breakLevel},
        {8, &M::fight},
        {9, &M::height},
        {10, &M::isAwake},
        {11, &M::fightGrades, field::Absent},
    };
    static const MessageInfo info = Describe<M>("ZevPlayerWuJiangInfo", fields);
    return info;
}

const MessageInfo& AttributeItems::Info()
{
    using M = AttributeItems;
    static const MessageInfo info = Describe<M>("AttributeItems", {
                                                                      {1, &M::name},
                                                                      {2, &M::value},
                                                                  });
    return info;
}

const MessageInfo& Mentor::Info()
{
    using M = Mentor;
    static const FieldOf<M> fields[] = {
        {1, &M::title},          {2, &M::mentorValue},   {3, &M::buyCount},   {4, &M::maxApprentice},
        {5, &M::apprenticesOut}, {6, &M::apprenticesIn}, {7, &M::attributes}, {8, &M::partnerAdd},
    };
    static const MessageInfo info = Describe<M>("Mentor", fields);
    return info;
}

const MessageInfo& WuJiangBase::Info()
{
    using M = WuJiangBase;
    static const FieldOf<M> fields[] = {
        {1, &M::name},
        {2, &M::star},
        {3, &M::level},
        {4, &M::isWuJiang},
        {5, &M::posType},
        {6, &M::fight},
        {7, &M::county},
        {8, &M::weaponHandType},
        {9, &M::weapon},
        {10, &M::assistWeapon},
        {11, &M::height},
        {12, &M::soulCount},
        {13, &M::price},
        {14, &M::life},
        {15, &M::soulRescruit},
        {16, &M::breakLevel},
        {17, &M::nextStarupSoul},
        {18, &M::weaponBreakLevel},
        {19, &M::armBreakLevel},
        {20, &M::accBreakLevel},
        {21, &M::weaponLevel},
        {22, &M::armLevel},
        {23, &M::accLevel},
        {24, &M::weaponNextMoney},
        {25, &M::armNextMoney},
        {26, &M::accNextMoney},
        {27, &M::skill0BreakLevel},
        {28, &M::skill1BreakLevel},
        {29, &M::skill2BreakLevel},
        {30, &M::killLevel},
        {31, &M::killNum},
        {32, &M::equipedSoulTypes},
        {33, &M::skill0Level},
        {34, &M::skill1Level},
        {35, &M::skill2Level},
        {36, &M::skill0Money},
        {37, &M::skill1Money},
        {38, &M::skill2Money},
        {39, &M::nextBreakWeaponLevel},
        {40, &M::nextBreakClothLevel},
        {41, &M::nextBreakAccLevel},
        {42, &M::fightSoulNeedTotalExp},
        {43, &M::hurtType},
        {44, &M::jianglingCount},
        {45, &M::isAwake},
        {46, &M::isLocked},
        {47, &M::mentor},
    };
    static const MessageInfo info = Describe<M>("WuJiangBase", fields);
    return info;
}

void WuJiangBase::CopyFrom(const Ref<WuJiangBase>& sou)
{
    CopyEveryMember(*this, sou);
}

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
    if (d.detail)
    {
        star = d.detail->star;
        level = d.detail->level;
        fight = d.detail->fight;
    }
    if (d.weapon)
    {
        weaponHandType = d.weapon->extra;
        if (d.weapon->detail)
        {
            weapon = d.weapon->detail->modelName;
            assistWeapon = d.weapon->detail->assistModelName;
        }
    }
    isWuJiang = true;
    breakLevel = d.CurBreakLevel();
    // The three pieces: break level, level and the silver of the next level.
    const auto piece = [](const Ref<ZevEquipment>& e, int32_t& pieceBreak, int32_t& pieceLevel, int32_t& money)
    {
        if (!e)
            return;
        if (e->detail)
        {
            pieceBreak = e->detail->breakLevel;
            pieceLevel = e->detail->level;
        }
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
    equipedSoulTypes = List<int32_t>::New();
    fightSoulNeedTotalExp = 0;
    for (const auto& soul : d.fightSouls)
    {
        if (!soul)
            continue;
        equipedSoulTypes.Add(soul->soulItem ? soul->soulItem->type : 0);
        fightSoulNeedTotalExp += soul->needExp;
    }
    isAwake = d.wujiangAwakeInfo && d.wujiangAwakeInfo->ZevWuJiangIsAwake();
    if (d.factionSkill && d.factionSkill->factionSkillTotalAdd)
        FactionSkillFightRate = d.factionSkill->factionSkillTotalAdd->fightRate;
    mentor = d.mentor;
}

namespace
{
const MessageRegistrar registrar{&GradeInfo::Info, &ZevPlayerWuJiangInfo::Info, &AttributeItems::Info, &Mentor::Info,
                                 &WuJiangBase::Info};
} // namespace
} // namespace zev
