/*
 * Takes the bubble's widgets from its template once in Awake, then on each bind fills in the name,
 * a spoken line and the click handler. A click is forwarded to the callback received with the
 * parameters.
 */
#include "events/rows/zev_free_power_dialog.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_free_power_dialog_manager.h"
#include "protocol/messages/signin.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"

#include <cstdint>

namespace zev
{
using namespace events;

void ZevFreePowerDialog::Awake()
{
    followTarget = false;
    updateFrameCount = 2;
    GameObject& root = gameObject();
    lbName = services::LabelAt(root, 0);
    text = services::LabelAt(root, 1);
    if (const auto* effects = root.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        fx = effects->ui3dFx[0];
    onClickWrapper = ClickAt(root, 0);
}

void ZevFreePowerDialog::ZevDoBindValue(const Pars& pars)
{
    // A position past the end of the list reads as an empty Variant, so a short parameter list
    // does not index out of range.
    const auto at = [&pars](std::size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    const auto action = at(0).AsShared<ClickAction>();
    doAction = action ? *action : ClickAction();
    resp = at(1).AsShared<ZevFreePowerResp>();
    wujiangName = Text(at(2).AsString());
    const int32_t timeKey = at(3).AsInt();
    // Both branches assign the handler, since a bubble bound again would otherwise keep the one
    // from its previous state.
    if (OnClickWrapper* click = onClickWrapper.Get())
    {
        if (resp && resp->timesup)
        {
            click->onClick = Weak(*this, &ZevFreePowerDialog::ZevDoActionClick);
        }
        else
            click->onClick = nullptr;
    }
    // The item name is turned into its title first, and that title is also the lookup key for the
    // lines.
    const Text title = ZevDropHelper::ZevDropTitle(wujiangName);
    SetText(lbName, title);
    SetText(text, ZevFreePowerDialogManager::instance().CheckSayContent(title, timeKey));
}

void ZevFreePowerDialog::ZevDoActionClick(const Handle<GameObject>& sender)
{
    if (doAction)
        doAction(sender);
}

ZEV_REGISTER_TYPE(ZevFreePowerDialog).Base<ZevHudTitleBase>();
} // namespace zev
