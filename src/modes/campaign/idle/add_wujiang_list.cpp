/*
 * Passes a row's level press on to the list's owner: each bound row gets a weak callback, and the
 * handler finds the row again from the object it receives.
 */
#include "modes/campaign/idle/add_wujiang_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "protocol/messages/campaign.h"
#include "resources/object_cache.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>

namespace zev
{
void AddWujiangList::BindCell(const Ref<GuajiwujiangInfo>&, AddWujiangItem& cell)
{
    // Assigning replaces the former callback, so a row bound twice still reports once.
    cell.onLevelup = Weak(*this, &AddWujiangList::OnLevelup);
}

void AddWujiangList::OnLevelup(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    AddWujiangItem* item = o ? o->GetComponentInParent<AddWujiangItem>(true) : nullptr;
    // Press has already stored both values when this runs.
    if (item && onIconEvent)
        onIconEvent(item->sendVal, item->xiaohaoValuezhi);
}

ZEV_REGISTER_TYPE(AddWujiangList);
} // namespace zev
