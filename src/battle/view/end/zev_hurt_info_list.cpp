/*
 * Copies a list's side, bar scale and damage-or-healing choice into its rows, and starts their
 * count-ups.
 */
#include "battle/view/end/zev_hurt_info_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
void ZevHurtInfoList::PrepareCell(const Ref<ZevHurtRecordItem>&, ZevHurtInfoItem& cell)
{
    // Needed before the cell binds, since ZevDoBindValue reads all three.
    cell.IsEnemy = IsEnemy;
    cell.MaxHurt = MaxHurt;
    cell.isHurt = isHurt;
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
