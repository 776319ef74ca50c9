/*
 * Makes sure a row object of the event list carries the component that displays an event, and
 * registers the list type with the engine's type registry.
 */
#include "modes/campaign/zev_explore_event_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/vector.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/wise_skill_rules.h"
#include "modes/campaign/zev_explore_event_item_prop.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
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
Component& ZevExploreEventList::EnsureItem(GameObject& row)
{
    // Looking for the component first makes the call repeatable: a row that already has one gets
    // the same one back instead of a second.
    if (auto* item = row.GetComponent<ZevExploreEventItemProp>())
        return *item;
    // Both paths end in a reference to a component on the row, so the caller has no null to test
    // for.
    return row.AddComponent<ZevExploreEventItemProp>();
}

ZEV_REGISTER_TYPE(ZevExploreEventList);
} // namespace zev
