/*
 * Registers the team list type; its behaviour comes from the header.
 */
#include "legion/war/zev_legion_war_team_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevLegionWarTeamList);
} // namespace zev
