#pragma once

namespace zev
{
class SoldierSkill;
struct SkillShown;

/// The effects and sounds of one shown step of a skill's release, from the skill's names; nothing once the skill
/// is gone. The battle's watcher calls it as the frame ends.
void ShowSkill(const SkillShown& shown);

/// The prepare sound with the main-skill line: message 135 true at its start and false once it has played out.
void PlayPrepareSound(SoldierSkill& skill);
} // namespace zev
