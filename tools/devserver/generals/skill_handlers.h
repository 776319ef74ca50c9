#pragma once

#include <memory>

namespace zev::devserver
{
class HandlerTable;
class LevelupStatuses;

/// "WuJiangAwakeup", "wuJiangActive", "SkillLevelup", "SkillBreakup", "ResetSkillNum" and
/// "levelUpFactionSkill" on the stored general: souls for the awakening, silver for the slots, skills and
/// talent, skill points and their gold refill, skill materials; a queued status answers instead of the rules.
void RegisterSkillHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses);
} // namespace zev::devserver
