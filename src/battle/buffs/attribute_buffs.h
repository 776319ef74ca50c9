#pragma once

#include "battle/buffs/buff.h"

#include <memory>

namespace zev
{
class SoldierBuffs;
class Soldier;

namespace buffs
{
/// Gives a stacking buff the callbacks of an attribute or periodic id (0 to 7, 11, 19 to 25, 27 to 29, 37, 38,
/// 46, 47, 51); false for any other id.
bool SetUpAdditive(int32_t buffId, AdditiveBuff& buff, Soldier& owner);

void OnIncHpEverySec(Soldier& owner, const RecPtr& rec);
void OnDecHpEverySec(Soldier& owner, const RecPtr& rec);
} // namespace buffs
} // namespace zev
