/*
 * Shows the attacker and keeps two buttons in step with the arena record: attempts left
 * (leaveCount) and the wait until the next fight (nextFightTime). ZevLoadOtherParam stores the
 * record, ZevLoadValue sets the buttons from the attempts alone, and ZevDoEnable starts the
 * ShowTime routine, which adds the cooldown. That routine rewrites the challenge button's label
 * once a second and gives the buttons their final state when the wait is over. It is known by the
 * name "ShowTime", which ZevDoEnable and ZevDeActive use to stop it.
 */
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "core/ref.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <array>
#include <functional>
#include <string>

namespace zev
{
void pvphostilitydetailZevUIManager::ZevInitOther()
{
    PVPPlayerDetailBaseZevUIManager::ZevInitOther();
    if (auto* buttons = gameObject().GetComponent<UIButtonContainer>())
    {
        // The order in the container decides the role: entry 0 is the formation button, entry 1
        // the challenge. A short container or an empty entry leaves that handle unset.
        if (!buttons->buttons.empty() && buttons->buttons[0])
            formationBtn = Handle<GameObject>(buttons->buttons[0]->gameObject());
        if (buttons->buttons.size() > 1 && buttons->buttons[1])
            tiaozhanBtn = Handle<GameObject>(buttons->buttons[1]->gameObject());
    }
}

void pvphostilitydetailZevUIManager::ZevLoadOtherParam(const Pars& pars)
{
    PVPPlayerDetailBaseZevUIManager::ZevLoadOtherParam(pars);
    // The record is the second parameter. With one parameter or none pvpInfo becomes null, which
    // the rest of the window treats as "cannot fight".
    pvpInfo = pars && pars.Count() > 1 ? pars[1].AsShared<ZevPVPInfo>() : nullptr;
}

void pvphostilitydetailZevUIManager::ZevLoadValue()
{
    PVPPlayerDetailBaseZevUIManager::ZevLoadValue();
    // The cooldown plays no part here: 2 attempts left enable both buttons even while
    // nextFightTime is above 0, until ShowTime turns them off.
    const bool canFight = pvpInfo && pvpInfo->leaveCount > 0;
    ZevButtonHelper::ZevSetButtonEnabledYellow(formationBtn.Get(), canFight, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhanBtn.Get(), canFight, false);
}

void pvphostilitydetailZevUIManager::ZevDoEnable()
{
    PVPPlayerDetailBaseZevUIManager::ZevDoEnable();
    // Ends a countdown from an earlier enable first, so that two routines do not write the same
    // label and buttons.
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(Handle<pvphostilitydetailZevUIManager>(*this)));
}

void pvphostilitydetailZevUIManager::ZevDeActive()
{
    PVPPlayerDetailBaseZevUIManager::ZevDeActive();
    StopRoutine("ShowTime");
}

// Static and given a handle instead of using this, because the window can be destroyed while the
// routine waits; the loop condition then ends it.
Routine pvphostilitydetailZevUIManager::ShowTime(Handle<pvphostilitydetailZevUIManager> self)
{
    if (!self)
        co_return;
    GameObject* button = self->tiaozhanBtn.Get();
    const Handle<ui::Label> label = button && button->GetComponentInChildren<ui::Label>(true)
                                        ? Handle<ui::Label>(*button->GetComponentInChildren<ui::Label>(true))
                                        : Handle<ui::Label>();
    // The record is fetched again on each pass, so a replaced pvpInfo or a changed nextFightTime
    // shows at the next tick.
    while (self)
    {
        const Ref<ZevPVPInfo> info = self->pvpInfo;
        const bool canFight = info && info->leaveCount > 0;
        // Leaves the countdown for good: without a record, or with nextFightTime at 0, the label
        // gets its plain text and the attempts decide the buttons. A later cooldown shows after
        // the next ZevDoEnable.
        if (!info || info->nextFightTime <= 0)
        {
            SetText(label, kit::Loc("pvphostility"));
            ZevButtonHelper::ZevSetButtonEnabledYellow(self->formationBtn.Get(), canFight, false);
            ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), canFight, false);
            co_return;
        }
        SetText(label, kit::LocFormat("pvpnexthostilitytime",
                                      {FormatArg(pvpZevUIManager::CooldownText(info->nextFightTime))}));
        // Attempts left do not matter during the wait: with nextFightTime 30 and leaveCount 2 both
        // buttons stay off.
        ZevButtonHelper::ZevSetButtonEnabledYellow(self->formationBtn.Get(), false, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), false, false);
        co_await WaitSeconds(1.0f);
    }
}

void pvphostilitydetailZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    FightBack(3, obj);
}

// Only the current window can step back (see the campaign's stage detail).
void pvphostilitydetailZevUIManager::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        OnCloseBtnZevClick(Variant());
}

ZEV_REGISTER_TYPE(pvphostilitydetailZevUIManager).Base<PVPPlayerDetailBaseZevUIManager>();
} // namespace zev
