/*
 * Shows another player's formations in a popup with a single board. ZevInitOther finds the title
 * label and the board in the template, and ZevDoInitShow then fills both from the player record
 * passed as the first parameter. Sorting, hiding and power figures are left to the board; the
 * window itself just keeps the record and handles closing.
 */
#include "modes/pvp/king/wangzheoppformation_zev_ui_manager.h"

#include "api/modes/king_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
void wangzheoppformationZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    title = pvp::LabelAt(root, 0);
    baseWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 0));
}

void wangzheoppformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Without a player record in the first parameter, playerInfo is null: title and board are left
    // untouched, and onFinished still runs.
    playerInfo = pars.Count() > 0 ? pars[0].AsShared<ZevWangZheRankPlayerInfo>() : nullptr;
    if (playerInfo)
    {
        SetText(title, kit::LocFormat("TongTianOppFormationTitle", FormatArg(playerInfo->nickName)));
        // The null refresh leaves the board nothing to call back. The rank decides the hidden
        // rows: rank 10 hides two, so just the formation that sorts first by name shows its
        // generals.
        if (ZevWangZheBaseWindow* board = baseWindow.Get())
            board->ZevBindValue(playerInfo->formations, playerInfo->wuJiangs, nullptr, playerInfo->rank, true);
    }
    if (onFinished)
        onFinished();
}

void wangzheoppformationZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &wangzheoppformationZevUIManager::OnCloseBtnZevClick);
}

void wangzheoppformationZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(wangzheoppformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &wangzheoppformationZevUIManager::OnCloseBtnZevClick);
} // namespace zev
