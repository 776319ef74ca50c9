#pragma once

#include "battle/buffs/value_buffs.h"
#include "core/hook_registry.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace zev
{
class Soldier;

/// The unit operations buffs need that the unit's damage part, skill manager and state routines own: the level
/// binds every one as it wakes (`BindMarchingBuffHooks`, `combat::BindDamageHooks`, `BindSkillBuffHooks`) and the
/// buffs call them as they are; a test replaces one whole operation. Hooks filled under an Engine end with it.
struct BuffUnitHooks
{
    /// Applies damage of the hit kind (HitDamType as int) from enemy (may be null).
    inline static Hook<void(Soldier& unit, float damage, int32_t hitKind, Soldier* enemy)> decHp;
    /// The damage that reaches defender after its shields, defence and country factors.
    inline static Hook<float(Soldier& defender, Soldier& attacker, float damage)> damageAfterDefense;
    inline static Hook<void(Soldier& unit, float qi)> addQi;
    inline static Hook<void(Soldier& unit, const std::string& skillName, int64_t damage)> upSkillDamage;
    /// The move routine's commands: seek a target, idle, move forward.
    inline static Hook<void(Soldier& unit, Soldier& target)> seek;
    inline static Hook<void(Soldier& unit)> prepare;
    inline static Hook<void(Soldier& unit)> forward;
    /// One frame of a fleeing unit's run back along its road.
    inline static Hook<void(Soldier& unit)> fleeStep;
    /// Moves the unit's body by a ground offset (x, z) so that walls and bodies stop it.
    inline static Hook<void(Soldier& unit, float dx, float dz)> moveBody;
    /// The steering's smoothed heading on the ground; the model's facing without it.
    inline static Hook<Vector2(Soldier& unit)> smoothedHead;
    inline static Hook<void(Soldier& unit, int32_t skillId)> releaseTriggerSkill;
    inline static Hook<int32_t(Soldier& unit, int32_t skillId)> getTriggerSkillIdAndPrepare;

    static auto Members()
    {
        return ZEV_HOOKS(decHp, damageAfterDefense, addQi, upSkillDamage, seek, prepare, forward, fleeStep, moveBody,
                         smoothedHead, releaseTriggerSkill, getTriggerSkillIdAndPrepare);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

namespace buffs
{
/// The damage pipeline's buff steps, as the unit's damage part calls them.
/// Physical damage meets the physical shield then the general one, magic the magic then the general one, true
/// damage the general one only; a popup of the general shield's tip when anything was absorbed.
float DamAfterShield(Soldier& unit, float damage, DamKind type);
/// The taken-damage factor of the unit's `damLamda` for damage of an attacker's kind.
[[nodiscard]] float TakenDamageFactor(const Soldier& unit, bool isMagic);
/// Whether enemy can damage unit: not while invincible or immune to the enemy's attack kind.
[[nodiscard]] bool CanBeDamagedBy(const Soldier& unit, const Soldier& enemy);
/// Heals target by tried (immunity by heal id, reduced healing, capped at the total life); real is the amount
/// after reduction; returns the life actually gained.
int64_t DoHeal(int32_t healId, int64_t tried, Soldier& target, int64_t& real);
/// Revives a target at 0 life or below with fraction of its base total life.
void DoRevive(Soldier& target, float fraction, Soldier* sender);
/// Damage from enemy, as the unit's damage part takes it (damLamda, revival, kill credit, message 115, trigger
/// reports).
void DecHp(Soldier& unit, float damage, int32_t hitKind, Soldier* enemy);
/// The attacker's bonus against the defender's country less the defender's resistance, within its bounds.
[[nodiscard]] float CountryFactor(const Soldier& defender, const Soldier& attacker);
/// The damage part's shields by the attacker's kind, defence percent and country factor.
float DamageAfterDefense(Soldier& defender, Soldier& attacker, float damage);
/// Tells the screen to float a number over unit, in the direction of its camp.
void ShowHud(Soldier& unit, int32_t infoType, int32_t val);
/// Message 115 with [unit, hit kind, amount].
void BroadcastDecreaseBlood(Soldier& unit, int32_t hitKind, int64_t amount);
/// The unit a statistic of unit is credited to: itself, its summon owner for a summon, null for an ownerless one.
[[nodiscard]] Soldier* CreditTarget(Soldier& unit);
/// Tells the screen to play a special effect of the table on unit (preempt: restarting a copy already playing).
void PlaySpecialFx(Soldier& unit, int32_t sfIndex, bool preempt);
} // namespace buffs
} // namespace zev
