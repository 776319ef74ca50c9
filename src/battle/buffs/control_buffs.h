#pragma once

#include "battle/buffs/buff.h"
#include "battle/stage/level_mode.h"
#include "engine/base/vector.h"

#include <cfloat>

namespace zev
{
namespace buffs
{
/// Pauses the unit in the freeze look.
class Freeze final : public ControlBuff
{
public:
    Freeze(SoldierBuffs& buffs, Soldier& owner);
    void OnFreezeActive(int32_t);
    void OnFreezeInactive(int32_t);
};

/// Charm; girls ignore it, though the record stays.
class Enchant final : public ControlBuff
{
public:
    Enchant(SoldierBuffs& buffs, Soldier& owner);
    void OnEnchantActive(int32_t buffId);
    void OnEnchantInactive(int32_t buffId);
    [[nodiscard]] bool BeEnchanted() const;
};

/// Slows movement and attacks by each record's factor, through the clamping accessors.
class FrostBuff final : public Buff
{
public:
    FrostBuff(SoldierBuffs& buffs, Soldier& owner);
    void OnFrostEnable(const RecPtr& rec);
    void OnFrostDisable(const RecPtr& rec);
    void OnFrostActive(int32_t);
    void OnFrostInactive(int32_t);
};

/// Makes the unit seek its sender; refused only by the control shield.
class Taunted final : public ReplaceBuff
{
public:
    Taunted(SoldierBuffs& buffs, Soldier& owner);
    void DoEnable(const RecPtr& rec) override;
    void TauntInactive(int32_t buffId);
};

/// Drags the unit towards the sender skill's target position (else the sender) over the record's duration.
class PullBuff final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
    void Pulling();

    float pullSec = 0;
    float elapsed = 0;
    int32_t lastFrame = 0;
    Vector2 startPos;
    Vector2 dir;
};

/// Runs the unit back along its camp's road.
class FleeBuff final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
    void Fleeing();
};

/// A one-shot move of the unit; keeps no record.
class Teleport final : public Buff
{
public:
    using Buff::Buff;
    void SetTarget(Soldier* target, Vector2 targetPos);
    void DoEnable(const RecPtr& rec) override;
    /// At once: the unit stands at target, looking along target - start.
    void DoTransport(Vector2 startPos, Vector2 targetPos);

    Handle<Soldier> target;
    Vector2 targetPos{FLT_MAX, 0};
};

/// Attack or dodge grows with lost life, up to the sender skill's cap.
class Tough final : public Buff
{
public:
    Tough(SoldierBuffs& buffs, Soldier& owner);
    ~Tough() override;
    void DoEnable(const RecPtr& rec) override;
    void DoDisable(const RecPtr& rec) override;
    void OnDisable(const RecPtr& rec);
    void ClearEffect();
    /// One step of the growth, elapsed seconds after it began; false once it ends.
    bool GrowStep(float incrRate, float maxAtkRatio, float sec, float elapsed);

    RoutineHandle toughDeamon;
    float lastPercent = 0;
    BuffSkill::ToughIncType incType = BuffSkill::ToughIncType::Atk;
};

/// Grows the unit; one growth at a time.
class ScaleBuff final : public Buff
{
public:
    static constexpr float SCALE = 1.3f;
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
    void DoDisable(const RecPtr& rec) override;

    float oriHeight = 0;
    float oriBodyRadius = 0;
    float oriAtkRange = 0;
    Vector3 oriScale = Vector3::one();
};

/// Hides the unit from targeting and switches off its character controller.
class HideBuff final : public Buff
{
public:
    HideBuff(SoldierBuffs& buffs, Soldier& owner);
    void OnHideActive(int32_t);
    void OnHideInactive(int32_t);
};

/// Moves the unit to the other camp on a chance; no id makes it.
class ChangeCamp final : public ControlBuff
{
public:
    ChangeCamp(SoldierBuffs& buffs, Soldier& owner);
    void OnChangeCampActive(int32_t);
    void OnChangeCampInactive(int32_t);
    void DoChangeCamp(CampType fromCamp, CampType toCamp);

    CampType oriCamp;
    CampType otherCamp;
};
} // namespace buffs
} // namespace zev
