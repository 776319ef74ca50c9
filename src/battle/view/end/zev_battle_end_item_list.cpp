#include "battle/view/end/zev_battle_end_item_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_battle_end_item_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevBattleEndItemList::EnsureItem(GameObject& row)
{
    return RowOf<ZevBattleEndItemProp>(row);
}

ZEV_REGISTER_TYPE(ZevBattleEndItemList);
} // namespace zev
