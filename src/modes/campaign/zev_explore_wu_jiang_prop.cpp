/*
 * Shows one general by name, icon and stars. Awake has to resolve the widgets before ZevBindValue
 * fills them from the general's id; the id itself is not kept, so showing another general takes
 * another bind.
 */
#include "modes/campaign/zev_explore_wu_jiang_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/vector.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_reads.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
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
using modekit::InitialStars;

void ZevExploreWuJiangProp::Awake()
{
    GameObject& o = gameObject();
    lbName = At(o, &UILabelContainer::labels, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    starRoot = At(o, &ObjectListContainer::pars, 0);
}

void ZevExploreWuJiangProp::ZevBindValue(const Text& wuJiang)
{
    SetText(lbName, ZevDropHelper::ZevDropTitle(wuJiang));
    if (ui::Sprite* i = icon.Get())
    {
        ZevAtlasHelper::ZevBindDropSprite(i, wuJiang, false);
        // Comes after the binding, so the icon ends at 73 by 73 whatever size the sprite brought.
        i->SetSize(73, 73);
    }
    // The stars take their depth from the name label, or 0 if the template has none.
    const int32_t depth = lbName ? lbName->depth : 0;
    // The star count is worked out from the id alone, so two slots with the same general show the
    // same stars.
    ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStars(wuJiang), depth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13,
                               true, true);
}

ZEV_REGISTER_TYPE(ZevExploreWuJiangProp);
} // namespace zev
