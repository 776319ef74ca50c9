/*
 * Draws one general of the melee list and marks it when it already stands in the formation. Awake
 * caches the widgets by their position in the row's containers, and ZevDoBindValue sets them from
 * the general. The mark also needs WuJiangs, which the owning list assigns in PrepareCell, so that
 * step must come before the binding.
 */
#include "modes/pvp/melee/zev_melee_pvp_wu_jiang_detail_item.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/util/zev_sort.h"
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
#include "modes/mode_reads.h"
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
using modekit::ActorCell;

void ZevMeleePVPWuJiangDetailItem::Awake()
{
    GameObject& o = gameObject();
    // The click wrapper is optional: with no container, or an empty one, the handle is left unset
    // instead of index 0 being read past the end. The effect below follows the same rule.
    if (auto* clicks = o.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onDetailZevClick = clicks->onClickWrappers[0];
    checkObj = pvp::ObjectAt(o, 0);
    icon = SpriteAt(o, 0);
    headFrame = SpriteAt(o, 1);
    talent = SpriteAt(o, 2);
    wuJiangName = pvp::LabelAt(o, 0);
    level = pvp::LabelAt(o, 1);
    starRoot = pvp::ObjectAt(o, 1);
    hint = pvp::ObjectAt(o, 2);
    yishangzhen = pvp::ObjectAt(o, 3);
    lockObj = pvp::ObjectAt(o, 4);
    if (auto* fxs = o.GetComponent<UI3DFxContainer>(); fxs && !fxs->ui3dFx.empty())
        fx = fxs->ui3dFx[0];
}

void ZevMeleePVPWuJiangDetailItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    // A null general changes nothing, so the cell goes on showing its previous one; it is not
    // hidden.
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    SetText(wuJiangName, ActorCell(val->name, "title").str());
    // When isWuJiang is false the label is hidden and its text not rewritten, so a number left
    // from an earlier general stays out of sight.
    SetActive(level, val->isWuJiang);
    if (val->isWuJiang)
        SetText(level, std::to_string(val->level));
    // The stars are given the name label's depth, or 0 when the label is gone.
    ui::Label* nameLabel = wuJiangName.Get();
    ZevStarHelper::ZevShowStar(starRoot.Get(), val->star, nameLabel ? nameLabel->depth : 0, {0, 0, 0}, {10, 0, 0}, 13,
                               true, true);
    if (ui::Sprite* t = talent.Get())
        t->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
    const ZevHttpWrapper* facade = kit::Facade();
    // The facade check comes first because Hint needs the facade's general source; without a
    // facade the hint is hidden.
    SetActive(hint, facade && val->Hint(facade->WuJiangSource()));
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
    // Generals are matched by name: with wujiang_a and wujiang_c in WuJiangs, a cell for wujiang_c
    // is marked and one for wujiang_b is not. A null list counts as not placed.
    const bool placed = WuJiangs && std::find(WuJiangs->begin(), WuJiangs->end(), val->name) != WuJiangs->end();
    SetActive(yishangzhen, placed);
    // Each completed binding switches the lock object off, and nothing in this class turns it on.
    SetActive(lockObj, false);
}

ZEV_REGISTER_TYPE(ZevMeleePVPWuJiangDetailItem);
} // namespace zev
