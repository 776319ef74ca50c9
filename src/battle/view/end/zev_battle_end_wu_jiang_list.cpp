/*
 * Registers the battle-end general list with the engine's type registry.
 */
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevBattleEndWuJiangList);
} // namespace zev
