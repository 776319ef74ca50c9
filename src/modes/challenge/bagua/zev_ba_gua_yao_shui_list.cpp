/*
 * Registers the potion list under its type name; its behaviour comes from the class template it
 * derives from, set up in the header.
 */
#include "modes/challenge/bagua/zev_ba_gua_yao_shui_list.h"

#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

// Registered with no handlers, unlike battleBaGuaBuffProp, so this entry offers no method to be
// called by name. A handler added to the class later has to be listed here as well.
ZEV_REGISTER_TYPE(ZevBaGuaYaoShuiList);
} // namespace zev
