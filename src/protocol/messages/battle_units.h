#pragma once

#include "core/math/param_box_data.h"
#include "protocol/message_fwd.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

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

    WeaponData() = default;
    explicit WeaponData(Text name) : weaponName(std::move(name)) {}
    void DeepClone(const WeaponData& wd) { weaponName = wd.weaponName; }
    [[nodiscard]] static Ref<WeaponData> Create(const WeaponData& wd);

    static const MessageInfo& Info();
};

/// A fighter's combat attributes. The serialised members travel; the computed ones (`_` in front) are set by
/// Compute and changed in place by the buffs' increase and decrease operations. Arithmetic is 32-bit float.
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

    // Computed, never serialised.
    float _magDefPercent = 0;
    float _phyDefPercent = 0;
    float _dodgePercent = 0;
    float _hitPercent = 0;
    float _critPercent = 0;
    float _antiCritPercent = 0;
    float _atk = 0;
    float _antiWei = 0;
    float _antiShu = 0;
    float _antiWu = 0;
    float _antiQun = 0;
    float _desWei = 0;
    float _desShu = 0;
    float _desWu = 0;
    float _desQun = 0;
    bool isPhyAtk = false;

    static constexpr int32_t MAX_STAR = 5;
    static constexpr float minAtkSpeedFactor = 0.5f;
    static constexpr float maxAtkSpeedFactor = 2.0f;
    static constexpr float maxMoveSpeed = 8.0f;
    static constexpr float INI_DEF_FACTOR = 1000.0f;
    static constexpr float INI_DODGE_FACTOR = 400.0f;
    static constexpr float INI_CRIT_FACTOR = 1.0f / 1500.0f;
    static constexpr float INI_MIN_DEF_PERCENT = 0.15f;
    static constexpr float INI_MAX_DEF_PERCENT = 2.0f;
    static constexpr float INI_MAX_CRIT_PERCENT = 0.85f;
    static constexpr float INI_MIN_HIT_PERCENT = 0.8f;
    static constexpr float INI_MIN_DODGE_PERCENT = 0.25f;
    static constexpr float INI_QI_DAM_FACTOR_RANGE = 2.0f;
    static constexpr float INI_QI_DAM_FACTOR_MELEE = 4.0f / 3.0f;
    static constexpr float INI_QI_ROUND_FACTOR = 6.0f;
    static constexpr float INI_QI_KILL_FACTOR = 1.0f;
    static constexpr float INI_MIN_COUNTRY_FACTOR = 50.0f;
    static constexpr float INI_MAX_COUNTRY_FACTOR = 10000.0f;
    static constexpr float COUNTRY_MUL = 0.001f;

    /// Copies the 36 serialised members; the computed ones stay.
    void DeepClone(const FightData& data);
    [[nodiscard]] static Ref<FightData> Create(const FightData& data);
    /// A copy with the computed members filled from its own factors; data is not changed.
    [[nodiscard]] static Ref<FightData> Compute(const FightData& data);
    /// A copy scaled by f: lives round half to even into 64 bits, ratings into 32 bits (saturating at the int32
    /// bounds), the critical multipliers unrounded; interval, break level and star copied; tuning factors 0.
    [[nodiscard]] static Ref<FightData> MulF(const FightData& data, float f);
    /// The sum of a and b (lives, ratings, country values, critical multipliers); the rest is a's.
    [[nodiscard]] static Ref<FightData> AddF(const FightData& a, const FightData& b);
    /// The attacker's critical chance against the victim, in [0, attacker's maxCritPercent].
    [[nodiscard]] static float GetCritPercentOf(const FightData& attacker, const FightData& victim);

    /// Readings of a computed record; the defence ones clamped to [minDefPercent, maxDefPercent].
    [[nodiscard]] float magDefPercent() const;
    [[nodiscard]] float phyDefPercent() const;
    [[nodiscard]] float hitPercent() const;
    [[nodiscard]] float dodgePercent() const { return _dodgePercent; }
    [[nodiscard]] float atk() const { return _atk; }
    [[nodiscard]] float antiWeiPercent() const { return _antiWei; }
    [[nodiscard]] float antiShuPercent() const { return _antiShu; }
    [[nodiscard]] float antiWuPercent() const { return _antiWu; }
    [[nodiscard]] float antiQunPercent() const { return _antiQun; }
    [[nodiscard]] float desWeiPercent() const { return _desWei; }
    [[nodiscard]] float desShuPercent() const { return _desShu; }
    [[nodiscard]] float desWuPercent() const { return _desWu; }
    [[nodiscard]] float desQunPercent() const { return _desQun; }
    [[nodiscard]] bool IsPhyAtk() const { return isPhyAtk; }
    [[nodiscard]] int64_t OriLife() const { return totalLife > 0 ? totalLife : life; }

    /// Buff operations on a computed record; p is a fraction (0.2), each Un form undoes its operation.
    void IncMagDef(float p);
    void UnIncMagDef(float p);
    void DecMagDef(float p);
    void UnDecMagDef(float p);
    void IncPhyDef(float p);
    void UnIncPhyDef(float p);
    void DecPhyDef(float p);
    void UnDecPhyDef(float p);
    void IncDodge(float p);
    void UnIncDodge(float p);
    void DecDodge(float p);
    void UnDecDodge(float p);
    void IncCrit(float p);
    void UnIncCrit(float p);
    void DecCrit(float p);
    void UnDecCrit(float p);
    void IncHit(float p);
    void UnIncHit(float p);
    void DecHit(float p);
    void UnDecHit(float p);
    void IncAtk(float p);
    void UnIncAtk(float p);
    void DecAtk(float p);
    void UnDecAtk(float p);
    /// For each country bit (1 Wei, 2 Shu, 4 Wu, 8 Qun) adds p to, or takes it from, that country's fraction.
    void IncAntiCountry(int32_t countries, float p);
    void UnIncAntiCountry(int32_t countries, float p);
    void IncDesCountry(int32_t countries, float p);
    void UnIncDesCountry(int32_t countries, float p);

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

    static constexpr int32_t LOCK_NONE = 1;
    static constexpr int32_t LOCK_LOWEST_HP_PERCENT = 2;
    static constexpr int32_t LOCK_NEAREST_RANGE_FIRST = 3;
    static constexpr int32_t LOCK_NEAREST = 4;
    static constexpr int32_t LOCK_ALL_ENEMY_CENTER = 5;
    static constexpr int32_t LOCK_NOW_TARGET = 6;
    static constexpr int32_t LOCK_RANDOM_ONE = 7;
    static constexpr int32_t LOCK_MOST_DENSE_POS = 8;
    static constexpr int32_t LOCK_ALL_ALLY_CENTER = 9;
    static constexpr int32_t LOCK_CAMERA_CENTER = 10;
    static constexpr int32_t SCOPE_NONE = 0;
    static constexpr int32_t SCOPE_SINGLE = 1;
    static constexpr int32_t SCOPE_ALL = 2;
    static constexpr int32_t SCOPE_STATIC_COLLIDER_BOX = 3;
    static constexpr int32_t SCOPE_MELEE_WEAPON_BOX = 4;
    static constexpr int32_t SCOPE_PARAM_BOX_LOCAL = 5;
    static constexpr int32_t SCOPE_PARAM_BOX_WORLD = 6;
    static constexpr int32_t SCOPE_FLY_COLLIDER_BOX = 7;
    static constexpr int32_t SCOPE_FLY_SINGLE_TRACE = 8;
    static constexpr int32_t TRIGGER_QI = 1;
    static constexpr int32_t TRIGGER_ROUND = 2;
    static constexpr int32_t TRIGGER_POUND = 3;
    static constexpr int32_t TRIGGER_TIME = 4;
    static constexpr int32_t TRIGGER_BEGIN = 5;
    static constexpr int32_t TRIGGER_HP_LOW_THAN = 6;
    static constexpr int32_t TRIGGER_ENTER_BATTLEFIELD = 7;
    static constexpr int32_t TRIGGER_HURT = 8;
    static constexpr int32_t TRIGGER_ON_DEAD = 9;
    static constexpr int32_t TRIGGER_ON_SKILL_END = 10;
    static constexpr int32_t TRIGGER_PROCEDURE = 11;
    static constexpr int32_t TRIGGER_TEAM_FIRST_DEAD = 12;
    static constexpr int32_t TRIGGER_TEAM_HP_FIRST_LOWER_THAN = 13;
    static constexpr int32_t ENBUFF_TARGET_ME = 1;
    static constexpr int32_t ENBUFF_TARGET_MELEE_FIRST = 2;
    static constexpr int32_t ENBUFF_TARGET_RANGE_FIRST = 3;
    static constexpr int32_t ENBUFF_TARGET_ALL = 4;
    static constexpr int32_t ENBUFF_TARGET_LOWEST_HP_RATE = 5;
    static constexpr int32_t ENBUFF_TAEGET_RANDOM_ONE = 6;
    static constexpr int32_t ENBUFF_TARGET_HIDE = 7;
    static constexpr int32_t ENBUFF_TARGET_LOWEST_HP = 8;
    static constexpr int32_t ENBUFF_TARGET_HIGHEST_QI = 9;
    static constexpr int32_t ENBUFF_TARGET_ALL_RANGE_PHY = 10;
    static constexpr int32_t ENBUFF_TARGET_ALL_RANGE_MAG = 11;
    static constexpr int32_t RELEASE_TYPE_POSITIVE = 0;
    static constexpr int32_t RELEASE_TYPE_PASSIVE = 1;

    /// Buff kind ids (0 to 51 are kinds; 60 to 75 carry parameters in the same lists). The tip texts, which
    /// come from a table, are read by the battle units' layer.
    struct BuffIds
    {
        static constexpr int32_t RUN_BEFORE_SKILL = -1;
        static constexpr int32_t incAtk = 0, incPhyDef = 1, incMagDef = 2, incHit = 3, incDodge = 4, incMoveSpeed = 5,
                                 incAtkSpeed = 6, incCritChance = 7, hpShield = 8, magShield = 9, ctrlShield = 10,
                                 heal = 11, atkBite = 12, magBite = 13, invincible = 14, scale = 15, hide = 16,
                                 reflect = 17, purify = 18, decAtk = 19, decPhyDef = 20, decMagDef = 21, decHit = 22,
                                 decMoveSpeed = 23, decAtkSpeed = 24, decCritChance = 25, frost = 26, poison = 27,
                                 fire = 28, bleed = 29, taunt = 30, pull = 31, flee = 32, freeze = 33, stun = 34,
                                 silence = 35, teleport = 36, calm = 37, rage = 38, enchant = 39, immune = 40,
                                 phyShield = 41, damLamda = 42, tough = 43, dispel = 44, autoRevive = 45,
                                 antiCountry = 46, desCountry = 47, die = 48, trigger = 49, decTreatment = 50,
                                 immuneDie = 51;
        static constexpr int32_t totalCnt = 52;
        static constexpr int32_t push = 60, pushParam = 61, bounce = 62, breakHit = 63, skillDamAmp = 64,
                                 skillDamAmpParam = 65, summon = 66, saf = 67, toughP = 68, gradeUp = 69,
                                 gradeClear = 70, toughA = 71, reviveOnDead = 72, triggerParam = 73, floatUp = 74,
                                 floatUpParam = 75;
        /// The kinds that count as debuffs, in this order.
        static constexpr int32_t debuffId[] = {34, 35, 27, 28, 29, 25, 20, 21, 22, 23, 24, 31,
                                               32, 33, 26, 19, 30, 37, 39, 13, 47, 48, 50};

        [[nodiscard]] static bool WillBreakSkill(int32_t id)
        {
            return (id >= 31 && id <= 35) || id == 60 || id == 62 || id == 63;
        }
        [[nodiscard]] static bool IsAbilityDebuff(int32_t id) { return id >= 19 && id <= 25; }
        [[nodiscard]] static bool NeedBoot(int32_t id) { return id == magBite; }
    };

    /// Copies every member; the area record as a copy of its own, the lists by appending the source's elements.
    void DeepClone(const SkillData& skillData);
    [[nodiscard]] static Ref<SkillData> Create(const SkillData& skillData);
    [[nodiscard]] std::string ToString() const { return name.str(); }
    [[nodiscard]] std::string Print() const;

    [[nodiscard]] bool TargetEnemy() const { return damFactor > 0 || debuffs.Count() > 0; }
    [[nodiscard]] bool TargetFriend() const { return enbuffs.Count() > 0; }
    [[nodiscard]] bool IsPhysicalScope() const { return scopeType == 3 || scopeType == 4 || scopeType == 7; }
    [[nodiscard]] bool IsLogicalScope() const
    {
        return scopeType == 1 || scopeType == 2 || scopeType == 5 || scopeType == 6 || scopeType == 8;
    }
    [[nodiscard]] bool IsParamBox() const { return scopeType == 5 || scopeType == 6; }
    [[nodiscard]] bool WillDirectHitEnemy() const { return TargetEnemy() && IsLogicalScope(); }
    [[nodiscard]] bool IsFlySkill() const { return flySpeed > 0 || flyInfo.Count() > 0; }
    [[nodiscard]] bool LockPosition() const
    {
        return lockType == 5 || lockType == 8 || lockType == 9 || lockType == 10;
    }
    [[nodiscard]] bool LockPerson() const { return lockType == 2 || lockType == 3 || lockType == 4; }
    [[nodiscard]] bool IsMultiStage() const { return scopeType == 3 || flyInfo.Count() > 0; }
    /// flySpeed without stages; else the mean speed of the stages (every second element of flyInfo).
    [[nodiscard]] float AvgFlySpeed() const;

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

    static constexpr int32_t COUNTRY_NONE = 0;
    static constexpr int32_t COUNTRY_WEI = 1;
    static constexpr int32_t COUNTRY_SHU = 2;
    static constexpr int32_t COUNTRY_WU = 4;
    static constexpr int32_t COUNTRY_QUN = 8;

    /// Tests of the kind flags.
    [[nodiscard]] static bool IsWujiang(int32_t flag) { return (flag & 1) != 0; }
    [[nodiscard]] static bool IsMainBoss(int32_t flag) { return (flag & 2) != 0; }
    [[nodiscard]] static bool IsBoss(int32_t flag) { return (flag & 67) != 0; }
    [[nodiscard]] static bool IsMoveAsPlayer(int32_t flag) { return (flag & 451) != 0; }
    [[nodiscard]] static bool IsCastleAttacker(int32_t flag) { return (flag & 4) != 0; }
    [[nodiscard]] static bool IsSpecialAttacker(int32_t flag) { return (flag & 4) != 0; }
    [[nodiscard]] static bool IsObject(int32_t flag) { return (flag & 1048600) != 0; }
    [[nodiscard]] static bool IsDefTarget(int32_t flag) { return (flag & 16) != 0; }
    [[nodiscard]] static bool IsDoor(int32_t flag) { return (flag & 16) != 0; }
    [[nodiscard]] static bool MeshInScene(int32_t flag) { return (flag & 16) != 0; }
    [[nodiscard]] static bool IsFlyPenetratable(int32_t flag) { return (flag & 32) != 0; }
    [[nodiscard]] static bool IsWorldBoss(int32_t flag) { return (flag & 64) != 0; }
    [[nodiscard]] static bool IsSummon(int32_t flag) { return (flag & 128) != 0; }
    [[nodiscard]] static bool IsTherion(int32_t flag) { return (flag & 512) != 0; }
    [[nodiscard]] static bool IsWise(int32_t flag) { return (flag & 1048576) != 0; }

    /// Copies every member into this record's own weapons, attributes and skills; only texts are shared.
    void DeepClone(const WarriorData& wd);
    [[nodiscard]] static Ref<WarriorData> Create(const WarriorData& wd);
    [[nodiscard]] std::string ToString() const { return warriorName.str(); }
    [[nodiscard]] std::string ToJson() const;
    /// Stock fighters with one skill, as the level and the preview use them.
    [[nodiscard]] static Ref<WarriorData> CreateDefaultMelee(const Text& warriorName, const Text& skillName,
                                                             const Text& rWeaponName);
    [[nodiscard]] static Ref<WarriorData> CreateDefaultRange(const Text& warriorName, const Text& skillName,
                                                             const Text& rWeaponName);

    static const MessageInfo& Info();
};

/// Every warrior definition the client holds locally, and an index of them by name (not serialised).
struct WarriorDataDict final : MessageBase
{
    List<Ref<WarriorData>> wdData = List<Ref<WarriorData>>::New();
    std::unordered_map<std::string, int32_t> wdIndex;

    /// Indexes every entry under its name in list order; a later entry of a name takes the index.
    void ReIndex();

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

    static constexpr int32_t LOOP_BASE = 10000;
    static constexpr int32_t FLAG_BASE = 100;
    static constexpr int32_t TYPE_CONTI_ORIGIN = 2;
    static constexpr int32_t TYPE_CONTI_SIMPLE = 3;
    static constexpr int32_t ROW_MAX_CNT = 10;
    static constexpr int32_t INTERVALZ_TYPE_MELEE = 0;
    static constexpr int32_t INTERVALZ_TYPE_RANGE = 1;
    static constexpr int32_t INTERVALZ_TYPE_SIEGE = 2;
    static constexpr int32_t INTERVALZ_TYPE_PVP = 3;

    /// Brings stored row codes (101 to 9999) into their working form −(v mod 100), in place.
    void PreExcute();
    static void DecodeRowInfo(int32_t warriorCode, int32_t& zIntervalType, int32_t& rowType);
    /// The list with its repeat blocks expanded; a marker as the last value logs "wrong loop in flockData".
    [[nodiscard]] List<int32_t> UnfoldWarriorId() const;
    /// Every warrior index of the unfolded rows, in order; empty slots (negative) are skipped.
    void ForeachWarrior(const std::function<void(int32_t)>& action) const;
    [[nodiscard]] int32_t WarriorCnt() const;

    static const MessageInfo& Info();
};

/// The strategist skills of one side of a battle and the attributes of their caster.
struct WiseSkillInfo final : MessageBase
{
    List<Ref<SkillData>> skill = List<Ref<SkillData>>::New();
    Ref<FightData> data = MakeRef<FightData>();

    [[nodiscard]] bool HasSkill() const { return skill.Count() > 0; }
    /// The caster cannot die (life and total 10^10) and its skills reach any distance (effectDist −1).
    void Patch();

    static const MessageInfo& Info();
};

/// The field table of a skill's area record, which the core keeps without one.
const MessageInfo& ParamBoxDataInfo();

} // namespace zev
