/*
 * Hands the formation's names from the general list down to its cells. The list and each cell have
 * their own WuJiangs field; PrepareCell assigns the list's to the cell, and the cell's
 * ZevDoBindValue searches it to decide whether to show the in-formation mark. The assignment has
 * to come before the binding, or the mark would be judged by the names the cell held before.
 */
#include "modes/pvp/melee/zev_melee_pvp_wu_jiang_detai_list.h"

#include "api/zev_http_wrapper.h"
#include "core/format.h"
#include "core/util/zev_sort.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/equipment/horse_rules.h"
#include "generals/equipment/horseconcise_zev_ui_manager.h"
#include "generals/equipment/zev_horse_fodder_list.h"
#include "generals/equipment/zev_horse_item.h"
#include "generals/equipment/zev_horse_list.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "generals/recruit/fightsoul_zev_ui_manager.h"
#include "generals/recruit/zev_fight_soul_list.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "generals/recruit/zev_fight_soul_script_item.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
// The general is left unnamed because the names do not depend on it: cells of one list all receive
// the same WuJiangs.
void ZevMeleePVPWuJiangDetaiList::PrepareCell(const Ref<WuJiangBase>&, ZevMeleePVPWuJiangDetailItem& cell)
{
    // Without this the cell would go on using the list it creates for itself, which knows nothing
    // of the formation.
    cell.WuJiangs = WuJiangs;
}

ZEV_REGISTER_TYPE(ZevMeleePVPWuJiangDetaiList);
} // namespace zev
