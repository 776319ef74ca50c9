/*
 * Gets the team row component for a row object through Ensure and returns it by reference, so
 * Ensure has to yield a component here.
 */
#include "legion/war/zev_legion_war_member_team_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zev_legion_war_member_team_item.h"

namespace zev
{
using namespace legion;

Component& ZevLegionWarMemberTeamList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevLegionWarMemberTeamItem>(Handle<GameObject>(row)).Get();
}

ZEV_REGISTER_TYPE(ZevLegionWarMemberTeamList);
} // namespace zev
