/*
 * Registers ActivityWujiangList with the engine's type registry; the list needs no further code
 * here, as its behaviour comes from its base templates and its one override sits in the header.
 */
#include "modes/challenge/activitypve/activity_wujiang_list.h"

#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zev
{
using namespace challenge;

// The registration takes effect by being compiled and linked in, not by a call, so this source has
// to stay in the build although nothing refers to it. No handler is chained on, since the class
// declares no click methods of its own.
ZEV_REGISTER_TYPE(ActivityWujiangList);
} // namespace zev
