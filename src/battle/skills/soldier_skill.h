#pragma once

#include "battle/buffs/buff.h"
#include "battle/skills/enemy_bodies.h"
#include "battle/skills/skill_params.h"
#include "battle/units/i_skill.h"
#include "battle/units/soldier.h"
#include "core/list.h"
#include "core/math/range_box_2d.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Soldier;
class ScopeHint;
struct SkillShown;
struct SkillData;

/// One skill of one battle unit while a battle runs, over its own copy of the definition: its presentation row,
/// special parameters, charge, trigger state and cool-down, readiness, aiming and hits. Reading the ready rate
/// changes nothing: one-shot triggers, the hurt count and the next cool-down are taken when a release starts.
/// Main thread only.
class SoldierSkill final : public ISkill, public buffs::BuffSkill, public std::enable_shared_from_this<SoldierSkill>
{
public:
    enum class GradeType : int32_t
    {
        None = 0,
        Up = 1,
        Clear = 2,
    };
    /// How a unit killed by the skill dies (the values of the death state's die types).
    using DieType = int32_t;
    static constexpr float NoPoint = FLT_MAX;
    static constexpr float ForwardFallback = 2;
    /// The columns of a presentation row; a time-triggered skill also reads the cool-down spread.
    static constexpr size_t ResColumns = 44;

    SoldierSkill(Soldier& owner, Ref<SkillData> sData, int32_t ithSkill, bool showHint);
    /// A skill over its definition with its collider box (scope 3) made; use this rather than the constructor.
    [[nodiscard]] static Ref<SoldierSkill> Create(Soldier& owner, Ref<SkillData> sData, int32_t ithSkill,
                                                  bool showHint);
    void CreateSkillCollider(const std::string& fullName);
    ~SoldierSkill() override;
    SoldierSkill(const SoldierSkill&) = delete;
    SoldierSkill& operator=(const SoldierSkill&) = delete;

    // ISkill.
    Component* GetOwner() override;
    bool IsRed() override;
    bool IsOwnerAlive() override;
    void IncRound(bool accQi) override;
    void IncMultiSkillRound() override;
    void PlaySkillBoxEnableSound() override;
    bool HasWeaponFrameTest() override { return hasWeaponFrameTest; }
    bool HasDamage() override;

    // Resources.
    /// The "skill_res" row of the skill for the owner's job, the special parameter entries and their flags.
    void SetResource(const std::string& skillName, const std::string& jobName);
    void WarmupResource();

    // Charge: gains count only below the cap, and a charge above it becomes the cap.
    void InitQi(float initQi);
    void AddQi(float qi);
    void AccQiByRound();
    void AccQiByDmage(float dHp);
    void AccQiByEnemyDead();
    void AccHurt(float dhp) { hurt += dhp; }
    void LoseHeart() { rageVal = 0; }
    [[nodiscard]] float RageVal() const { return rageVal; }

    // Readiness and release.
    /// 0 to 1 by trigger type; no side effects.
    [[nodiscard]] float ReadyRate() const;
    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] bool canNotSkill() const;
    [[nodiscard]] bool IsDistReady() const;
    /// The bodies of the enemies the reach test looks at, as bounding squares (left, right, bottom, top).
    using Bodies = EnemyBodies;
    static void CollectEnemyBodies(const Soldier& owner, Bodies& bodies);
    /// IsReady with the reach tested against bodies collected this tick.
    [[nodiscard]] bool IsReadyAmong(const Bodies& bodies) const;
    [[nodiscard]] bool IsInRange(const Soldier& enemy) const;
    [[nodiscard]] bool IsRunning() const;
    void FinishOne() { --runningCnt; }
    [[nodiscard]] bool SkillHalted() const;
    [[nodiscard]] bool IsNotPreparing() const { return !isPreparing || !IsRunning(); }
    /// Posts the release unless the release routine runs.
    void ToRelease();
    /// Posts the release at the head of the owner's message boxes, whatever runs.
    void ToReleaseFirst();
    /// The bookkeeping of a release's start: the release time, the spent one-shot triggers, the grade steps the
    /// hurt trigger earned and the next cool-down. The release routine calls it first.
    void BeginRelease();
    [[nodiscard]] bool MayInterruptEnemyMainSkill() const;

    // Lifecycle.
    void Reactive();
    void Inactive();
    void Recycle();
    void ClearSkillState();
    void BattleBegin();
    void OnSoldierCreate(const Variant& msg);
    void OnTeamFirstDead(const Variant& msg);
    void LogError(const std::string& err) const;

    // Aiming (skill_aiming.cpp).
    [[nodiscard]] Vector2 AimPos(int32_t lockType);
    [[nodiscard]] Soldier* AimPerson(Soldier* nowTarget);
    [[nodiscard]] Soldier* LockNearest(const std::vector<Soldier*>& list) const;
    /// The densest point of the enemies in reach: two-means over the larger of the groups ahead and behind.
    [[nodiscard]] Vector2 MaxOf2Mean(const std::vector<Soldier*>& list, int32_t maxIter) const;
    [[nodiscard]] Vector2 AvgMean(const std::vector<Soldier*>& list) const;
    [[nodiscard]] static Soldier* FindWeakest(const std::vector<Soldier*>& list, bool longRangeOnly, bool useHpRate);
    using EnbuffAction = std::function<void(Soldier& sender, SoldierSkill& skill, size_t ith, Soldier& target)>;
    void ForeachEnbuffTarget(const EnbuffAction& action, bool considerRound);
    void DoEnbuff();
    static void EnbuffOn(Soldier& sender, SoldierSkill& skill, size_t ith, Soldier& target);
    static void EnbuffOnWithHitFx(Soldier& sender, SoldierSkill& skill, size_t ith, Soldier& target);
    bool HasPreEnbuff(Soldier* target);
    [[nodiscard]] bool WaitPreEnbuff() const;
    /// The warrior definitions a summon of the skill makes, each with its start point (creation is the release's).
    struct SummonChoice
    {
        Ref<WarriorData> wd;
        Vector2 startPos;
    };
    [[nodiscard]] std::vector<SummonChoice> ChooseSummons(Vector2 startPos) const;
    void DoSummon(Vector2 startPos);
    /// Schedules one summon after the parameter's delay, whatever becomes of the release (skill_summons.cpp).
    void DoSummonAt(Vector2 startPos, const Ref<WarriorData>& wd, const SkillSummonParam& param);
    /// Creates, places and starts the summon; nothing once the fight is over or without a model.
    Soldier* PlaceSummon(const WarriorData& wd, Vector2 startPos, float lifeSec);
    static Routine KillSummon(Handle<Soldier> unit, float lifeSec);

    // The release (skill_release.cpp) and its projectiles (skill_flight.cpp).
    /// One release of the skill, run as a child state of the state that received the request.
    static StateRoutine DoSkill(std::shared_ptr<SoldierSkill> self, int32_t routineId, CoroutineBehaviour::Param param);
    /// One projectile of a release; it does not hold the release and strikes also after it has ended.
    static Routine DoSkillFly(std::weak_ptr<SoldierSkill> weak, Handle<Soldier> target, Vector2 targetPos,
                              float flyStart, float flySpeed, int32_t round);
    /// Holds the release for bootTime seconds of game time.
    void CountBootTime(float seconds);
    [[nodiscard]] bool CanAniRunning() const { return IsRunning(); }

    // What a release shows, told to the screen as battle events (skill_presentation.cpp; the screen plays them in
    // view/effects/skill_show.cpp).
    void Show(SkillShown shown);
    void PlayShootFx();
    void PlayPrepareFx(float slowScale, bool isSlow);
    void PlayHitFxOnTargetPos(Vector3 root, float chestHeight, float headHeight, bool isBoss);

    // Hits (skill_hits.cpp).
    void DirectHit(int32_t scopeType, Soldier* target, float delayTime, bool runAfterSkillOver);
    void DoHitAll();
    void DoHitByParamBox();
    void TestEnemiesInParamBox(Vector2 pivot, Vector2 forward);
    /// How far from center (set here) a body of at most body radius can lie and still meet the placed box:
    /// infinite for a box of a kind not known here or numbers that are not.
    static float PlacedReach(const LocalUtils::AdditionalMath::RangeBox2D& box, float body, Vector2& center);
    /// Runs action after delayTime of game time on the owner; unless independent it counts as a running piece.
    void DelayAction(float delayTime, std::function<void()> action, bool runAfterSkillOver, bool independent);
    void SkillHit(Soldier& target);
    [[nodiscard]] float GetSkillDamFactor(const Soldier& target) const;
    void PlaySkillNormalHitAni(Soldier& target);
    void PlayHitFxOn(Soldier& target);
    void PlayBuffHitFxOn(Soldier& target);
    void PlayTargetFx(Vector2 point);
    void ComputeDps(float& phyDps, float& magDps, float& dt) const;

    // Accessors.
    [[nodiscard]] float Dam() const;
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] Soldier& Owner() const { return *owner; }
    [[nodiscard]] bool IsFloatSkill() const { return specParams.Param().hitType == buffs::HitReactionType::FloatUp; }
    [[nodiscard]] int32_t SkillITriggerByBuff() const;
    void SetSkillITriggerByBuff(int32_t id);
    [[nodiscard]] int32_t releaseType() const { return sData->releaseType; }
    [[nodiscard]] int32_t TriggerType() const { return sData->triggerType; }
    [[nodiscard]] float TriggerValue() const { return sData->triggerVal; }
    [[nodiscard]] int32_t Grade() const { return sData->grade; }
    [[nodiscard]] float NowValue() const;
    [[nodiscard]] int32_t SkillId() const { return doSkillId; }
    [[nodiscard]] bool HasPhyDam() const;
    [[nodiscard]] bool HasMagDam() const;
    [[nodiscard]] bool MayBeInterrupted() const { return mayBeInterrupted; }
    [[nodiscard]] const Ref<SkillData>& Data() const { return sData; }
    [[nodiscard]] const SkillSpecParamManager& SpecParams() const { return specParams; }
    [[nodiscard]] SkillSpecParamManager& SpecParams() { return specParams; }

    Ref<SkillData> sData;
    Soldier* owner;
    int64_t totalDam = 0;
    float lastReleaseTime = 0;
    double releaseClock = 0; ///< lastReleaseTime unrounded, for the cool-down
    float rageVal = 0;
    float hurt = 0;
    int32_t gradeUp = 0;
    int32_t runningCnt = 0;
    int32_t aniId = -1;
    int32_t prepareAniId = -1;
    int32_t doSkillId = 0;

    // The presentation row.
    std::string actionFullName;
    std::string prepareFxFullName;
    std::string prepareLeftHandFxFullName;
    std::string prepareRightHandFxFullName;
    std::string prepareChestFxFullName;
    std::string prepareSoundFullName;
    float prepareSoundDelaySec = 0;
    std::array<std::string, 4> shootAtkFxFullName;
    std::string shootFxFullName;
    std::string shootHaloFxFullName;
    std::string shootLeftHandFxFullName;
    std::string shootRightHandFxFullName;
    std::string shootChestFxFullName;
    std::string shootSoundFullName;
    float shootSoundDelaySec = 0;
    std::string flyFxFullName;
    float flySpeedY = 0;
    float flyLifeSec = 2.5f;
    std::string targetFxFullName;
    std::string targetSoundFullName;
    float targetSoundDelaySec = 0;
    std::string hitChestFxFullName;
    std::string hitHeadFxFullName;
    std::string hitFxFullName;
    std::string hitSoundFullName;
    float hitSoundDelaySec = 0;
    std::string buffHitFxFullName;
    std::string buffHitChestFxFullName;
    std::string buffHitHeadFxFullName;
    std::string hitFxWorldFullName;
    DieType dieType = 0;
    float hitShakeTime = 0;
    float hitShakeStrength = 0;
    std::string colliderFullName;
    std::string prepareActionFullName;
    Handle<ISkillCollider> skillCollider;
    bool isSCGlobal = false;
    bool hasWeaponFrameTest = false;
    std::shared_ptr<LocalUtils::AdditionalMath::RangeBox2D> directBox;
    std::vector<Soldier*> enemyInDirectBox;

    // Trigger and release state.
    bool hpLowThanTriggered = false;
    bool beginTriggered = false;
    bool routining = false;
    bool isPreparing = false;
    bool canInterruptEnemy = false;
    bool mayBeInterrupted = true;
    bool beInterrupted = false;
    bool toWaitHideBuff = false;
    bool toWaitTeleportBuff = false;
    bool hasDebuffHalo = false;
    bool showHint = false;
    float bootTime = 0;
    int32_t multiSkillRound = 0;
    float cooldownRandSec = 0;
    float cooldownSec = 0;
    float pushDieDist = 3;
    float pushDieTime = 0.3f;
    mutable LocalUtils::AdditionalMath::AABB2D effectRange;
    SkillSpecParamManager specParams;
    int32_t halfQiCnt = 0;
    bool isActive = false;
    bool weaponChanged = false;
    int32_t firstDead = 0;
    bool teamLowerThanTriggered = false;
    GradeType gradeType = GradeType::None;
    float gradeUpP = 0;
    float gradeClearP = 0;
    bool isNormalAttack = false;
    std::deque<NextSkill> nextSkills;
    /// Whether a short presentation row was already reported for this skill.
    bool shortRowLogged = false;

    // Release state.
    std::unique_ptr<ScopeHint> prepareHint;
    int32_t originCullingType = 0;
    /// The owner's melee frame test the release's weapon swing follows, -1 for none.
    int32_t weaponFrameTest = -1;

private:
    void ReadRow(const List<Text>& row);
    void ReadSpecialEntries();
    void ReadEnbuffEntries();
    void ReadDebuffEntries();
    /// The rate of the trigger alone; a running release reads it as well (it starts with the rate it had).
    [[nodiscard]] float TriggerRate() const;
    /// The team-life ratio of trigger 13 over the owner's camp, gates left out.
    [[nodiscard]] float TeamLifeRatio() const;
    /// The rate of the hurt trigger as a whole number of steps.
    [[nodiscard]] float HurtSteps() const;
    [[nodiscard]] float NextCooldown() const;
    void Subscribe(bool on);
};

/// What a unit's skill hits need of the unit: the skill-hit entry and the end of a hit reaction.
namespace skills
{
/// A skill hit reached unit: skipped for a dead unit (unless the skill floats), a holy beast, or a skill whose
/// owner died; else the attacker memory and the hit.
void HitBySkill(Soldier& unit, SoldierSkill& skill);
/// Roll and amount of a skill hit of skill's owner on defender: no 0.25 floor, critical only above the bound, the
/// skill's amplification (above 1 it makes the hit critical) and the statistics.
Soldier::HitDamType SkillDamageBy(Soldier& defender, Soldier& enemy, const SoldierSkill& skill, float& damage);
void HitBySkillEnded(Soldier& unit);
/// A hurt animation once, with the unit's hurt line, and onEnd at its end.
void PlayHurtAniAndDub(Soldier& unit, int32_t aniId, std::function<void()> onEnd);
} // namespace skills
} // namespace zev
