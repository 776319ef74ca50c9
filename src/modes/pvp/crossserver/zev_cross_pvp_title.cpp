/*
 * Shows one ranked player's title and zoned name on two labels. Awake finds the labels by their
 * position in the template, and ZevBindValue writes them, looking them up itself if that has not
 * happened yet.
 */
#include "modes/pvp/crossserver/zev_cross_pvp_title.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/units/animation_behaviour.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/debuger.h"
#include "core/layer_manager.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
} // namespace

void ZevCrossPvpTitle::Awake()
{
    official = pvp::LabelAt(gameObject(), 0);
    nickName = pvp::LabelAt(gameObject(), 1);
}

void ZevCrossPvpTitle::ZevBindValue(const Ref<ZevCrossRank>& rank)
{
    // A bind may come before Awake has run; without this lookup the handles would still be empty
    // and the texts would have nowhere to go.
    if (!official)
        Awake();
    // A null rank changes nothing: the plate stays active with the texts it had, so a caller that
    // wants it empty or hidden must see to that.
    if (!rank)
        return;
    // The title "-1" stands for no rank and is replaced by a localized text; other titles are
    // shown as they came.
    SetText(official, rank->official == Text("-1") ? kit::Loc("NoRank") : rank->official.str());
    SetText(nickName, crosspvp::ZonedName(rank->zoneNum, rank->nickName));
}

ZEV_REGISTER_TYPE(ZevCrossPvpTitle);
} // namespace zev
