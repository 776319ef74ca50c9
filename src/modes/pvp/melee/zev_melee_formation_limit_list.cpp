/*
 * Registers the condition list with the type registry and adds no behaviour, since the class is
 * defined whole in its header and its rows fill themselves.
 */
#include "modes/pvp/melee/zev_melee_formation_limit_list.h"

#include "core/format.h"
#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/pvp/pvp_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"

#include <cstdint>

namespace zev
{
ZEV_REGISTER_TYPE(ZevMeleeFormationLimitList);
} // namespace zev
