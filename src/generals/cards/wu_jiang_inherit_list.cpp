/*
 * Makes the choice list known to the engine's type registry. The list has no method bodies of its
 * own: its behaviour comes from the ListOf template, and what a row shows is decided by
 * WuJiangInheritListItem.
 */
#include "generals/cards/wu_jiang_inherit_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_inherit_list_item.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/lists/list_of.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/scale_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
// The registration belongs in this source file: in the header it would be repeated by every file
// that includes it. A new handler or base type for the list would be chained on here.
ZEV_REGISTER_TYPE(WuJiangInheritList);
} // namespace zev
