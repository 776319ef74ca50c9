#pragma once

namespace zev
{
class Soldier;
class SoldierSkill;

/// The steps of a release that stand on their own (skill_release_steps.cpp).
namespace skills
{
/// The release clip, holding one unit of the run counter until it ends; a weapon-box skill swings its weapons.
void PlayReleaseClip(SoldierSkill& skill);
/// The prepare clip, at normal speed in slowed time, followed while the skill prepares.
void PlayPrepareClip(SoldierSkill& skill, float slowScale);
/// The projectiles, the collider box or the direct hit of the release.
void DispatchHits(SoldierSkill& skill, Soldier* target);
} // namespace skills
} // namespace zev
