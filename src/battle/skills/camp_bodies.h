#pragma once

#include "battle/skills/soldier_skill.h"

namespace zev
{
class Soldier;

/// The bodies of each camp as the skill tick's reach test sees them, read from the units once and shared by every
/// unit of the other camp within a frame. Read again at the next frame, after a release was posted (it may move
/// units) and when the camp list changed. Main thread only.
class CampBodies final
{
public:
    /// The bodies of owner's enemies as of now.
    [[nodiscard]] static const SoldierSkill::Bodies& EnemiesOf(const Soldier& owner);
    /// Drops what was read, so that the next request reads the units again.
    static void Forget();
};
} // namespace zev
