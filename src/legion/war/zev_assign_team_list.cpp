/*
 * Copies the list's three callbacks into a row when it is bound; a callback replaced later reaches
 * the row at its next bind.
 */
#include "legion/war/zev_assign_team_list.h"

#include "engine/base/handle.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"

namespace zev
{
using namespace legion;

void ZevAssignTeamList::BindCell(const Ref<ZevUnAssignTeamFormation>& /*val*/, ZevAssignTeamItem& item)
{
    item.OnEmptyAction = ZevOnEmptyAction;
    item.OnChangeAssignAction_1 = ZevOnChangeAssignAction_1;
    item.OnChangeAssignAction_2 = ZevOnChangeAssignAction_2;
}

ZEV_REGISTER_TYPE(ZevAssignTeamList);
} // namespace zev
