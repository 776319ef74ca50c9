/*
 * Connects the generals' rows to the owner of the list. PrepareCell hooks a row's onLevelup to
 * OnIconClickEvent, which finds the row again from the clicked object and passes its request and
 * price to onIconEvent. CheckColor goes the other way and hands the current silver down to the
 * rows.
 */
#include "modes/challenge/citydefence/shoucheng_add_wujiang_list.h"

#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <iterator>
#include <string>

namespace zev
{
using namespace challenge;

void ShouchengAddWujiangList::PrepareCell(const Ref<ShouChengwujiangInfo>&, ShouchengAddWujiangItem& cell)
{
    cell.onLevelup = Weak(*this, &ShouchengAddWujiangList::OnIconClickEvent);
}

// A sender that is gone, has no row above it, or arrives while onIconEvent is unset is dropped
// silently.
void ShouchengAddWujiangList::OnIconClickEvent(const Handle<GameObject>& sender)
{
    GameObject* o = sender.Get();
    auto* row = o ? o->GetComponentInParent<ShouchengAddWujiangItem>(true) : nullptr;
    if (row && onIconEvent)
        onIconEvent(row->sendVal, row->xiaohaoValuezhi);
}

void ShouchengAddWujiangList::CheckColor(int32_t silver)
{
    // Inactive rows are skipped, so a row that is shown later needs another call to get its
    // colours.
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* o = row.Get())
            if (auto* item = o->GetComponent<ShouchengAddWujiangItem>(); item && o->activeSelf())
                item->ChangeColor(silver);
}

ZEV_REGISTER_TYPE(ShouchengAddWujiangList);
} // namespace zev
