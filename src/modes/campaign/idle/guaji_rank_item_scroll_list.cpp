/*
 * Registers the ranking list under its type name; its behaviour comes from the header and the list
 * template, so nothing else is defined here.
 */
#include "modes/campaign/idle/guaji_rank_item_scroll_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace zev
{
ZEV_REGISTER_TYPE(GuajiRankItemScrollList);
} // namespace zev
