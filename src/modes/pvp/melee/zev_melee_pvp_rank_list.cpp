/*
 * Registers the ranking list with the type registry and adds no behaviour: the header's class
 * settles the cell type and the row template, and each row is filled by
 * ZevMeleePvpRankItem::ZevDoBindValue.
 */
#include "modes/pvp/melee/zev_melee_pvp_rank_list.h"

#include "api/zev_http_wrapper.h"
#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
// Unlike the reward list and the general list, this class overrides no PrepareCell, so its cells
// rely on the bound ZevMeleeRank alone for their player data and have no extra field to set before
// binding.
ZEV_REGISTER_TYPE(ZevMeleePvpRankList);
} // namespace zev
