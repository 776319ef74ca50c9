#pragma once

#include "battle/buffs/buff.h"

#include <cstdint>

namespace zev
{
struct FightData;

namespace buffs
{
/// Damage types as the unit names them: physical 0, magic 1, true 2.
enum class DamKind : int32_t
{
    Phy = 0,
    Mag = 1,
    True = 2,
};

/// Hit reactions a skill puts on a unit.
enum class HitReactionType : int32_t
{
    Normal = 0,
    Push = 1,
    CirclePush = 2,
    Bounce = 3,
    BreakHit = 4,
    FloatUp = 5,
};

/// A shield of points spent by damage; shows no popup or effect of activation.
class DamageShield : public ValueBuff
{
public:
    DamageShield(SoldierBuffs& buffs, Soldier& owner, int32_t hitFx);
    /// The damage that passes.
    float Absorb(float dam);

private:
    int32_t hitFx;
};

class HpShield final : public DamageShield
{
public:
    HpShield(SoldierBuffs& buffs, Soldier& owner);
    float TryShield(float dam) { return Absorb(dam); }
};

class MagShield final : public DamageShield
{
public:
    MagShield(SoldierBuffs& buffs, Soldier& owner);
    float TryShield(float dam, DamKind dt) { return dt == DamKind::Mag ? Absorb(dam) : dam; }
};

class PhyShield final : public DamageShield
{
public:
    PhyShield(SoldierBuffs& buffs, Soldier& owner);
    float TryShield(float dam, DamKind dt) { return dt == DamKind::Phy ? Absorb(dam) : dam; }
};

/// Charges that each block one control effect; keeps the stronger, or of equal ones the longer, record.
class CtrlShield final : public ValueBuff
{
public:
    CtrlShield(SoldierBuffs& buffs, Soldier& owner);
    void DoEnable(const RecPtr& rec) override;
    /// True when a charge blocked the effect.
    bool TryShield();
};

/// Heals the owner by a fraction of the damage its normal attack dealt.
class AtkBite final : public ValueBuff
{
public:
    using ValueBuff::ValueBuff;
    void TryBite(float dhp);
};

/// The sender drains a fraction of the owner's current life each second.
class MagBite final : public Buff
{
public:
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
    void DoDisable(const RecPtr& rec) override;
    void BeBited();
};

/// Reflects a fraction of a normal attack's raw damage onto the attacker.
class ReflectBuff final : public ValueBuff
{
public:
    using ValueBuff::ValueBuff;
    void TryReflect(Soldier& attacker, float damExport);
};

class Invincible final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
};

/// Records hold bit masks of immunities.
class ImmuneBuff final : public Buff
{
public:
    using Buff::Buff;
    [[nodiscard]] bool Immune(int32_t debuffId) const;
    [[nodiscard]] bool Immune(const FightData& enemyFD) const;
    [[nodiscard]] bool Immune(HitReactionType hitType) const;
    [[nodiscard]] bool ImmuneRage() const { return HasBit(20); }
    /// The bit of a buff or hit-reaction id, or -1 for ids never blocked.
    [[nodiscard]] static int32_t BitOf(int32_t id);

private:
    [[nodiscard]] bool HasBit(int32_t bit) const;
};

/// A taken-damage factor by damage kind.
class DamLamda final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
    [[nodiscard]] float GetDamLamda(DamKind dt) const;

    bool onPhyDam = false;
    bool onMagDam = false;
    bool isInc = false;
    float factor = 0;
};

class DecTreatment final : public ValueBuff
{
public:
    using ValueBuff::ValueBuff;
};

class AutoRevive final : public ValueBuff
{
public:
    using ValueBuff::ValueBuff;
};

/// A chance to kill outright, from a packed code.
class Die final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
};

/// Ends the owner's debuffs; keeps no record.
class PurifyBuff final : public Buff
{
public:
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
};

/// Ends the owner's buffs but its halos; keeps no record.
class DispelBuff final : public Buff
{
public:
    using Buff::Buff;
    void DoEnable(const RecPtr& rec) override;
};

/// Damage amplification on conditions of the attackee; no id makes it.
class DamAmple final : public Buff
{
public:
    using Buff::Buff;
    [[nodiscard]] float AmpleFactor(const Soldier& attackee) const;
};

struct CombatAbility
{
    float php = 0;
    float mhp = 0;
    float pdps = 0;
    float mdps = 0;
    float tankFactor = 0;
    float dpsFactor = 0;

    [[nodiscard]] static CombatAbility CalNormalFightAbility(const FightData& fd, float atkCountPerSec);
};
} // namespace buffs
} // namespace zev
