/*
 * Reaches the general cells behind the list's rows, to play the break effect on the checked one or
 * to refresh them in place. Both walks skip rows whose object is gone or has no cell component, so
 * an empty list does nothing.
 */
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

namespace zev
{
void WuJiangDetailWuJiangList::playFx()
{
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<WuJiangDetailWuJiangItem>(); item && item->ZevChecked())
            {
                // Stops at the first checked row, so a call plays at most one effect.
                item->PlayFx();
                return;
            }
}

void WuJiangDetailWuJiangList::RebindVisible()
{
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<WuJiangDetailWuJiangItem>())
                item->ZevRefresh();
}

ZEV_REGISTER_TYPE(WuJiangDetailWuJiangList);
} // namespace zev
