/*
 * Drives a reward box that shows its items in fixed slots, takes a click only under certain
 * conditions and opens a detail panel while pressed. Awake finds the widgets, ZevBindValue stores
 * the reward and the caller's action and sets up slots and click handler, and DoClick later hands
 * that stored reward to the action. OnPress works apart from this and shows the panel whether or
 * not the box is clickable.
 */
#include "modes/pvp/melee/zev_melee_daily_reward_prop.h"

#include "api/zev_http_wrapper.h"
#include "battle/units/animation_behaviour.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/scene/zev_main_dialog_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "core/list.h"
#include "engine/base/vector.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/mode_kit.h"
#include "modes/pvp/arena/zev_pvp_oponent_item.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_formation_limit_list.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zev
{
void ZevMeleeDailyRewardProp::Awake()
{
    const GameObject& o = gameObject();
    for (size_t i = 0; i < items.size(); ++i)
    {
        itemObjects[i] = pvp::ObjectAt(o, i);
        items[i] = pvp::Ensure<ZevRewardItemProp>(itemObjects[i]);
    }
    detailPanel = zev::At(o, &UIPanelContainer::panels, 0);
    // Starts hidden, since only OnPress turns the panel on.
    SetActive(detailPanel, false);
    clickWrapper = zev::At(o, &OnClickContainer::onClickWrappers, 0);
}

void ZevMeleeDailyRewardProp::ZevBindValue(const Ref<ZevMeleePvpInfo>& meleePVPInfo,
                                           const Ref<ZevMeleePvpRewardItem>& val, ClickAction clickEvent)
{
    // Binding may come before Awake has run; with both handles still empty the widgets are looked
    // up here first, or the slots below would have nothing to fill.
    if (!detailPanel && !clickWrapper)
        Awake();
    myVal = val;
    clickAction = std::move(clickEvent);
    // All three conditions must hold, and a null meleePVPInfo gives false. With todayNeedCount 5,
    // a todayBattleCount of 4 is not clickable; 5 is, provided rewardStatus is 1.
    clickable = meleePVPInfo && meleePVPInfo->todayBattleCount >= meleePVPInfo->todayNeedCount &&
                meleePVPInfo->rewardStatus == 1;
    if (OnClickWrapper* click = clickWrapper.Get())
    {
        // The handler is assigned in both cases: the empty function removes one left by an earlier
        // bind, so a box that stops being clickable no longer reaches DoClick.
        click->onClick = clickable
                             ? std::function<void(Handle<GameObject>)>(Weak(*this, &ZevMeleeDailyRewardProp::DoClick))
                             : std::function<void(Handle<GameObject>)>();
    }
    const size_t count = val ? val->rewardItems.Count() : 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Slots beyond the reward's item count are hidden, and items beyond the four slots are not
        // shown: 2 items fill slots 0 and 1 and hide 2 and 3, while 6 items show the first four. A
        // null val has count 0 and hides them all, which also keeps val from being dereferenced
        // below.
        SetActive(itemObjects[i], i < count);
        if (i < count)
            if (ZevRewardItemProp* slot = items[i].Get())
                slot->BindValue(val->rewardItems[i], false);
    }
}

void ZevMeleeDailyRewardProp::DoClick(const Handle<GameObject>&)
{
    if (clickAction)
        clickAction(myVal);
}

void ZevMeleeDailyRewardProp::OnPress(bool isDown)
{
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // The depth is worked out again on each press and release, and is set before the panel is
    // switched on so that it appears at the right level.
    panel->depth = modekit::DepthAboveWindows(depth);
    panel->gameObject().SetActive(isDown);
}

ZEV_REGISTER_TYPE(ZevMeleeDailyRewardProp);
} // namespace zev
