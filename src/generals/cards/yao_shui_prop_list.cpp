/*
 * Puts YaoShuiPropList into the engine's type registry with a single macro and holds no other
 * logic. The list's behaviour comes from its class declaration and base template, so changes to
 * how it works belong there.
 */
#include "generals/cards/yao_shui_prop_list.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/zev_yao_shui_prop_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

namespace zev
{
ZEV_REGISTER_TYPE(YaoShuiPropList);
} // namespace zev
