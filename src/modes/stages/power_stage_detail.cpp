/*
 * Shared behaviour of the stage windows that need power to fight. A derived window supplies
 * NeedPower, passes its stage's figures to ShowStage, and uses OpenSweep and OfferAttempts for its
 * buttons. The formation and sweep paths both go through HasStagePower first, and the sweep window
 * and the purchase each carry a callback that refreshes this window.
 */
#include "modes/stages/power_stage_detail.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/stages/stage_checks.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
void PowerStageDetail::ZevDoEnable()
{
    // The callback is bound weakly because the top bar is a separate object that may outlast this
    // window.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &PowerStageDetail::ZevChangeValue));
}

// Only while on top: a window covered by another cannot step back, and its records are the facade's, which the
// reload refreshed in place.
void PowerStageDetail::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

bool PowerStageDetail::HasStagePower() const
{
    // The optional is tested, not its number: with no stage shown the answer is false and
    // CheckPower is not called, while a need of 0 still goes through the check.
    const std::optional<int32_t> need = NeedPower();
    return need && stages::CheckPower(*need);
}

void PowerStageDetail::OnZhenRongZevClick(const Variant&)
{
    if (HasStagePower())
        OpenFormation(formation);
}

void PowerStageDetail::ShowStage(const StageFigures& stage, int64_t fight, const List<Text>& drops,
                                 const List<Text>& team)
{
    SetText(leaveCount, CountText(stage.left, stage.total));
    SetText(power, std::to_string(stage.power));
    SetText(myFightCapacity, std::to_string(fight));
    // The stars add up: a passed stage with 2 lights the first two, and one not passed lights none
    // whatever its star value.
    SetActive(star1, stage.passed && stage.star >= 1);
    SetActive(star2, stage.passed && stage.star >= 2);
    SetActive(star3, stage.passed && stage.star >= 3);
    // At 0 attempts left the reset button takes the place of the sweep, fight and formation
    // buttons, and its look tells whether more can be bought.
    const bool spent = stage.left < 1;
    SetActive(reset, spent);
    if (spent)
        SetLook(reset, stage.canBuy);
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    // Without an SDK helper the sweep button counts as not hidden.
    SetActive(saodang, !spent && !(sdk && sdk->HideSubmit()));
    if (!spent)
        SetLook(saodang, stage.star > 2);
    SetActive(tiaozhan, !spent);
    SetActive(zhenrong, !spent);
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(drops, 0, false);
    BindTeam(team);
}

void PowerStageDetail::OpenSweep(int32_t star, int32_t kind, Variant stage, const Pars& extra, bool before3D)
{
    // Power is checked first, so a player short of it never reaches the sweep's own checks.
    if (!HasStagePower() || !SweepAllowed(star))
        return;
    // The order is what the sweep window receives: kind at 0, stage at 1, refresh at 2, and the
    // extras from 3 on.
    Pars pars{Variant(kind), std::move(stage), ActionPar(Weak(*this, &PowerStageDetail::ZevChangeValue))};
    for (size_t i = 0; i < extra.Count(); ++i)
        pars.Add(extra[i]);
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"), pars, before3D, nullptr);
}

void PowerStageDetail::OfferAttempts(const Text& hint, int32_t price, Text reason, AttemptPurchase buy)
{
    ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"), hint, price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [price, reason = std::move(reason), buy = std::move(buy), onBought = RefreshOnSuccess()]
        {
            ZevHttpWrapper* facade = kit::Facade();
            ZEV_FAIL_NULL(facade);
            buy(*facade,
                [onBought, price, reason](bool success)
                {
                    // A failed purchase reports no spend, but onBought is still told the result.
                    if (success)
                        GenSDKHelper::ReportSpend(price, reason);
                    if (onBought)
                        onBought(success);
                });
        },
        false, Text("ui_com_yuanbao"));
}
} // namespace zev
