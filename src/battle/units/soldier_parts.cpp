#include "battle/units/soldier_parts.h"

#include "battle/units/routine_ids.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
void SoldierSkillManager::Reload(const List<Ref<SkillData>>& skill, int32_t mainSkillId_, float lq_)
{
    defs = List<Ref<SkillData>>::New();
    for (const Ref<SkillData>& s : skill)
        defs.Add(s);
    mainSkillId = mainSkillId_;
    lq = lq_;
    ++reloads;
}

bool SoldierSkillManager::IsSkillMsg(int32_t) const
{
    // Skill routines run only once runtime skills exist.
    return false;
}
} // namespace zev
