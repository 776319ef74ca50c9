/*
 * Registers the drop row's list type with the engine's type registry; what sets this list apart is
 * the three overrides in its header, and building the cells is left to the ListOf base.
 */
#include "modes/campaign/zev_drop_item_list.h"

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <cstdint>

namespace zev
{
ZEV_REGISTER_TYPE(ZevDropItemList);
} // namespace zev
