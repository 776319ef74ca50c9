/*
 * Makes the placeholder formation for an empty row; its position of -1 is what ZevSetTeamItem
 * checks to show the empty look.
 */
#include "legion/war/zev_set_team_list.h"

#include "engine/base/handle.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"

namespace zev
{
using namespace legion;

Ref<ZevLegionWarFormation> ZevSetTeamList::CreateEmptyItem()
{
    auto f = MakeRef<ZevLegionWarFormation>();
    f->pos = -1;
    return f;
}

ZEV_REGISTER_TYPE(ZevSetTeamList);
} // namespace zev
