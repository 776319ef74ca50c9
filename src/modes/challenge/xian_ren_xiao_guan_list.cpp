/*
 * Registers the stage list with the type registry; the list has no code of its own here, as the
 * header names the row template and ListOf supplies the rest.
 */
#include "modes/challenge/xian_ren_xiao_guan_list.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/stage_modes_api.h"
#include "battle/stage/battle_camera.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/ref.h"
#include "core/util/utils.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_item.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <memory>

namespace zev
{
using namespace challenge;

// The list holds its rows by value type, XianRenXiaoGuan, so a change in the record reaches the
// rows only when the owning window builds the stages again and updates the list.
ZEV_REGISTER_TYPE(XianRenXiaoGuanList);
} // namespace zev
