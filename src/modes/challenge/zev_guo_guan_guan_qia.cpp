/*
 * Draws one node of the stage ladder and passes its clicks on. Awake finds the widgets and hooks
 * up the click wrapper once; each ZevBindValue swaps the stage, the current stage number and the
 * click action. The look depends only on whether the node's id is below, at or above the current
 * number, and a click hands the stored stage to the stored action.
 */
#include "modes/challenge/zev_guo_guan_guan_qia.h"

#include "api/modes/guoguan_api.h"
#include "api/modes/pvp_api.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/row_record_support.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_reads.h"
#include "modes/pvp/rankreward_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <array>
#include <memory>
#include <optional>

namespace zev
{
using namespace challenge;
using modekit::SetSprite;

namespace
{
Text StageTitle(int32_t id)
{
    // The table is keyed by text, so the id is converted first.
    return detail::Cell(ZevGuoGuanTbl::tblName, Text(std::to_string(id)), ZevGuoGuanTbl::title);
}
} // namespace

void ZevGuoGuanGuanQia::Awake()
{
    const GameObject& o = gameObject();
    fx3d = At(o, &UI3DFxContainer::ui3dFx, 0);
    clickWrapper = At(o, &OnClickContainer::onClickWrappers, 0);
    guanQiaName = At(o, &UILabelContainer::labels, 0);
    statusLabel = At(o, &UILabelContainer::labels, 1);
    icon = At(o, &UISpriteContainer::sprites, 0);
    statusSprite = At(o, &UISpriteContainer::sprites, 1);
    nameDi = At(o, &ObjectListContainer::pars, 0);
    if (OnClickWrapper* wrapper = clickWrapper.Get())
    {
        // The wrapper calls the method, not the action itself, so a later bind can replace the
        // action without touching this hook.
        wrapper->onClick = Weak(*this, &ZevGuoGuanGuanQia::ZevOnClickEvent);
    }
}

void ZevGuoGuanGuanQia::ZevBindValue(const Ref<ZevGuoGuanGuanQiaInfo>& guanqiaInfo, int32_t cur, ClickAction doClick)
{
    info = guanqiaInfo;
    current = cur;
    doClickGuanQia = guanqiaInfo ? std::move(doClick) : ClickAction();
    gameObject().SetActive(static_cast<bool>(guanqiaInfo));
    if (!guanqiaInfo)
        return;
    const int32_t id = guanqiaInfo->GuanQia;
    // With cur 5, node 4 has a title, the disabled icon and the passed mark; node 5 has a title,
    // the enabled icon and the light; node 6 has just the disabled icon.
    const bool reached = id <= cur;
    // An unreached stage gets an empty title, which also wipes the one left by an earlier bind.
    SetText(guanQiaName, reached ? StageTitle(id).str() : std::string());
    SetActive(nameDi, reached);
    SetSprite(icon, detail::Cell(ZevGuoGuanTbl::tblName, Text(std::to_string(id)),
                                 id == cur ? ZevGuoGuanTbl::enableicon : ZevGuoGuanTbl::disableicon));
    if (ui::Sprite* passed = statusSprite.Get())
        passed->gameObject().SetActive(id < cur);
    if (UI3DFX* fx = fx3d.Get())
    {
        if (id == cur)
            fx->Play();
        else
            fx->Stop();
    }
}

void ZevGuoGuanGuanQia::ZevOnClickEvent(const Handle<GameObject>&)
{
    // There is no check against the current stage: clicks on passed and unreached nodes go through
    // too, so the action must decide what to do with them.
    if (doClickGuanQia && info)
        doClickGuanQia(info);
}

ZEV_REGISTER_TYPE(ZevGuoGuanGuanQia);
} // namespace zev
