/*
 * Caches the enemy bodies that skill reach tests look at, per camp and frame. EnemiesOf picks the
 * slot of the camp being read and refills it through CollectEnemyBodies when the battlefield,
 * frame, epoch or unit list differs from what the slot remembers. Forget only raises the epoch,
 * which makes both slots stale at once without touching their lists.
 */
#include "battle/skills/camp_bodies.h"

#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "core/static_reset.h"
#include "engine/time.h"

#include <algorithm>
#include <vector>

namespace zev
{
namespace
{
struct Read
{
    const BattleField* level = nullptr;
    int32_t frame = -1;
    uint64_t epoch = 0;
    std::vector<Handle<Soldier>> units; // the camp list the bodies were read from
    SoldierSkill::Bodies bodies;
};

// One entry per camp; the lists keep their room from frame to frame.
Read reads[2];
uint64_t epoch = 1;
StaticReset readsReset{[]
                       {
                           for (Read& r : reads)
                               r = Read{};
                           epoch = 1;
                       }};

bool Same(const std::vector<Handle<Soldier>>& a, const std::vector<Handle<Soldier>>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
} // namespace

const SoldierSkill::Bodies& CampBodies::EnemiesOf(const Soldier& owner)
{
    const BattleField* level = BattleField::Current();
    const CampType enemyCamp = BattleField::GetEnemyCamp(owner.camp);
    // The slot belongs to the camp being read, so an owner whose enemies are Red uses slot 0.
    Read& read = reads[enemyCamp == CampType::Red ? 0 : 1];
    if (!level)
    {
        read = Read{};
        return read.bodies;
    }
    const std::vector<Handle<Soldier>>& units = level->GetUs(enemyCamp);
    const int32_t frame = Time::frameCount();
    if (read.level == level && read.frame == frame && read.epoch == epoch && Same(read.units, units))
        return read.bodies;
    readsReset.Arm();
    read.level = level;
    read.frame = frame;
    read.epoch = epoch;
    // This copy is what the next call compares against, so a unit added or removed within the
    // frame forces a new read.
    read.units.assign(units.begin(), units.end());
    SoldierSkill::CollectEnemyBodies(owner, read.bodies);
    return read.bodies;
}

void CampBodies::Forget()
{
    ++epoch;
}
} // namespace zev
