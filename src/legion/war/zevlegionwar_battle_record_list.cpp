/*
 * Registers the fight record list with the engine's type registry.
 */
#include "legion/war/zevlegionwar_battle_record_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevlegionwarBattleRecordList);
} // namespace zev
