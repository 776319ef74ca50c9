/*
 * Registers the strategist list and makes the entries that fill its spare rows. Such an entry is a
 * real object without a skill id, which the row component recognises and answers by hiding its
 * content and refusing taps.
 */
#include "generals/formation/zev_wise_skill_formation_item_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/zev_wise_skill_formation_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wise_skills.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
Ref<ZevWiseSkillData> ZevWiseSkillFormationItemList::CreateEmptyItem()
{
    // A new object each time, so no two filler rows share an entry. Giving it a skill id would
    // turn the filler into a visible, tappable row.
    return MakeRef<ZevWiseSkillData>();
}

ZEV_REGISTER_TYPE(ZevWiseSkillFormationItemList);
} // namespace zev
