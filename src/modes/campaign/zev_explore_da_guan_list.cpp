/*
 * Registers the chapter list type with the type registry; its row template and the icon column
 * names are set in the header, so there is no other code here.
 */
#include "modes/campaign/zev_explore_da_guan_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "generals/skills/wise_skill_rules.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevExploreDaGuanList);
} // namespace zev
