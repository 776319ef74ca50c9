/*
 * Helpers for the event rows that tolerate absent parts: an empty button or object handle, or an
 * empty general name, ends the call early.
 */
#include "events/rows/row_widgets.h"

#include "gamedata/tables/localization.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/ui_manager.h"

namespace zev::events
{
void SetButton(const Handle<ui::Button>& button, bool enabled)
{
    if (ui::Button* b = button.Get())
        ZevButtonHelper::ZevSetButtonEnabled(b, enabled);
}

Text Localized(const std::string& key)
{
    return Localization::Localize(Text(key));
}

Handle<ZevPayGiftItemRewardProp> RewardCellOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    // Looks for an existing cell first, so repeated calls on a recycled row's object return the
    // same component instead of stacking new ones.
    if (auto* cell = o->GetComponent<ZevPayGiftItemRewardProp>())
        return Handle<ZevPayGiftItemRewardProp>(*cell);
    return Handle<ZevPayGiftItemRewardProp>(o->AddComponent<ZevPayGiftItemRewardProp>());
}

void ShowGeneralSkills(UIManager& window, const Text& general, const Variant& sender)
{
    if (general.IsNullOrEmpty())
        return;
    // The general's name is the window's only parameter, passed as a plain string.
    auto pars = UIManager::Pars::New();
    pars.Add(Variant(general.str()));
    const Handle<GameObject> clicked = sender.AsHandle<GameObject>();
    window.ZevChangeWindow(clicked ? clicked : Handle<GameObject>(window.gameObject()), Text("ui_win_showskill"), pars,
                           false, nullptr);
}
} // namespace zev::events
