#pragma once

#include "battle/buffs/buff.h"

namespace zev::buffs
{
/// Makes the unit release a skill of its own when a situation of its sender skill happens, on a chance and
/// with a cool-down, both packed in the record value.
class Trigger final : public ReplaceBuff
{
public:
    using ReplaceBuff::ReplaceBuff;
    void DoEnable(const RecPtr& rec) override;
    void DoDisable(const RecPtr& rec) override;

    /// The firing test; a true answer starts the cool-down.
    bool WillTrigger(int32_t situationId);
    void TryTrigger(int32_t situationId);
    void Damed() { TryTrigger(-1); }
    void Dam() { TryTrigger(-2); }
    void CritDamed() { TryTrigger(-3); }
    void Crit() { TryTrigger(-4); }
    void Dodged() { TryTrigger(-5); }
    void AtkWasDodged() { TryTrigger(-6); }
    void Atk() { TryTrigger(-7); }
    void OnBuffEnabled(int32_t buffId) { TryTrigger(buffId); }
    /// The routine id of the trigger skill made ready, or -1.
    int32_t DoTriggerAfterSkill(int32_t skillSituationId);
    int32_t WillTriggerAfterSK0() { return DoTriggerAfterSkill(-8); }
    int32_t WillTriggerAfterSK1() { return DoTriggerAfterSkill(-9); }
    int32_t WillTriggerAfterSK2() { return DoTriggerAfterSkill(-10); }

    static constexpr float NeverTriggered = -1e9f;
    float lastTriggerTime = NeverTriggered; ///< on the level's fight clock
    float p = 0;
    float coolDownSec = 0;
    std::shared_ptr<const BuffTriggerParam> situation;
};
} // namespace zev::buffs
