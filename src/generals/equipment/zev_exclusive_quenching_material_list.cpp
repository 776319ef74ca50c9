/*
 * Registers the quenching material list, whose rows are ZevExclusiveQuenchingMaterialItem
 * components paired with their records by ListOf, on top of the checked list base.
 */
#include "generals/equipment/zev_exclusive_quenching_material_list.h"

#include "api/zev_http_wrapper.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/forge_rules.h"
#include "generals/equipment/zev_exclusive_quenching_material_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
// The class adds nothing to its bases but a template name, so registration is the one step left
// for this source file.
ZEV_REGISTER_TYPE(ZevExclusiveQuenchingMaterialList);
} // namespace zev
