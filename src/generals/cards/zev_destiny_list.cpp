/*
 * Registers ZevDestinyList with the type registry; the list needs no further code here, since its
 * behaviour comes from the ListOf base and from the template name that its header returns inline.
 */
#include "generals/cards/zev_destiny_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/zev_destiny_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevDestinyList);
} // namespace zev
