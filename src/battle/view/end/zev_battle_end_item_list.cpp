/*
 * Registers the drop list's type with the engine's type registry.
 */
#include "battle/view/end/zev_battle_end_item_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevBattleEndItemList);
} // namespace zev
