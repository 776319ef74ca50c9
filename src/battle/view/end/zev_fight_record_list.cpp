#include "battle/view/end/zev_fight_record_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_fight_record_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevFightRecordList::EnsureItem(GameObject& row)
{
    return RowOf<ZevFightRecordItem>(row);
}

void ZevFightRecordList::ZevBindValue(const Ref<ZevFightRecord>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevFightRecordItem>())
    {
        item->ZevIsRank = ZevIsRank;
        item->ZevChangeStr = Localization::Localize(Text(ZevIsRank ? "pvprecord_rank" : "pvprecord_point"));
        item->OnRevengeBtnAction = OnRevengeAction;
    }
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevFightRecordList);
} // namespace zev
