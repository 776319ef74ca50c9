/*
 * Registers the drop guide list with the type registry; its behaviour comes from the ListOf base,
 * which pairs a drop source with a ZevdropGuideItem row, and from the template name the class
 * overrides.
 */
#include "generals/equipment/zev_drop_guide_list.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/guoguan_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/zevdrop_guide_item.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <string>

namespace zev
{
// Registration stays in this source file, so including the header elsewhere does not repeat it.
ZEV_REGISTER_TYPE(ZevDropGuideList);
} // namespace zev
