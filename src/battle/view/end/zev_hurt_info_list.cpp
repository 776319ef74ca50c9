#include "battle/view/end/zev_hurt_info_list.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/zev_hurt_info_item.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
using end_rows::RowOf;

Component& ZevHurtInfoList::EnsureItem(GameObject& row)
{
    return RowOf<ZevHurtInfoItem>(row);
}

void ZevHurtInfoList::ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevHurtInfoItem>())
    {
        item->IsEnemy = IsEnemy;
        item->MaxHurt = MaxHurt;
        item->isHurt = isHurt;
    }
    ZevListBase::ZevBindValue(val, row);
}

void ZevHurtInfoList::StartMove()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevHurtInfoItem>())
                item->StartMove();
}

ZEV_REGISTER_TYPE(ZevHurtInfoList);
} // namespace zev
