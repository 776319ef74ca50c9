#include "battle/view/end/zev_battle_end_wu_jiang_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_battle_end_wujiang_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevBattleEndWuJiangList::EnsureItem(GameObject& row)
{
    return RowOf<ZevBattleEndWujiangProp>(row);
}

ZEV_REGISTER_TYPE(ZevBattleEndWuJiangList);
} // namespace zev
