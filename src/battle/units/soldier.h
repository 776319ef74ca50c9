#pragma once

#include "battle/stage/level_mode.h"
#include "battle/stage/stage_unit.h"
#include "battle/units/animation_behaviour.h"
#include "battle/units/ground_place.h"
#include "core/anim/frame_timing.h"
#include "core/math/range_box_2d.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "protocol/messages/battle_units.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
class AnimationState;
class AudioClip;
class AudioSource;
class CharacterController;
class Collider;
class GameObject;
class HitListener;
class ISkill;
class Material;
class PlaneShadow;
class SoldierBuffs;
class SoldierDubManager;
class SoldierSkill;
class SoldierSkillManager;
class SoldierSteer;
class Transform;
class WeaponBinder;

namespace life
{
struct Roll;
}

/// A unit's seat in its engine's roll of woken units (life::Wake seats it, units/soldier_life.h); the seat is given
/// up with the unit, so the roll never holds a freed one.
class RollSeat final
{
public:
    RollSeat() = default;
    RollSeat(const RollSeat&) = delete;
    RollSeat& operator=(const RollSeat&) = delete;
    ~RollSeat();

    life::Roll* roll = nullptr;
    int32_t index = -1;
};

/// A battle unit: the component on one fighter's model that holds everything the battle knows of it.
/// Hit points live in `fightData` (life 0 or below is dead for every test); SetLife and SetFightData are the only
/// writes of them, and keep a copy in the unit's own record for the checks every frame makes. A pooled unit comes back
/// through Revive with a new `soldierId`, so code that remembers a unit also remembers its id.
/// Main thread only.
class Soldier : public AnimationBehaviour, public StageUnit, public GroundPlace
{
public:
    using CampType = zev::CampType;
    enum class ShaderType : int32_t
    {
        Normal = 0,
        Freeze = 1,
        Hiding = 2,
        Shine = 3,
    };
    enum class HitDamType : int32_t
    {
        Miss = 0,
        Normal = 1,
        Crit = 2,
    };
    enum class DamType : int32_t
    {
        Phy = 0,
        Mag = 1,
        True = 2,
    };
    enum class FightMode : int32_t
    {
        Positive = 0,
        Passive = 1,
        Alarm = 2,
        PVZ = 3,
    };
    enum class MoveState : int32_t
    {
        NotInMove = 0,
        Forward = 1,
        Seek = 2,
        DefenceAt = 3,
    };
    enum class AttackState : int32_t
    {
        Stopped = 0,
        Attacking = 1,
        Preparing = 2,
    };
    enum class DoorIdleState : int32_t
    {
        Full = 0,
        Half = 1,
        ToBroken = 2,
    };
    enum class HitBySkillState : int32_t
    {
        Stopped = 0,
        Normal = 1,
        Push = 2,
        Bounce = 3,
        BreakHit = 4,
    };
    using Buffs = SoldierBuffs;
    using SkillManager = SoldierSkillManager;
    using Skill = SoldierSkill;
    using DubManager = SoldierDubManager;

    static constexpr int32_t seekRate = 4;
    static constexpr int32_t maxAttackerCnt = 4;
    static constexpr float damPerturb = 0.05f;
    static constexpr float FLY_LIFE_SEC = 2.5f;
    static constexpr float ATK_SPEED_FACTOR = 1.3f;
    static constexpr float MAIN_BOSS_SCALE = 1.2f;
    static constexpr float IN_RANGE_OFFSET = 0.2f;
    static constexpr float SILIENCE_VOL = 0.0f;
    static constexpr int32_t Ani_atk4 = 16;
    static constexpr float SkillTickSeconds = 0.05f;
    /// The last attack start of a unit that has not attacked yet: long enough ago for any interval.
    static constexpr float NeverAttacked = -1e9f;

    static const Vector4 HIT_COLOR;
    static const Vector4 FREEZE_COLOR;
    static const Vector4 SHINE_COLOR;
    static const Vector4 HIDE_MAIN_COLOR;
    static const Vector4 HIDE_EMISSION_BODY_COLOR;
    static const Vector4 HIDE_EMISSION_WEP_COLOR;

    /// The last unit id handed out; ids start at 1 and are not reused under one Engine.
    [[nodiscard]] static int32_t LastSoldierId();
    /// Hands out the next unit id (binding and Revive).
    static int32_t NextSoldierId();

    Soldier();
    ~Soldier() override;

    // Waking and the skill tick are life:: systems over the units (units/soldier_life.h): whoever makes a unit wakes
    // it, and its engine's roll of woken units ticks it in the update phase, in the order the engine would.

    // Binding to a warrior definition and a camp: binding:: functions (units/soldier_binding.h).

    // Lifecycle: Revive, Place, ReScale, Resize, ClearState, Recycle and IncRound are life:: functions
    // (units/soldier_life.h).
    // The skill manager and buff set are made and reloaded through UnitLifeHooks, which the skills fill; the systems
    // below the skills ask them through UnitSkillHooks (units/unit_hooks.h).
    void LogError(const std::string& err) const;
    void PrintStatistic() const {}
    [[nodiscard]] static std::string GetSummonPrefix(const std::string& skillName);
    [[nodiscard]] static float GetSeekFactor(const std::string& job);
    [[nodiscard]] static bool Alive(const Soldier* unit);
    [[nodiscard]] bool AliveTest(const AnimationState*) const { return IsAlive(); }

    // Accessors.
    [[nodiscard]] float speed();
    void SetSpeed(float value) { _speed = value; }
    [[nodiscard]] float atkSpeedFactor() const;
    void SetAtkSpeedFactor(float value) { _atkSpeedFactor = value; }
    [[nodiscard]] Vector2 Pos() const final { return GroundPos(); }
    [[nodiscard]] Vector2 Vel() const { return vel; }
    void SetVel(Vector2 value) { vel = value; }
    [[nodiscard]] float MaxSpeed() const { return maxSpeed; }
    [[nodiscard]] float BodyRadius() const { return bodyRadius; }
    /// The one write of bodyRadius, so that the camp's index bounds every body.
    void SetBodyRadius(float radius)
    {
        bodyRadius = radius;
        BodyIs(radius);
    }
    [[nodiscard]] float StartOffsetZ() const { return startOffsetZ; }
    [[nodiscard]] bool Movable() const { return movable; }
    [[nodiscard]] bool IsLongRange() const { return isLongRange; }
    [[nodiscard]] int32_t KillCnt() const { return killCnt; }
    [[nodiscard]] int32_t Round() const { return round; }
    [[nodiscard]] int32_t SoldierID() const { return soldierId; }
    [[nodiscard]] CampType Camp() const { return camp; }
    [[nodiscard]] MoveState StateOfMove() const { return moveState; }
    [[nodiscard]] float Height() const { return midHeight * 2; }
    [[nodiscard]] float RangeFlySpeed() const { return rangeSpeed1; }
    [[nodiscard]] float RangeFlySpeedY() const { return rangeSpeedY1; }
    [[nodiscard]] Transform* Top() const override;
    [[nodiscard]] Transform* Chest() const override;
    [[nodiscard]] Transform* LeftHand() const override;
    [[nodiscard]] Transform* RightHand() const override;
    /// The model root.
    [[nodiscard]] Transform* Foot() const override { return &transform(); }
    [[nodiscard]] Transform* ShootPivot() const;
    [[nodiscard]] Vector2 ForwardDir() const;
    [[nodiscard]] int32_t breakLevel() const { return fightData ? fightData->breakLevel : 0; }
    void SetBreakLevel(int32_t value);
    [[nodiscard]] int32_t Star() const { return fightData ? fightData->star : 0; }
    [[nodiscard]] int64_t Hp() const { return keptLife; }
    /// The one write of the hit points (needs `fightData`).
    void SetLife(int64_t value)
    {
        fightData->life = value;
        keptLife = value;
    }
    /// Takes a new fight record, or none (no life).
    void SetFightData(Ref<FightData> data)
    {
        fightData = std::move(data);
        keptLife = fightData ? fightData->life : 0;
    }
    [[nodiscard]] int64_t StartLife() const { return oriFightData ? oriFightData->life : 0; }
    [[nodiscard]] int64_t TotalLife() const;
    [[nodiscard]] float leftHpRate() const;
    [[nodiscard]] int64_t TotalDam() const { return totalDam; }
    [[nodiscard]] int64_t NormalDam() const { return normalDam; }
    [[nodiscard]] int64_t TotalTreatment() const { return totaltreatment; }
    [[nodiscard]] bool IsAlive() const override { return keptLife > 0; }
    [[nodiscard]] bool IsInDefPos() const;

    // Kind tests.
    [[nodiscard]] bool IsSummon() const { return WarriorData::IsSummon(flag); }
    [[nodiscard]] bool IsTherion() const { return WarriorData::IsTherion(flag); }
    [[nodiscard]] bool IsBoss() const { return WarriorData::IsBoss(flag); }
    [[nodiscard]] bool IsMainBoss() const { return WarriorData::IsMainBoss(flag); }
    [[nodiscard]] bool IsWise() const { return WarriorData::IsWise(flag); }
    [[nodiscard]] bool IsObj() const { return WarriorData::IsObject(flag); }
    [[nodiscard]] bool IsDoor() const { return WarriorData::IsDoor(flag); }
    [[nodiscard]] bool IsCastleAttacker() const { return WarriorData::IsCastleAttacker(flag); }
    [[nodiscard]] bool IsFlyPenetratable() const { return WarriorData::IsFlyPenetratable(flag); }
    [[nodiscard]] bool IsWujiang() const { return IsBoss() && !IsObj(); }
    [[nodiscard]] bool IsTanker() const { return job == "job19" || job == "job26"; }
    [[nodiscard]] bool IsMidRange() const { return isLongRange && atkRange > 3 && atkRange < 5; }
    [[nodiscard]] bool MoveAsPlayer() const;

    // The attack combo; the fourth attack plays animation 16.
    [[nodiscard]] static int32_t ToAniId(int32_t atkId) { return atkId == 3 ? Ani_atk4 : atkId; }
    [[nodiscard]] static int32_t ToAtkId(int32_t aniId) { return aniId == Ani_atk4 ? 3 : aniId; }
    // The next clip of the combo: clips:: functions (units/soldier_clips.h).

    /// Normal attacks and projectiles that struck this unit (the hit listener counts them; the attack and
    /// projectile systems in src/battle/combat/ take each hit).
    int32_t hitsByAttack = 0;

    // The payload of a life change's message: life::DecreaseBloodPayload (units/soldier_life.h).
    // The main-skill silence: sounds::OnMainSkillSounding, bound on the bus with the unit (units/soldier_sounds.h).

    // Identity and kind.
    bool isGirl = false;
    int32_t soldierId = 0;
    int32_t flag = 0;
    std::string job;
    CampType camp = CampType::Red;
    FightMode mode = FightMode::Positive;
    int32_t country = 0;
    int32_t grade = 0;
    int32_t maxGrade = 0;
    int32_t FlockId = 0;
    int32_t RowId = 0;
    int32_t ColId = 0;

    // Combat data.
    // Written only by SetFightData; its life only by SetLife.
    Ref<FightData> fightData;
    Ref<FightData> oriFightData;
    float atkRange = 0;
    float visionRange = 0;
    bool isLongRange = false;
    std::vector<float> rangeStart;
    float rangeSpeed1 = 0;
    float rangeSpeedY1 = 0;
    std::vector<LocalUtils::FrameTest> meleeTest;
    int32_t totalAtkCnt = 0;
    int32_t attackId = 0;
    float secPerAtk = 0;
    float _atkSpeedFactor = 1;
    int32_t round = 0;
    int32_t skillIdInAtk = -1;
    float lastAtkTime = NeverAttacked; ///< on the level's fight clock
    AttackState atkState = AttackState::Stopped;

    // Ground motion and body.
    Vector2 vel;
    Vector2 defPos;
    float laneX = 0;
    float startOffsetZ = 0;
    Vector3 localScale = Vector3::one();
    float _speed = 0;
    float maxSpeed = 0;
    float mass = 0;
    float midHeight = 0;
    float bodyRadius = 0; // written through SetBodyRadius alone: the camp index bounds bodies by it
    MoveState moveState = MoveState::NotInMove;
    bool isForcing = false;
    bool isMoveSlow = false;
    bool movable = false;
    bool wait = false;
    bool started = false;
    float peaceTime = 0;
    // Beside the skill tick's other gates, in the unit's own line: every frame asks it, most frames in vain.
    std::optional<LocalUtils::EveryDeltaTime> tCheckSkill;

    // Relations; references do not own, and attackerId tells a reused unit apart.
    Handle<Soldier> attacker;
    int32_t attackerId = 0;
    Handle<Soldier> lockTarget;
    int32_t lockCnt = 0;
    int32_t killCnt = 0;
    Handle<Soldier> summonOwner;
    std::string summonSkillName;
    Handle<Soldier> teleTargetOfSkill;

    // Hit reaction.
    bool hitByAtkAning = false;
    HitBySkillState hitBySkillState = HitBySkillState::Stopped;
    // The buff set's enabled ids, copied where the control questions read the hit state: the set itself lies
    // elsewhere in memory. Good while buffIdsOf is `buff`; the set that holds it writes both.
    uint64_t buffIds = 0;
    const Buffs* buffIdsOf = nullptr;
    bool canPlayNormalHitAniMode = true;
    int32_t freezeCnt = 0;
    DoorIdleState doorIdleState = DoorIdleState::Full;

    // Skills, buffs and summons; made when the unit wakes (the buffs by binding).
    std::unique_ptr<SkillManager> skills;
    std::unique_ptr<Buffs> buff;
    bool isSkilling = false;
    bool autoReleaseMainSkill = false;
    bool hintUseMainSkill = false;
    float summonFactor = 0;
    float autoReviveSec = 0;

    // Presentation: the skeleton points and material carriers come from binding.
    Handle<PlaneShadow> planeShadow;
    std::string leftWeaponName;
    std::string rightWeaponName;
    Handle<WeaponBinder> leftWeapon;
    Handle<WeaponBinder> rightWeapon;
    Handle<Transform> leftWeaponPivot;
    Handle<Transform> rightWeaponPivot;
    Handle<Transform> chest;
    Handle<Transform> top;
    Handle<Transform> leftHand;
    Handle<Transform> rightHand;
    Handle<Transform> leftForearm;
    Handle<Transform> rightForearm;
    Handle<Transform> leftShoulder;
    Handle<Transform> rightShoulder;
    Handle<Transform> waist;
    Handle<Transform> allMat;
    Handle<Transform> headMat;
    Handle<Transform> bodyMat;
    int32_t renderQueue = 2000;
    ShaderType nowShader = ShaderType::Normal;
    float localIntensity = 1; ///< the unit's own light factor, as SetLocalIntensity last set it

    // Binding's body, sounds and channels.
    Handle<CharacterController> cc;
    std::string modelName; ///< the model's name in the object cache; binding renames the object after its warrior
    Handle<HitListener> hitListener;
    std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> inRangeBox;
    bool isWholeBody = false;
    std::vector<std::shared_ptr<const AudioClip>> actSounds;
    std::vector<float> actSoundsDelay;
    std::vector<std::shared_ptr<const AudioClip>> hitSounds;
    std::vector<float> hitSoundsDelay;
    Handle<AudioSource> actChannel;
    Handle<AudioSource> hitChannel;
    Handle<AudioSource> dubChannel;

    // Audio.
    float actVolume = 1;
    float hitVolume = 1;
    float dubVolume = 1;
    int32_t otherSkillSounding = 0;

    // Statistics of the battle.
    int64_t totalDam = 0;
    int64_t normalDam = 0;
    int64_t totaltreatment = 0;

    // Marching: steering, targeting, the state machine and the displacement routines are ai:: functions over the
    // record (src/battle/ai/).
    enum class DieType : int32_t
    {
        Normal = 0,
        Push = 1,
        CirclePush = 2,
        BlowAway = 3,
        CircleBlowAway = 4,
        FloatUp = 5,
    };
    enum class FlyTargetType : int32_t
    {
        Person = 0,
        Pos = 1,
        Free = 2,
    };
    static constexpr int32_t Ani_hit = 3;
    static constexpr int32_t Ani_prepare = 6;
    static constexpr int32_t Ani_run = 13;
    static constexpr int32_t Ani_Door_idle1 = 0;
    static constexpr int32_t Ani_Door_idle2 = 1;
    static constexpr int32_t maxSlowCnt = 8;
    /// The steering, made on first use by ai::Steer (it reads the camp's forward direction).
    std::shared_ptr<SoldierSteer> steer;
    /// The camp-mates that last blocked the unit's ways, tried first by the next way checks (ai::IsObstacled).
    mutable std::array<Handle<Collider>, 4> wayBlockers;

    void DefendAt(Vector2 p) { defPos = p; }
    void Wait() { wait = true; }

    // Looks, weapons (their volumes' switch too) and character effects are looks:: functions
    // (units/soldier_looks.h).

    // Sounds and voice lines: sounds:: functions (units/soldier_sounds.h) on the channels below.
    std::unique_ptr<DubManager> dubManager;

    // Skill hits: the hit listener counts them and remembers the last skill; the runtime skill takes each one.
    int32_t hitsBySkill = 0;
    std::weak_ptr<ISkill> lastHitSkill;

    /// The unit's own collider (not its character controller) and its character controller; null when absent.
    [[nodiscard]] Collider* OwnCollider() const;
    [[nodiscard]] CharacterController* Controller() const;

    /// Its seat in the roll of woken units, which the skill tick walks.
    RollSeat seat;

protected:
    Transform& PlacedBody() override { return transform(); }

private:
    // fightData's life (0 without one), in the unit's own record so the frame's death checks stop there; last, so
    // that no other field moves.
    int64_t keptLife = 0;
};
} // namespace zev
