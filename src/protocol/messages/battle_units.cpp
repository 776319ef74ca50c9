/*
 * Ties numbered fields to the members of the battle records through one static table per record,
 * and implements the copying, stock construction and in-place adjustment of those records. Each
 * table is built on the first call of its function and the same object is returned afterwards; the
 * registrar at the end hands over the functions' addresses. Copying runs downwards: a warrior's
 * clone asks its attributes and skills for copies of their own, and a skill's clone does the same
 * for its area record. The Create functions defined here start from a new record and then call
 * DeepClone, an order that matters because the skill clone appends to its lists.
 */
#include "protocol/messages/battle_units.h"

#include "protocol/message_info.h"
#include "protocol/message_json.h"

namespace zev
{
namespace detail
{
// The area record lives in the core, below the protocol, so its table is named here.
template <> struct KindOf<Ref<LocalUtils::AdditionalMath::ParamBoxData>>
{
    // This specialisation has to stand before the SkillData table, whose paramBoxData member has
    // this type; specialising after a first implicit use would be ill-formed.
    static constexpr WireKind kind = WireKind::Message;
    // Holds the function's address, not the table, so it can be constexpr and the nested table is
    // built only when someone calls it.
    static constexpr const MessageInfo& (*nested)() = &ParamBoxDataInfo;
};
} // namespace detail

const MessageInfo& ParamBoxDataInfo()
{
    using M = LocalUtils::AdditionalMath::ParamBoxData;
    // Numbers are paired with members by hand, so moving a declaration in the struct leaves the
    // numbering alone, while changing a number here changes the serialised form.
    static const MessageInfo info = Describe<M>("ParamBoxData", {
                                                                    {1, ZEV_MEMBER(type)},
                                                                    {2, ZEV_MEMBER(param)},
                                                                });
    return info;
}

const MessageInfo& MapInfo::Info()
{
    using M = MapInfo;
    static const MessageInfo info = Describe<M>("MapInfo", {
                                                               {1, ZEV_MEMBER(name)},
                                                               {2, ZEV_MEMBER(roadWidth)},
                                                               {3, ZEV_MEMBER(roadLength)},
                                                               {4, ZEV_MEMBER(originYOffset)},
                                                               {5, ZEV_MEMBER(camTheme)},
                                                           });
    return info;
}

const MessageInfo& WeaponData::Info()
{
    using M = WeaponData;
    static const MessageInfo info = Describe<M>("WeaponData", {{1, ZEV_MEMBER(weaponName)}});
    return info;
}

const MessageInfo& FightData::Info()
{
    using M = FightData;
    // These 36 rows are the serialised members. The underscore members and isPhyAtk have no row,
    // so they do not travel and must be computed again after a read.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(life)},
        {2, ZEV_MEMBER(normalDamage)},
        {3, ZEV_MEMBER(normalDefense)},
        {4, ZEV_MEMBER(magicDamage)},
        {5, ZEV_MEMBER(magicDefense)},
        {6, ZEV_MEMBER(hitRate)},
        {7, ZEV_MEMBER(dodgeRate)},
        {8, ZEV_MEMBER(critRate)},
        {9, ZEV_MEMBER(attackInterval)},
        {10, ZEV_MEMBER(totalLife)},
        {11, ZEV_MEMBER(breakLevel)},
        {12, ZEV_MEMBER(star)},
        {13, ZEV_MEMBER(critMulti)},
        {14, ZEV_MEMBER(skillCritMulti)},
        {15, ZEV_MEMBER(DEF_FACTOR)},
        {16, ZEV_MEMBER(DODGE_FACTOR)},
        {17, ZEV_MEMBER(CRIT_FACTOR)},
        {18, ZEV_MEMBER(minDefPercent)},
        {19, ZEV_MEMBER(maxDefPercent)},
        {20, ZEV_MEMBER(maxCritPercent)},
        {21, ZEV_MEMBER(minHitPercent)},
        {22, ZEV_MEMBER(minDodgePercent)},
        {23, ZEV_MEMBER(qiDamFactor)},
        {24, ZEV_MEMBER(qiRoundFactor)},
        {25, ZEV_MEMBER(qiKillFactor)},
        {26, ZEV_MEMBER(antiWei)},
        {27, ZEV_MEMBER(antiShu)},
        {28, ZEV_MEMBER(antiWu)},
        {29, ZEV_MEMBER(antiQun)},
        {30, ZEV_MEMBER(desWei)},
        {31, ZEV_MEMBER(desShu)},
        {32, ZEV_MEMBER(desWu)},
        {33, ZEV_MEMBER(desQun)},
        {34, ZEV_MEMBER(minCountryFactor)},
        {35, ZEV_MEMBER(maxCountryFactor)},
        {36, ZEV_MEMBER(antiCritRate)},
    };
    static const MessageInfo info = Describe<M>("FightData", fields);
    return info;
}

const MessageInfo& SkillData::Info()
{
    using M = SkillData;
    // The same 25 members are copied one by one in SkillData::DeepClone. A new member needs a row
    // here and a line there, or it is lost on one of the two paths.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(lockType)},
        {3, ZEV_MEMBER(scopeType)},
        {4, ZEV_MEMBER(flyStart)},
        {5, ZEV_MEMBER(flySpeed)},
        {6, ZEV_MEMBER(effectDist)},
        {7, ZEV_MEMBER(triggerType)},
        {8, ZEV_MEMBER(triggerVal)},
        {9, ZEV_MEMBER(hitTime)},
        {10, ZEV_MEMBER(enbuffs)},
        {11, ZEV_MEMBER(debuffs)},
        {12, ZEV_MEMBER(paramBoxData)},
        {13, ZEV_MEMBER(prepareSec)},
        {14, ZEV_MEMBER(breakableAfterPrepare)},
        {15, ZEV_MEMBER(bootTime)},
        {16, ZEV_MEMBER(flyInfo)},
        {17, ZEV_MEMBER(damFactor)},
        {18, ZEV_MEMBER(grade)},
        {19, ZEV_MEMBER(leftWeaponName)},
        {20, ZEV_MEMBER(rightWeaponName)},
        {21, ZEV_MEMBER(delayReleaseSec)},
        {22, ZEV_MEMBER(incQiStartSec)},
        {23, ZEV_MEMBER(incQiValEverySec)},
        {24, ZEV_MEMBER(incQiTotalCnt)},
        {25, ZEV_MEMBER(releaseType)},
    };
    static const MessageInfo info = Describe<M>("SkillData", fields);
    return info;
}

const MessageInfo& WarriorData::Info()
{
    using M = WarriorData;
    // WarriorData::DeepClone handles these same 21 members by hand, so the two lists have to grow
    // together.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(warriorName)},
        {2, ZEV_MEMBER(hasLeftHandWeapon)},
        {3, ZEV_MEMBER(hasRightHandWeapon)},
        {4, ZEV_MEMBER(leftHandWeapon)},
        {5, ZEV_MEMBER(rightHandWeapon)},
        {6, ZEV_MEMBER(data)},
        {7, ZEV_MEMBER(skill)},
        {8, ZEV_MEMBER(mainSkillId)},
        {9, ZEV_MEMBER(height)},
        {10, ZEV_MEMBER(bodyRadius)},
        {11, ZEV_MEMBER(mass)},
        {12, ZEV_MEMBER(speed)},
        {13, ZEV_MEMBER(visionRange)},
        {14, ZEV_MEMBER(atkRange)},
        {15, ZEV_MEMBER(rangeSpeed1)},
        {16, ZEV_MEMBER(rangeSpeedY1)},
        {17, ZEV_MEMBER(flag)},
        {18, ZEV_MEMBER(startOffsetZ)},
        {19, ZEV_MEMBER(lq)},
        {20, ZEV_MEMBER(maxGrade)},
        {21, ZEV_MEMBER(country)},
    };
    static const MessageInfo info = Describe<M>("WarriorData", fields);
    return info;
}

const MessageInfo& WarriorDataDict::Info()
{
    using M = WarriorDataDict;
    // Only the list has a row. wdIndex is not filled by a read, so ReIndex has to run before names
    // are looked up in it.
    static const MessageInfo info = Describe<M>("WarriorDataDict", {{1, ZEV_MEMBER(wdData)}});
    return info;
}

const MessageInfo& FlockData::Info()
{
    using M = FlockData;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(posX)},          {2, ZEV_MEMBER(posY)},      {3, ZEV_MEMBER(dirX)},
        {4, ZEV_MEMBER(dirY)},          {5, ZEV_MEMBER(typeId)},    {6, ZEV_MEMBER(warriorId)},
        {7, ZEV_MEMBER(fightMode)},     {8, ZEV_MEMBER(createCnt)}, {9, ZEV_MEMBER(supplementCnt)},
        {10, ZEV_MEMBER(supplementDt)},
    };
    static const MessageInfo info = Describe<M>("FlockData", fields);
    return info;
}

const MessageInfo& WiseSkillInfo::Info()
{
    using M = WiseSkillInfo;
    static const MessageInfo info = Describe<M>("WiseSkillInfo", {
                                                                     {1, ZEV_MEMBER(skill)},
                                                                     {2, ZEV_MEMBER(data)},
                                                                 });
    return info;
}

Ref<WeaponData> WeaponData::Create(const WeaponData& wd)
{
    auto copy = MakeRef<WeaponData>();
    copy->DeepClone(wd);
    return copy;
}

void SkillData::DeepClone(const SkillData& skillData)
{
    name = skillData.name;
    lockType = skillData.lockType;
    scopeType = skillData.scopeType;
    flyStart = skillData.flyStart;
    flySpeed = skillData.flySpeed;
    effectDist = skillData.effectDist;
    triggerType = skillData.triggerType;
    triggerVal = skillData.triggerVal;
    hitTime = skillData.hitTime;
    // Appending assumes the target's lists are empty, as they are in a new record. Cloning {3, 4}
    // into a skill that already holds {3, 4} gives {3, 4, 3, 4}; the same goes for debuffs and
    // flyInfo.
    for (int32_t v : skillData.enbuffs)
        enbuffs.Add(v);
    for (int32_t v : skillData.debuffs)
        debuffs.Add(v);
    // The reference is handed over without being dereferenced here, since a skill may have no area
    // record set.
    paramBoxData = LocalUtils::AdditionalMath::ParamBoxData::Create(skillData.paramBoxData);
    prepareSec = skillData.prepareSec;
    breakableAfterPrepare = skillData.breakableAfterPrepare;
    bootTime = skillData.bootTime;
    for (float v : skillData.flyInfo)
        flyInfo.Add(v);
    damFactor = skillData.damFactor;
    grade = skillData.grade;
    leftWeaponName = skillData.leftWeaponName;
    rightWeaponName = skillData.rightWeaponName;
    delayReleaseSec = skillData.delayReleaseSec;
    incQiStartSec = skillData.incQiStartSec;
    incQiValEverySec = skillData.incQiValEverySec;
    incQiTotalCnt = skillData.incQiTotalCnt;
    releaseType = skillData.releaseType;
}

Ref<SkillData> SkillData::Create(const SkillData& skillData)
{
    auto copy = MakeRef<SkillData>();
    copy->DeepClone(skillData);
    return copy;
}

std::string SkillData::Print() const
{
    return MessageToJsonText(*this);
}

// Reads flyInfo as pairs with the stage's speed second, so the count is expected to be even. The
// mean is not weighted by the first element of a pair.
float SkillData::AvgFlySpeed() const
{
    const std::size_t n = flyInfo.Count();
    // Without stages the single speed applies; this also keeps the division below from dividing by
    // zero.
    if (n == 0)
        return flySpeed;
    float sum = 0;
    for (std::size_t i = 1; i < n; i += 2)
        sum += flyInfo[i];
    // There are n / 2 stages, so sum / (n / 2) becomes 2 * sum / n. For {0.5, 10, 1, 20} the sum
    // is 30 and n is 4, which gives 15.
    return 2.0f * sum / static_cast<float>(n);
}

// Can be repeated on the same target: each member is overwritten or replaced, and the skill list
// starts anew instead of growing.
void WarriorData::DeepClone(const WarriorData& wd)
{
    warriorName = wd.warriorName;
    hasLeftHandWeapon = wd.hasLeftHandWeapon;
    hasRightHandWeapon = wd.hasRightHandWeapon;
    // The target keeps its own weapon records and only takes over the names, so a later change to
    // the source's weapon does not reach the copy. A source without a weapon record yields an
    // empty name.
    if (!leftHandWeapon)
        leftHandWeapon = MakeRef<WeaponData>();
    if (!rightHandWeapon)
        rightHandWeapon = MakeRef<WeaponData>();
    leftHandWeapon->weaponName = wd.leftHandWeapon ? wd.leftHandWeapon->weaponName : Text();
    rightHandWeapon->weaponName = wd.rightHandWeapon ? wd.rightHandWeapon->weaponName : Text();
    // A source without attributes gives the copy a default record, so readers of the copy need not
    // handle that case.
    data = wd.data ? FightData::Create(*wd.data) : MakeRef<FightData>();
    skill = List<Ref<SkillData>>::New();
    // Null entries are dropped and later skills move up: {A, null, B} becomes {A, B}, with B at
    // position 1 instead of 2.
    for (const Ref<SkillData>& s : wd.skill)
        if (s)
            skill.Add(SkillData::Create(*s));
    mainSkillId = wd.mainSkillId;
    height = wd.height;
    bodyRadius = wd.bodyRadius;
    mass = wd.mass;
    speed = wd.speed;
    visionRange = wd.visionRange;
    atkRange = wd.atkRange;
    rangeSpeed1 = wd.rangeSpeed1;
    rangeSpeedY1 = wd.rangeSpeedY1;
    flag = wd.flag;
    startOffsetZ = wd.startOffsetZ;
    lq = wd.lq;
    maxGrade = wd.maxGrade;
    country = wd.country;
}

Ref<WarriorData> WarriorData::Create(const WarriorData& wd)
{
    auto copy = MakeRef<WarriorData>();
    copy->DeepClone(wd);
    return copy;
}

std::string WarriorData::ToJson() const
{
    return MessageToJsonText(*this);
}

namespace
{
// The values in which the two stock fighters differ; CreateDefault fixes the rest. Callers fill it
// by position, so the order of the members matters: swapping two floats would still compile.
struct StockValues
{
    float attackInterval;
    float atkRange;
    float rangeSpeed1;
    float visionRange;
    int32_t lockType;
    float effectDist;
    int32_t boxType;
    std::vector<float> boxParam;
};

// Writes through rightHandWeapon and data without a test, relying on WarriorData's member
// initialisers to have created both. Members not set here keep their defaults, such as mainSkillId
// at -1.
Ref<WarriorData> CreateDefault(const Text& warriorName, const Text& skillName, const Text& rWeaponName,
                               const StockValues& v)
{
    auto wd = MakeRef<WarriorData>();
    wd->warriorName = warriorName;
    wd->hasRightHandWeapon = true;
    wd->rightHandWeapon->weaponName = rWeaponName;
    wd->height = 1.8f;
    wd->bodyRadius = 0.8f;
    wd->mass = 70;
    wd->speed = 4;
    wd->atkRange = v.atkRange;
    wd->rangeSpeed1 = v.rangeSpeed1;
    wd->visionRange = v.visionRange;
    wd->data->life = 100;
    wd->data->normalDamage = 100;
    wd->data->normalDefense = 20;
    wd->data->critRate = 25;
    wd->data->attackInterval = v.attackInterval;
    auto skill = MakeRef<SkillData>();
    skill->name = skillName;
    skill->triggerType = SkillData::TRIGGER_TIME;
    skill->triggerVal = 0;
    skill->hitTime = 0;
    // This scope makes IsParamBox true, so the skill needs the area record created below.
    skill->scopeType = SkillData::SCOPE_PARAM_BOX_LOCAL;
    skill->lockType = v.lockType;
    skill->effectDist = v.effectDist;
    // A new SkillData has no area record, so one must exist before its type and parameters are
    // written.
    skill->paramBoxData = MakeRef<LocalUtils::AdditionalMath::ParamBoxData>();
    skill->paramBoxData->type = v.boxType;
    for (float p : v.boxParam)
        skill->paramBoxData->param.Add(p);
    wd->skill.Add(std::move(skill));
    return wd;
}
} // namespace

Ref<WarriorData> WarriorData::CreateDefaultMelee(const Text& warriorName, const Text& skillName,
                                                 const Text& rWeaponName)
{
    // By position: attack interval 0, attack range 1.8, rangeSpeed1 0, vision 10, lock type 1
    // (LOCK_NONE), effect distance 5, then box type 2 with three parameters.
    return CreateDefault(warriorName, skillName, rWeaponName, {0.0f, 1.8f, 0.0f, 10.0f, 1, 5.0f, 2, {90, 0, 4}});
}

Ref<WarriorData> WarriorData::CreateDefaultRange(const Text& warriorName, const Text& skillName,
                                                 const Text& rWeaponName)
{
    // The inner {3} is an initialiser list, so boxParam holds the one value 3, not three zeros.
    // Lock type 0 matches none of the LOCK_ constants, so LockPosition and LockPerson are both
    // false.
    return CreateDefault(warriorName, skillName, rWeaponName, {1.5f, 6.0f, 8.0f, 16.0f, 0, 7.0f, 1, {3}});
}

void WarriorDataDict::ReIndex()
{
    // Clearing first removes names that have left the list or changed. The index is a snapshot, so
    // run this again after wdData changes.
    wdIndex.clear();
    // Null entries are skipped but still counted, so the stored number is the position in wdData
    // itself: in {A, null, B}, B is indexed as 2.
    for (std::size_t i = 0; i < wdData.Count(); ++i)
        if (wdData[i])
            wdIndex[wdData[i]->warriorName.str()] = static_cast<int32_t>(i);
}

void WiseSkillInfo::Patch()
{
    if (!data)
        data = MakeRef<FightData>();
    // 10^10 is beyond the int32 limit of 2147483647 and fits because both members are 64-bit.
    // Setting totalLife as well makes OriLife report the same figure, since it prefers a positive
    // total.
    data->life = 10000000000;
    data->totalLife = 10000000000;
    // Changes the skill records in place, so any other holder of the same references sees the new
    // distance too. Clone the skills first if the original distances are still needed.
    for (const Ref<SkillData>& s : skill)
        if (s)
            s->effectDist = -1;
}

namespace battle_units_records
{
// Constructed during static initialisation, with addresses only, so naming the functions here
// builds no table. It lists all nine tables of this file; a new record's function has to be added.
// In a static library the linker may leave out an object file nothing refers to, and this
// registration with it.
const MessageRegistrar registrar{&ParamBoxDataInfo, &MapInfo::Info,       &WeaponData::Info,
                                 &FightData::Info,  &SkillData::Info,     &WarriorData::Info,
                                 &FlockData::Info,  &WiseSkillInfo::Info, &WarriorDataDict::Info};
} // namespace battle_units_records
} // namespace zev
