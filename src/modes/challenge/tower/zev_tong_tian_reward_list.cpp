/*
 * Registers the reward list with the type registry; the class needs no method bodies here, since
 * its one override sits in the header and the rest comes from ListOf.
 */
#include "modes/challenge/tower/zev_tong_tian_reward_list.h"

#include "api/modes/tower_api.h"
#include "battle/stage/fx_manager.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

// Kept in a source file so that it is expanded once; in the header, each file that includes it
// would expand it again.
ZEV_REGISTER_TYPE(ZevTongTianRewardList);
} // namespace zev
