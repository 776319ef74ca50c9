#include "legion/tech/zev_legion_tech_list.h"

#include "engine/type_registry.h"
#include "legion/tech/zev_legion_tech_item.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
Component& ZevLegionTechList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionTechItem>())
        return *item;
    return row.AddComponent<ZevLegionTechItem>();
}

void ZevLegionTechList::ZevBindValue(const Ref<ZevLegionTech>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionTechItem>())
        item->LegionLevel = LegionLevel;
    ZevCheckedListBase<Ref<ZevLegionTech>>::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevLegionTechList);
} // namespace zev
