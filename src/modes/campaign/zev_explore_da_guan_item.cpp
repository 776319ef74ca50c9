/*
 * Fills one chapter row from its record: the id finds the name and icon in the chapter table,
 * while the locked flag picks the icon column, shows the lock and refuses the detail click. Awake
 * has to resolve the widgets before the first bind.
 */
#include "modes/campaign/zev_explore_da_guan_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/campaign/zev_explore_da_guan_list.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
using modekit::DaGuanCell;

void ZevExploreDaGuanItem::Awake()
{
    GameObject& o = gameObject();
    // This handle, btnLabel and checkObj are inherited from the checked-item base; lockSprite and
    // icon are the row's own.
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    btnLabel = At(o, &UILabelContainer::labels, 0);
    lockSprite = At(o, &ObjectListContainer::pars, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    checkObj = At(o, &ObjectListContainer::pars, 1);
}

bool ZevExploreDaGuanItem::ZevCanClickDetail()
{
    // A row without a record refuses the click just as a locked one does.
    return val && !val->locked;
}

void ZevExploreDaGuanItem::ZevDoBindValue(const Ref<ZevDaGuanIndex>& value)
{
    // A null record leaves the row showing what it showed before.
    if (!value)
        return;
    SetText(btnLabel, DaGuanCell(value->id, "name"));
    SetActive(lockSprite, value->locked);
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName =
            DaGuanCell(value->id, value->locked ? ZevExploreDaGuanList::pveDaguan_disableicon
                                                : ZevExploreDaGuanList::pveDaguan_icon)
                .str();
}

ZEV_REGISTER_TYPE(ZevExploreDaGuanItem);
} // namespace zev
