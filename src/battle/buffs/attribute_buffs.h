#pragma once

#include "battle/buffs/buff.h"

#include <memory>

namespace zev
{
class SoldierBuffs;
class Soldier;

namespace buffs
{
/// The stacking buff of an attribute or periodic id (0 to 7, 11, 19 to 25, 27 to 29, 37, 38, 46, 47, 51) with its
/// callbacks; null for any other id.
[[nodiscard]] std::unique_ptr<Buff> MakeAdditiveBuff(int32_t buffId, SoldierBuffs& buffs, Soldier& owner);

void OnIncHpEverySec(Soldier& owner, const RecPtr& rec);
void OnDecHpEverySec(Soldier& owner, const RecPtr& rec);
} // namespace buffs
} // namespace zev
