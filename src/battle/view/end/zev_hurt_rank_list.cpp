#include "battle/view/end/zev_hurt_rank_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_hurt_rank_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevHurtRankList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtRankItem>(row);
}

ZEV_REGISTER_TYPE(ZevHurtRankList);
} // namespace zev
