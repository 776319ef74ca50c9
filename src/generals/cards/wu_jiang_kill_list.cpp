/*
 * Supplies the rows of the battle-spirit list, hands the list's general to them and starts the
 * effect of the row with a given level.
 */
#include "generals/cards/wu_jiang_kill_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wu_jiang_kill_item.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"

#include <algorithm>

namespace zev
{
Component& WuJiangKillList::EnsureItem(GameObject& row)
{
    return CellOf<WuJiangKillItem>(row);
}

void WuJiangKillList::ZevBindValue(const Ref<ZevKillDetail>& value, GameObject& row)
{
    // The general must be in place before the base binds the value, since the item works out its
    // lock mark during binding. Set afterwards, a reused row would be judged by the general it had
    // before.
    if (auto* item = row.GetComponent<WuJiangKillItem>())
        item->wuJiang = wuJiang;
    ZevCheckedListBase::ZevBindValue(value, row);
}

// Only the first row bound to this level plays. Rows that are gone, lack the item or have no value
// are passed over, and a level without a row does nothing.
void WuJiangKillList::playFx(int32_t level)
{
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<WuJiangKillItem>(); item && item->val && item->val->level == level)
            {
                item->PlayFx();
                return;
            }
}

ZEV_REGISTER_TYPE(WuJiangKillList);
} // namespace zev
