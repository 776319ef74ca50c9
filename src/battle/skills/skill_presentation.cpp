// What a release tells the screen: each shown step is a battle event (`SkillShown`) that the screen's watcher turns
// into effects and sounds (view/effects/skill_show.cpp); a battle no one watches keeps none.

#include "battle/skills/soldier_skill.h"
#include "battle/units/battle_events.h"
#include "battle/units/battle_field.h"

namespace zev
{
void SoldierSkill::Show(SkillShown shown)
{
    if (BattleField* level = BattleField::Current())
    {
        shown.skill = weak_from_this();
        level->events.Emit(std::move(shown));
    }
}

void SoldierSkill::PlayShootFx()
{
    Show({.what = SkillShow::Shoot});
}

void SoldierSkill::PlayPrepareFx(float slowScale, bool isSlow)
{
    Show({.what = SkillShow::Prepare, .slowScale = slowScale, .isSlow = isSlow});
}

void SoldierSkill::PlayHitFxOnTargetPos(Vector3 root, float chestHeight, float headHeight, bool isBoss)
{
    Show({.what = SkillShow::HitAt, .at = root, .chestHeight = chestHeight, .headHeight = headHeight, .boss = isBoss});
}

void SoldierSkill::PlayHitFxOn(Soldier& target)
{
    Show({.what = SkillShow::HitOn, .target = Handle<Soldier>(target)});
}

void SoldierSkill::PlayBuffHitFxOn(Soldier& target)
{
    Show({.what = SkillShow::BuffHitOn, .target = Handle<Soldier>(target)});
}

void SoldierSkill::PlayTargetFx(Vector2 point)
{
    Show({.what = SkillShow::Target, .at = Vector3(point.x, 0, point.y)});
}

void SoldierSkill::PlaySkillBoxEnableSound()
{
    Show({.what = SkillShow::BoxSound});
}
} // namespace zev
