/*
 * Fires a skill of the owner when a reported situation id passes three gates in turn: the sender
 * skill's situation, the cool-down and a chance draw. Enabling unpacks the last two from the
 * record value, and disabling drops the situation, so later reports stop at the first gate.
 */
#include "battle/buffs/trigger_buff.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "engine/time.h"

namespace zev::buffs
{
void Trigger::DoEnable(const RecPtr& rec)
{
    ReplaceBuff::DoEnable(rec);
    const auto v = static_cast<int32_t>(rec->val);
    // A value of 5000050 gives 500, so a chance of 0.5, and a rest of 50, so 5 seconds.
    const int32_t permille = v / 10000; // the chance in thousandths, the cool-down below it
    p = static_cast<float>(permille) * 0.001f;
    coolDownSec = static_cast<float>(v % 10000) * 0.1f;
    lastTriggerTime = NeverTriggered;
    // Without a sender skill there is nothing to fire: the trigger stays silent.
    situation = rec->senderSkill ? rec->senderSkill->triggerSituation : nullptr;
}

void Trigger::DoDisable(const RecPtr& rec)
{
    situation = nullptr;
    ReplaceBuff::DoDisable(rec);
}

bool Trigger::WillTrigger(int32_t situationId)
{
    if (!situation || !situation->WillTrigger(situationId))
        return false;
    const float now = BattleField::FightTime();
    // Strict, so even a cool-down of 0 refuses a second firing at the same clock reading.
    if (!(coolDownSec < now - lastTriggerTime))
        return false;
    // Drawn last: refused reports use up no random number, and a failed draw does not start the
    // cool-down.
    if (!BattleWouldHappen(p))
        return false;
    lastTriggerTime = now;
    return true;
}

void Trigger::TryTrigger(int32_t situationId)
{
    if (!WillTrigger(situationId))
        return;
    const int32_t skillId = situation ? situation->triggerSkillId : -1;
    if (skillId >= 0)
        BuffUnitHooks::releaseTriggerSkill(*owner, skillId);
}

int32_t Trigger::DoTriggerAfterSkill(int32_t skillSituationId)
{
    if (!WillTrigger(skillSituationId))
        return -1;
    const int32_t skillId = situation ? situation->triggerSkillId : -1;
    return BuffUnitHooks::getTriggerSkillIdAndPrepare(*owner, skillId);
}
} // namespace zev::buffs
