#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"

#include <cstdint>

namespace zev
{
class ISkill;
class Soldier;
struct WarriorData;

/// What a struck unit's systems do with a hit the hit listener found: the level binds them as it wakes (the damage
/// pipeline's `combat::BindDamageHooks`, the skills' `BindSkillBuffHooks`), so that this folder calls no system
/// above it. The listener counts each hit on the unit first. Hooks filled under an Engine end with it.
struct UnitHitHooks
{
    /// A normal attack or projectile of attacker struck unit: the damage pipeline takes the hit.
    inline static Hook<void(Soldier& unit, Soldier& attacker)> byAttack;
    /// A skill's hit box, weapon swing or projectile struck unit: the runtime skill's hit.
    inline static Hook<void(Soldier& unit, const Ref<ISkill>& skill)> bySkill;

    static auto Members() { return ZEV_HOOKS(byAttack, bySkill); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// What the systems below the skills (the buffs, the marching states, the fight) ask of a unit's skills: the skill
/// system fills them as a level wakes (`BindSkillBuffHooks`) with its own functions (skills/soldier_parts.h).
/// Hooks filled under an Engine end with it.
struct UnitSkillHooks
{
    /// Whether a message id is one of the unit's skill states.
    inline static Hook<bool(const Soldier& unit, int32_t routineId)> isSkillMsg;
    /// Whether the unit's running skills may be broken off and it is not invincible.
    inline static Hook<bool(const Soldier& unit)> canBeInterrupted;
    /// The skill that stands in for the attack of a round, or for the last attack of a combo; -1: none.
    inline static Hook<int32_t(Soldier& unit)> roundSkillId;
    inline static Hook<int32_t(Soldier& unit)> poundSkillId;
    /// The skills' charges: from damage taken (the hurt trigger's and the qi's) and from a kill.
    inline static Hook<void(Soldier& unit, float dHp)> accSkillHurt;
    inline static Hook<void(Soldier& unit, float dHp)> accQiByDamage;
    inline static Hook<void(Soldier& unit)> accQiByEnemyDead;
    /// The grade the unit's skills release at.
    inline static Hook<void(Soldier& unit, int32_t grade)> setSkillGrade;
    /// The qi a finished round of attacks gives.
    inline static Hook<void(Soldier& unit)> accQiByRound;

    static auto Members()
    {
        return ZEV_HOOKS(isSkillMsg, canBeInterrupted, roundSkillId, poundSkillId, accSkillHurt, accQiByDamage,
                         accQiByEnemyDead, setSkillGrade, accQiByRound);
    }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The unit's lifecycle steps that belong to the systems above this folder (its skill manager and its buff set):
/// the unit calls each where its own step does it, so that the order stays the unit's. The skill system fills them
/// (`skills::BindUnitLifeHooks`), the level as it wakes and a fixture that binds units without one. Hooks filled
/// under an Engine end with it.
struct UnitLifeHooks
{
    /// Waking: the unit's skill manager and a buff set that answers its control tests before binding.
    inline static Hook<void(Soldier& unit)> makeParts;
    /// Binding: a fresh buff set, then (later in binding) the warrior's skills.
    inline static Hook<void(Soldier& unit)> newBuffs;
    inline static Hook<void(Soldier& unit, const WarriorData& data)> reloadSkills;
    /// A pooled unit's revival: the warrior's skills unless it kept some.
    inline static Hook<void(Soldier& unit, const WarriorData& data)> reviveSkills;
    /// Clearing: the skills end, then the buffs.
    inline static Hook<void(Soldier& unit)> clearParts;
    /// The skill tick (every Soldier::SkillTickSeconds of a started, living unit): the skill manager's frame.
    inline static Hook<void(Soldier& unit)> skillTick;

    static auto Members() { return ZEV_HOOKS(makeParts, newBuffs, reloadSkills, reviveSkills, clearParts, skillTick); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
