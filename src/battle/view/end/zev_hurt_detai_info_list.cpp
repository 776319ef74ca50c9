#include "battle/view/end/zev_hurt_detai_info_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_hurt_info_detail_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevHurtDetaiInfoList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtInfoDetailItem>(row);
}

void ZevHurtDetaiInfoList::ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHurtInfoDetailItem>())
        item->MaxHurt = MaxHurt;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevHurtDetaiInfoList);
} // namespace zev
