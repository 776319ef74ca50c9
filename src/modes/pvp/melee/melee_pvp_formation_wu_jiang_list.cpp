/*
 * Supplies the row component and the filler record that the formation list base asks for through
 * its virtual hooks, keeping no state of its own.
 */
#include "modes/pvp/melee/melee_pvp_formation_wu_jiang_list.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/util/zev_sort.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/pvp/melee/melee_pvp_detail_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
Component& MeleePVPFormationWuJiangList::EnsureItem(GameObject& row)
{
    // A row that already carries the component keeps it, so asking twice for the same row does not
    // stack a second one on it.
    if (auto* item = row.GetComponent<ZevMeleePVPFormationWuJiangItem>())
        return *item;
    return row.AddComponent<ZevMeleePVPFormationWuJiangItem>();
}

Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>> MeleePVPFormationWuJiangList::CreateEmptyItem()
{
    auto filler = MakeRef<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>();
    // Both nested records are created here, so code reading wuJiangEx->wuJiang on a filler reaches
    // a default general and not a null reference.
    filler->wuJiangEx = MakeRef<ZevMeleePVPWuJiangEx>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}

ZEV_REGISTER_TYPE(MeleePVPFormationWuJiangList);
} // namespace zev
