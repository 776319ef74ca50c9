/*
 * Copies the list's LegionLevel into a row, whose bind compares it with the technology's required
 * level.
 */
#include "legion/tech/zev_legion_tech_list.h"

#include "engine/type_registry.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
void ZevLegionTechList::PrepareCell(const Ref<ZevLegionTech>& /*val*/, ZevLegionTechItem& item)
{
    item.LegionLevel = LegionLevel;
}

ZEV_REGISTER_TYPE(ZevLegionTechList);
} // namespace zev
