/*
 * Shows the attacker of a lost defence and lets the player challenge him back. The show step reads
 * the attacker and the king state from the parameters and binds the board. A routine started on
 * enable then rewrites the button once a second until the cooldown is over, and is stopped when
 * the window goes. A click packs the attacker as an opponent and opens the versus window.
 */
#include "modes/pvp/king/wangzhehostility_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "ui/items/zev_button_helper.h"
#include "ui/zev_loading.h"

namespace zev
{
void wangzhehostilityZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    title = pvp::LabelAt(root, 0);
    baseWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 0));
    tiaozhanBtn = pvp::ObjectAt(root, 1);
}

// False as well when the king state or its inner record is missing, so the button stays disabled
// then.
bool wangzhehostilityZevUIManager::HasChallenge() const
{
    return info && info->info && info->info->leaveCount > 0;
}

ui::Label* wangzhehostilityZevUIManager::ButtonLabel() const
{
    GameObject* button = tiaozhanBtn.Get();
    return button ? button->GetComponentInChildren<ui::Label>(true) : nullptr;
}

void wangzhehostilityZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    playerInfo = pars.Count() > 0 ? pars[0].AsShared<ZevWangZheRankPlayerInfo>() : nullptr;
    info = pars.Count() > 1 ? pars[1].AsShared<ZevWangZhePB>() : nullptr;
    // Without an attacker the title and board are left as they are, but the button is still set
    // and the show still finishes.
    if (playerInfo)
    {
        SetText(title, kit::LocFormat("TongTianOppFormationTitle", {FormatArg(playerInfo->nickName)}));
        if (ZevWangZheBaseWindow* board = baseWindow.Get())
            board->ZevBindValue(playerInfo->formations, playerInfo->wuJiangs, nullptr, playerInfo->rank, true);
    }
    // Looks only at the challenges left. The routine started on enable adds the cooldown.
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhanBtn.Get(), HasChallenge(), false);
    if (onFinished)
        onFinished();
}

void wangzhehostilityZevUIManager::ZevDoEnable()
{
    // Stopping first keeps a repeated enable from running two countdowns at once.
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(Handle<wangzhehostilityZevUIManager>(*this)));
}

void wangzhehostilityZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &wangzhehostilityZevUIManager::OnCloseBtnZevClick);
}

void wangzhehostilityZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    StopRoutine("ShowTime");
}

Routine wangzhehostilityZevUIManager::ShowTime(Handle<wangzhehostilityZevUIManager> self)
{
    // The routine is static and holds only a handle, which is tested again after each wait, so it
    // ends once the window is destroyed.
    while (self)
    {
        const int64_t cooldown = wangzheZevUIManager::CachedCooldown();
        ui::Label* label = self->ButtonLabel();
        // Cooldown over: the button gets its plain text, is enabled if a challenge is left, and
        // the routine ends.
        if (cooldown <= 0)
        {
            if (label)
                label->SetText(kit::Loc("pvphostility"));
            ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), self->HasChallenge(), false);
            co_return;
        }
        if (label)
            label->SetText(
                kit::LocFormat("pvpnexthostilitytime", {FormatArg(wangzheZevUIManager::CooldownText(cooldown))}));
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), false, false);
        co_await WaitSeconds(1.0f);
    }
}

bool wangzhehostilityZevUIManager::ZevCheckLeaveCount() const
{
    if (HasChallenge())
        return true;
    kit::Toast("wangzheleavecountnotenough");
    return false;
}

void wangzhehostilityZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    // The count is checked first, so a player without challenges gets the toast. A missing
    // attacker ends the click silently.
    if (!ZevCheckLeaveCount() || !playerInfo)
        return;
    auto opp = MakeRef<ZevWangZheOpp>();
    opp->playerId = playerInfo->playerId;
    opp->nickName = playerInfo->nickName;
    opp->headTexture = playerInfo->headTexture;
    opp->level = playerInfo->level;
    opp->formations = playerInfo->formations;
    opp->wuJiangs = playerInfo->wuJiangs;
    opp->rank = playerInfo->rank;
    Pars pars = Pars::New();
    // Hands over a copy, so the main window's state object is not the one passed on. Without a
    // state an empty one goes instead.
    pars.Add(Variant::Shared(info ? info->Copied() : MakeRef<ZevWangZhePB>()));
    pars.Add(Variant::Shared(opp));
    // Back past itself, this window and the fight records before the battle.
    pars.Add(Variant(3));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wangzhevs"), pars, true, nullptr);
}

void wangzhehostilityZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(wangzhehostilityZevUIManager)
    .Base<UIManager>()
    .Handler("OnTiaoZhanZevClick", &wangzhehostilityZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &wangzhehostilityZevUIManager::OnCloseBtnZevClick);
} // namespace zev
