#include "protocol/messages/battle_units.h"

#include "protocol/message_info.h"

namespace zev
{
namespace detail
{
// The area record lives in the core, below the protocol, so its table is named here.
template <> struct KindOf<Ref<LocalUtils::AdditionalMath::ParamBoxData>>
{
    static constexpr WireKind kind = WireKind::Message;
    static constexpr const MessageInfo& (*nested)() = &ParamBoxDataInfo;
};
} // namespace detail

const MessageInfo& ParamBoxDataInfo()
{
    using M = LocalUtils::AdditionalMath::ParamBoxData;
    static const MessageInfo info = Describe<M>("ParamBoxData", {
        {1, &M::type},
        {2, &M::param},
    });
    return info;
}

const MessageInfo& MapInfo::Info()
{
    using M = MapInfo;
    static const MessageInfo info = Describe<M>("MapInfo", {
        {1, &M::name},
        {2, &M::roadWidth},
        {3, &M::roadLength},
        {4, &M::originYOffset},
        {5, &M::camTheme},
    });
    return info;
}

const MessageInfo& WeaponData::Info()
{
    using M = WeaponData;
    static const MessageInfo info = Describe<M>("WeaponData", {{1, &M::weaponName}});
    return info;
}

const MessageInfo& FightData::Info()
{
    using M = FightData;
    static const FieldOf<M> fields[] = {
        {1, &M::life},           {2, &M::normalDamage},      {3, &M::normalDefense},     {4, &M::magicDamage},
        {5, &M::magicDefense},   {6, &M::hitRate},           {7, &M::dodgeRate},         {8, &M::critRate},
        {9, &M::attackInterval}, {10, &M::totalLife},        {11, &M::breakLevel},       {12, &M::star},
        {13, &M::critMulti},     {14, &M::skillCritMulti},   {15, &M::DEF_FACTOR},       {16, &M::DODGE_FACTOR},
        {17, &M::CRIT_FACTOR},   {18, &M::minDefPercent},    {19, &M::maxDefPercent},    {20, &M::maxCritPercent},
        {21, &M::minHitPercent}, {22, &M::minDodgePercent},  {23, &M::qiDamFactor},      {24, &M::qiRoundFactor},
        {25, &M::qiKillFactor},  {26, &M::antiWei},          {27, &M::antiShu},          {28, &M::antiWu},
        {29, &M::antiQun},       {30, &M::desWei},           {31, &M::desShu},           {32, &M::desWu},
        {33, &M::desQun},        {34, &M::minCountryFactor}, {35, &M::maxCountryFactor}, {36, &M::antiCritRate},
    };
    static const MessageInfo info = Describe<M>("FightData", fields);
    return info;
}

const MessageInfo& SkillData::Info()
{
    using M = SkillData;
    static const FieldOf<M> fields[] = {
        {1, &M::name},
        {2, &M::lockType},
        {3, &M::scopeType},
        {4, &M::flyStart},
        {5, &M::flySpeed},
        {6, &M::effectDist},
        {7, &M::triggerType},
        {8, &M::triggerVal},
        {9, &M::hitTime},
        {10, &M::enbuffs},
        {11, &M::debuffs},
        {12, &M::paramBoxData},
        {13, &M::prepareSec},
        {14, &M::breakableAfterPrepare},
        {15, &M::bootTime},
        {16, &M::flyInfo},
        {17, &M::damFactor},
        {18, &M::grade},
        {19, &M::leftWeaponName},
        {20, &M::rightWeaponName},
        {21, &M::delayReleaseSec},
        {22, &M::incQiStartSec},
        {23, &M::incQiValEverySec},
        {24, &M::incQiTotalCnt},
        {25, &M::releaseType},
    };
    static const MessageInfo info = Describe<M>("SkillData", fields);
    return info;
}

const MessageInfo& WarriorData::Info()
{
    using M = WarriorData;
    static const FieldOf<M> fields[] = {
        {1, &M::warriorName},
        {2, &M::hasLeftHandWeapon},
        {3, &M::hasRightHandWeapon},
        {4, &M::leftHandWeapon},
        {5, &M::rightHandWeapon},
        {6, &M::data},
        {7, &M::skill},
        {8, &M::mainSkillId},
        {9, &M::height},
        {10, &M::bodyRadius},
        {11, &M::mass},
        {12, &M::speed},
        {13, &M::visionRange},
        {14, &M::atkRange},
        {15, &M::rangeSpeed1},
        {16, &M::rangeSpeedY1},
        {17, &M::flag},
        {18, &M::startOffsetZ},
        {19, &M::lq},
        {20, &M::maxGrade},
        {21, &M::country},
    };
    static const MessageInfo info = Describe<M>("WarriorData", fields);
    return info;
}

const MessageInfo& FlockData::Info()
{
    using M = FlockData;
    static const FieldOf<M> fields[] = {
        {1, &M::posX},      {2, &M::posY},      {3, &M::dirX},      {4, &M::dirY},          {5, &M::typeId},
        {6, &M::warriorId}, {7, &M::fightMode}, {8, &M::createCnt}, {9, &M::supplementCnt}, {10, &M::supplementDt},
    };
    static const MessageInfo info = Describe<M>("FlockData", fields);
    return info;
}

const MessageInfo& WiseSkillInfo::Info()
{
    using M = WiseSkillInfo;
    static const MessageInfo info = Describe<M>("WiseSkillInfo", {
        {1, &M::skill},
        {2, &M::data},
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&ParamBoxDataInfo, &MapInfo::Info,     &WeaponData::Info, &FightData::Info,
                                 &SkillData::Info,  &WarriorData::Info, &FlockData::Info,  &WiseSkillInfo::Info};
} // namespace
} // namespace zev
