#include "legion/war/zev_legion_war_team_list.h"

#include "engine/base/handle.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zev_legion_war_team_item.h"

namespace zev
{
using namespace legion;

Component& ZevLegionWarTeamList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevLegionWarTeamItem>(Handle<GameObject>(row)).Get();
}

ZEV_REGISTER_TYPE(ZevLegionWarTeamList);
} // namespace zev
