/*
 * Draws one row of the stage ladder and turns its button on or off. Awake caches the widget
 * handles, and binding then works out from the stage's lock flag and the player's current level
 * which of two looks the row takes. An open row shows its title and a live button; a closed one
 * shows the cover, a blank title and the reason. The level is read at binding time, so a level
 * gained later shows only after the row is bound again.
 */
#include "modes/challenge/xian_ren_xiao_guan_prop.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/stage_modes_api.h"
#include "battle/stage/battle_camera.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/ref.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_item.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <memory>

namespace zev
{
using namespace challenge;

Text XianRenXiaoGuanProp::IconOf(int32_t index)
{
    // Clamped at both ends: 9 gives 7 and -1 gives 0.
    return Text("ui_com_liezhuan" + std::to_string(index > 7 ? 7 : (index < 0 ? 0 : index)));
}

void XianRenXiaoGuanProp::Awake()
{
    GameObject& o = gameObject();
    title = At(o, &UILabelContainer::labels, 0);
    lockedLabel = At(o, &UILabelContainer::labels, 1);
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    lockedObj = At(o, &ObjectListContainer::pars, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
}

void XianRenXiaoGuanProp::ZevDoBindValue(const XianRenXiaoGuan& stage)
{
    if (ui::Sprite* sprite = icon.Get())
    {
        sprite->spriteName = IconOf(stage.xiaoguanId).str();
        sprite->MakePixelPerfect();
    }
    GameObject* button = onBtnZevClick ? &onBtnZevClick->gameObject() : nullptr;
    const int32_t level = PlayerLevel();
    // Both conditions must hold: at level 35 a stage with unlock level 30 stays closed while
    // isLocked is set.
    if (!stage.isLocked && level >= stage.unlockLevel)
    {
        // Both branches set the cover, the title and the button, because a row can be bound again
        // from one state to the other.
        SetActive(lockedObj, false);
        SetText(title, kit::Loc("xianrenguanqia_" + std::to_string(stage.xiaoguanId)));
        ZevButtonHelper::ZevSetButtonEnabled(button, true);
        return;
    }
    SetActive(lockedObj, true);
    SetText(title, "");
    ZevButtonHelper::ZevSetButtonEnabled(button, false);
    // The level reason wins when both apply: level 35 against unlock level 40 shows UnLockLevel
    // with 40 even if isLocked is set. Once the level suffices, the lock is the only cause left.
    SetText(lockedLabel, level < stage.unlockLevel ? kit::LocFormat("UnLockLevel", FormatArg(stage.unlockLevel))
                                                   : kit::Loc("xianren_lockedtitle"));
}

ZEV_REGISTER_TYPE(XianRenXiaoGuanProp);
} // namespace zev
