// The buffs system's reads of a unit, beside the buffs; the unit's own folder never includes them.
#include "battle/buffs/soldier_buff_reads.h"

#include "battle/buffs/soldier_buffs.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_hooks.h"
#include "protocol/messages/battle_units.h"

#include <memory>

namespace zev::buffs
{
namespace
{
constexpr uint64_t Bit(int32_t buffId)
{
    return uint64_t{1} << buffId;
}

using B = SkillData::BuffIds;
constexpr uint64_t Stunning = Bit(B::stun) | Bit(B::pull) | Bit(B::flee) | Bit(B::freeze);

/// The unit's buff set's enabled ids, from the unit's own copy while the set holds it.
uint64_t EnabledIds(const Soldier& unit, const Soldier::Buffs& buff)
{
    return unit.buffIdsOf == &buff ? unit.buffIds : buff.EnabledIds();
}
} // namespace

void Terminate(Soldier& unit)
{
    unit.buff->Terminate();
}

bool IsStunned(const Soldier& unit)
{
    using HitState = Soldier::HitBySkillState;
    if (unit.hitBySkillState == HitState::Push || unit.hitBySkillState == HitState::Bounce)
        return true;
    const Soldier::Buffs* buff = unit.buff.get();
    if (!buff)
        return false;
    const uint64_t ids = EnabledIds(unit, *buff);
    return (ids & Stunning) != 0 || ((ids & Bit(B::enchant)) != 0 && buff->BeEnchanted());
}

bool CanNotMove(const Soldier& unit)
{
    return IsStunned(unit) || unit.hitByAtkAning;
}

bool IsSilenced(const Soldier& unit)
{
    return unit.buff && (EnabledIds(unit, *unit.buff) & Bit(B::silence)) != 0;
}

bool CanBeLocked(const Soldier& unit)
{
    return !(unit.buff && (EnabledIds(unit, *unit.buff) & Bit(B::hide)) != 0) && !unit.IsTherion();
}

bool CanPlayNormalHitAni(const Soldier& unit)
{
    return unit.canPlayNormalHitAniMode && unit.atkState != Soldier::AttackState::Attacking && !unit.hitByAtkAning &&
           !IsStunned(unit) && UnitSkillHooks::canBeInterrupted(unit);
}
} // namespace zev::buffs
