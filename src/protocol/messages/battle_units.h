#pragma once

#include "core/math/param_box_data.h"
#include "protocol/message_fwd.h"

namespace zev
{
/// The battlefield of a battle.
struct MapInfo final : MessageBase
{
    Text name;
    int32_t roadWidth = 0;
    int32_t roadLength = 0;
    float originYOffset = 0;
    Text camTheme;

    static const MessageInfo& Info();
};

/// A weapon model a fighter holds.
struct WeaponData final : MessageBase
{
    Text weaponName;

    static const MessageInfo& Info();
};

/// A fighter's combat attributes as they travel; what a unit computes from them lives with the battle.
struct FightData final : MessageBase
{
    int64_t life = 0;
    int32_t normalDamage = 0;
    int32_t normalDefense = 0;
    int32_t magicDamage = 0;
    int32_t magicDefense = 0;
    int32_t hitRate = 0;
    int32_t dodgeRate = 0;
    int32_t critRate = 0;
    float attackInterval = 0;
    int64_t totalLife = 0;
    int32_t breakLevel = 0;
    int32_t star = 0;
    float critMulti = 0;
    float skillCritMulti = 0;
    float DEF_FACTOR = 0;
    float DODGE_FACTOR = 0;
    float CRIT_FACTOR = 0;
    float minDefPercent = 0;
    float maxDefPercent = 0;
    float maxCritPercent = 0;
    float minHitPercent = 0;
    float minDodgePercent = 0;
    float qiDamFactor = 0;
    float qiRoundFactor = 0;
    float qiKillFactor = 0;
    int32_t antiWei = 0;
    int32_t antiShu = 0;
    int32_t antiWu = 0;
    int32_t antiQun = 0;
    int32_t desWei = 0;
    int32_t desShu = 0;
    int32_t desWu = 0;
    int32_t desQun = 0;
    float minCountryFactor = 0;
    float maxCountryFactor = 0;
    int32_t antiCritRate = 0;

    static const MessageInfo& Info();
};

/// The definition of one skill of a fighter.
struct SkillData final : MessageBase
{
    Text name;
    int32_t lockType = 0;
    int32_t scopeType = 0;
    float flyStart = 0;
    float flySpeed = 0;
    float effectDist = 0;
    int32_t triggerType = 0;
    float triggerVal = 0;
    float hitTime = 0;
    List<int32_t> enbuffs = List<int32_t>::New();
    List<int32_t> debuffs = List<int32_t>::New();
    Ref<LocalUtils::AdditionalMath::ParamBoxData> paramBoxData; // none until a read or the code sets one
    float prepareSec = 1;
    bool breakableAfterPrepare = false;
    float bootTime = 0;
    List<float> flyInfo = List<float>::New();
    float damFactor = 0;
    int32_t grade = 0;
    Text leftWeaponName;
    Text rightWeaponName;
    float delayReleaseSec = 0;
    float incQiStartSec = 0;
    float incQiValEverySec = 0;
    int32_t incQiTotalCnt = 0;
    int32_t releaseType = 0;

    static const MessageInfo& Info();
};

/// The definition of one fighter as a level carries it.
struct WarriorData final : MessageBase
{
    Text warriorName;
    bool hasLeftHandWeapon = false;
    bool hasRightHandWeapon = false;
    Ref<WeaponData> leftHandWeapon = MakeRef<WeaponData>();
    Ref<WeaponData> rightHandWeapon = MakeRef<WeaponData>();
    Ref<FightData> data = MakeRef<FightData>();
    List<Ref<SkillData>> skill = List<Ref<SkillData>>::New();
    int32_t mainSkillId = -1;
    float height = 0;
    float bodyRadius = 0;
    float mass = 0;
    float speed = 0;
    float visionRange = 0;
    float atkRange = 0;
    float rangeSpeed1 = 0;
    float rangeSpeedY1 = 0;
    int32_t flag = 0;
    float startOffsetZ = 0;
    float lq = 0;
    int32_t maxGrade = 0;
    int32_t country = 0;

    static const MessageInfo& Info();
};

/// One troop group of a level: its anchor, facing, kind and the coded list of its warriors.
struct FlockData final : MessageBase
{
    float posX = 0;
    float posY = 0;
    float dirX = 0;
    float dirY = 0;
    int32_t typeId = 0;
    List<int32_t> warriorId = List<int32_t>::New();
    int32_t fightMode = 0;
    int32_t createCnt = 8;
    int32_t supplementCnt = 6;
    float supplementDt = 0;

    static const MessageInfo& Info();
};

/// The strategist skills of one side of a battle and the attributes of their caster.
struct WiseSkillInfo final : MessageBase
{
    List<Ref<SkillData>> skill = List<Ref<SkillData>>::New();
    Ref<FightData> data = MakeRef<FightData>();

    static const MessageInfo& Info();
};

/// The field table of a skill's area record, which the core keeps without one.
const MessageInfo& ParamBoxDataInfo();

} // namespace zev
