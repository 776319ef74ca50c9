#pragma once

#include "core/cached_behaviour.h"
#include "core/ref.h"

namespace zev
{
class Component;

/// What a hit collider asks of the runtime skill it strikes for; the runtime skill implements it.
class ISkill
{
public:
    virtual ~ISkill() = default;
    /// The component of the casting unit.
    virtual Component* GetOwner() = 0;
    virtual bool IsRed() = 0;
    virtual bool IsOwnerAlive() = 0;
    /// Counts a new hit round of the skill; with accQi the caster also gains rage.
    virtual void IncRound(bool accQi) = 0;
    virtual void IncMultiSkillRound() = 0;
    virtual void PlaySkillBoxEnableSound() = 0;
    /// Whether a weapon swinging for the skill counts hits in frame windows (then once per skill round).
    virtual bool HasWeaponFrameTest() = 0;
    /// Whether the skill deals damage of its own; a projectile of a skill without it also strikes as an attack.
    virtual bool HasDamage() = 0;
};

/// A hit collider of a skill, a component on its collider object.
class ISkillCollider : public CachedBehaviour
{
public:
    virtual void StartTest() = 0;
    virtual void Halt() = 0;
    [[nodiscard]] virtual Ref<ISkill> skill() const = 0;
    virtual void SetSkill(Ref<ISkill> value) = 0;
    [[nodiscard]] virtual bool IsIndependent() const = 0;
};
} // namespace zev
