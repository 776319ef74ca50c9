/*
 * Sets one fixed opponent's board against the player's own. ZevDoInitShow unpacks the parameters
 * into fields, then ZevLoadValue names the opponent and binds both boards from them. The fight and
 * detail handlers registered at the end are inherited from the match base class.
 */
#include "modes/pvp/king/wangzhevs_zev_ui_manager.h"

#include "api/modes/king_api.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

namespace zev
{
void wangzhevsZevUIManager::ZevInitOther()
{
    InitMatch(0);
}

void wangzhevsZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = pars.Count() > 0 ? pars[0].AsShared<ZevWangZhePB>() : nullptr;
    // A missing state becomes an empty record, so info is non-null by the time ZevLoadValue passes
    // it to BindBoards.
    if (!info)
        info = MakeRef<ZevWangZhePB>();
    opp = pars.Count() > 1 ? pars[1].AsShared<ZevWangZheOpp>() : nullptr;
    // Anything but an integer in third place counts as 1: [state, opponent, 2] gives 2, [state,
    // opponent] gives 1. BackLevel() exposes the value to the base class.
    backLevel = pars.Count() > 2 && pars[2].kind() == Variant::Kind::Int ? static_cast<int32_t>(pars[2].AsInt()) : 1;
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

void wangzhevsZevUIManager::ZevLoadValue()
{
    if (!opp)
        return;
    SetText(oppName, kit::LocFormat("TongTianOppFormationTitle", {FormatArg(opp->nickName)}));
    // ZevLoadValue passes itself as the callback, so calling it binds both boards again from the
    // same opp and info.
    wangzhe::BindBoards(oppWindow.Get(), myWindow.Get(), opp, info, Weak(*this, &wangzhevsZevUIManager::ZevLoadValue));
}

void wangzhevsZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(wangzhevsZevUIManager)
    .Base<UIManager>()
    .Handler("OnOppDetailZevClick", &wangzhevsZevUIManager::OnOppDetailZevClick)
    .Handler("OnFightBtnZevClick", &wangzhevsZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &wangzhevsZevUIManager::OnCloseBtnZevClick);
} // namespace zev
