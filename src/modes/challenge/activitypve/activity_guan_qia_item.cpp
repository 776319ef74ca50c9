/*
 * Fills one stage cell and decides which of its two buttons can be pressed. Awake resolves the
 * widgets by their index in the containers; ZevDoBindValue combines the stage with the player's
 * level, the ticket count and the cell's own LeaveCount, UseMat and isTimeOut. The bind reads
 * those three but does not set them, so they must hold current values before it runs.
 */
#include "modes/challenge/activitypve/activity_guan_qia_item.h"

#include "api/city/inventory_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/activitypve/activity_pve_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <memory>
#include <optional>
#include <string>

namespace zev
{
using namespace challenge;
using modekit::Previous;
using modekit::Tickets;

namespace
{
void SetGuanQiaButton(const Handle<GameObject>& button, bool enable)
{
    ZevButtonHelper::ZevSetButtonEnabledOrange(button.Get(), enable, false);
}
} // namespace

void ActivityGuanQiaItem::Awake()
{
    const GameObject& o = gameObject();
    // The indices must match the order in the prefab's containers; a label moved there ends up in
    // the wrong field here without a compile error.
    title = At(o, &UILabelContainer::labels, 0);
    btnTitle = At(o, &UILabelContainer::labels, 1);
    unlockLevel = At(o, &UILabelContainer::labels, 2);
    leaveCount = At(o, &UILabelContainer::labels, 3);
    totalCount = At(o, &UILabelContainer::labels, 4);
    icon = At(o, &UISpriteContainer::sprites, 0);
    tiaozhanBtn = At(o, &ObjectListContainer::pars, 0);
    saodangBtn = At(o, &ObjectListContainer::pars, 1);
    countRoot = At(o, &ObjectListContainer::pars, 2);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 1);
}

void ActivityGuanQiaItem::ZevDoBindValue(const Ref<ActivityXiaoGuan>& val)
{
    if (!val)
        return;
    SetText(title, "");
    // The difficulty number completes the sprite name: difficulty 2 gives ui_com_liezhuan2.
    ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_activitypve"),
                                  Text("ui_com_liezhuan" + std::to_string(val->difficulty)), true);
    SetText(btnTitle, kit::Loc("tiaozhan"));
    const Ref<ActivityXiaoGuan> prev = Previous(*val);
    // No value counts as no ticket in both button tests below.
    const std::optional<int32_t> mat = Tickets(UseMat);
    const int32_t level = PlayerLevel();
    // isTimeOut goes in as the running argument, so false locks the cell whatever the level.
    if (ActivityPveZevUIManager::IsLocked(isTimeOut, *val, prev.get(), level))
    {
        SetActive(countRoot, false);
        SetActive(unlockLevel ? Handle<GameObject>(unlockLevel->gameObject()) : Handle<GameObject>(), true);
        // A short level is reported first: at level 20 with unlock level 30 the text shows 30,
        // even if the previous stage is unpassed too. With the level met, the general text covers
        // both an ended activity and an unpassed previous stage.
        SetText(unlockLevel, level < val->unlockLevel ? kit::LocFormat("unlockLevel", FormatArg(val->unlockLevel))
                                                      : kit::Loc("activityPveLocked"));
        SetGuanQiaButton(tiaozhanBtn, false);
    }
    else
    {
        SetActive(unlockLevel ? Handle<GameObject>(unlockLevel->gameObject()) : Handle<GameObject>(), false);
        SetActive(countRoot, true);
        SetText(leaveCount, std::to_string(val->xiaoguanLeaveCount));
        SetText(totalCount, std::to_string(val->xiaoguanCount));
        // Two budgets apply: the activity's attempts or a ticket, and the stage's own attempts.
        // LeaveCount 0 with 2 tickets and 1 stage attempt enables the button; 0 stage attempts
        // disables it whatever the tickets.
        SetGuanQiaButton(tiaozhanBtn, (LeaveCount > 0 || (mat && *mat > 0)) && val->xiaoguanLeaveCount > 0);
    }
    // Set after both branches because a sweep has its own conditions: it needs this stage passed
    // and does not ask about the previous one.
    SetGuanQiaButton(saodangBtn, level >= val->unlockLevel && isTimeOut && (LeaveCount > 0 || (mat && *mat >= 1)) &&
                                     val->isPassed && val->xiaoguanLeaveCount > 0);
}

ZEV_REGISTER_TYPE(ActivityGuanQiaItem);
} // namespace zev
