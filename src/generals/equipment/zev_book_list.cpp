/*
 * Registers the technique list with the type registry and gives it a refresh that walks the
 * existing rows in place, without rebuilding them.
 */
#include "generals/equipment/zev_book_list.h"

#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/zev_book_tech_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{
void ZevBookList::RebindVisible()
{
    // A row whose object is gone, or that carries no ZevBookTechItem, is skipped, so the pass
    // tolerates handles that outlived their objects.
    for (const Handle<GameObject>& row : items)
        if (GameObject* object = row.Get())
            if (auto* item = object->GetComponent<ZevBookTechItem>())
                item->ZevRefresh();
}

ZEV_REGISTER_TYPE(ZevBookList);
} // namespace zev
