// The unit's questions to its buffs and their creation, beside the buffs; the unit's own folder never includes
// them.
#include "battle/buffs/soldier_buffs.h"
#include "battle/units/soldier.h"
#include "protocol/messages/battle_units.h"

#include <memory>

namespace zev
{
void Soldier::NewBuffs()
{
    buff = std::make_unique<Buffs>(*this);
}

void Soldier::Terminate()
{
    buff->Terminate();
}

bool Soldier::IsStunned() const
{
    using B = SkillData::BuffIds;
    if (hitBySkillState == HitBySkillState::Push || hitBySkillState == HitBySkillState::Bounce)
        return true;
    if (!buff)
        return false;
    return buff->IsEnabled(B::stun) || buff->IsEnabled(B::pull) || buff->IsEnabled(B::flee) ||
           buff->IsEnabled(B::freeze) || buff->BeEnchanted();
}

bool Soldier::IsSilenced() const
{
    return buff && buff->IsEnabled(SkillData::BuffIds::silence);
}

bool Soldier::CanBeLocked() const
{
    return !(buff && buff->IsEnabled(SkillData::BuffIds::hide)) && !IsTherion();
}
} // namespace zev
