/*
 * Shows a layer's chest with its effect, up to three reward icons and a detail panel that appears
 * while pressed. The layer's status drives all of it: 0 is locked, 1 can be opened by a click, and
 * 2 shows neither effect nor detail. Awake collects the widgets that ZevBindValue fills.
 */
#include "modes/challenge/bazhentu/ba_zhen_tu_reward_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/rewards.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

namespace zev
{
void BaZhenTuRewardProp::Awake()
{
    const GameObject& root = gameObject();
    detailPanel = At(root, &UIPanelContainer::panels, 0);
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(false);
    onClick = At(root, &OnClickContainer::onClickWrappers, 0);
    // Cleared first so that a repeated Awake does not add the icons twice. Missing objects are
    // skipped, so the list can hold fewer than three.
    rewardIcons.clear();
    for (size_t i = 0; i < 3; ++i)
        if (GameObject* icon = At(root, &ObjectListContainer::pars, i).Get())
        {
            ZevRewardItemProp* prop = icon->GetComponent<ZevRewardItemProp>();
            rewardIcons.emplace_back(prop ? *prop : icon->AddComponent<ZevRewardItemProp>());
        }
    baoxiangFx = At(root, &UI3DFxContainer::ui3dFx, 0);
}

void BaZhenTuRewardProp::ZevBindValue(const Ref<ZevBaZhenTuLayer>& value, std::function<void()> click)
{
    layer = value;
    onChest = std::move(click);
    if (OnClickWrapper* wrapper = onClick.Get())
    {
        wrapper->onClick = WhileAlive(*this,
                                      [this](Handle<GameObject>)
                                      {
                                          // The status is read at the click, so a layer that has
                                          // moved on to 2 since the bind no longer reports.
                                          if (layer && layer->status == 1 && onChest)
                                              onChest();
                                      });
    }
    const int32_t status = layer ? layer->status : 0;
    if (UI3DFX* fx = baoxiangFx.Get())
    {
        // Stopping first ends the effect of the earlier status; with status 2 nothing is started
        // again.
        fx->Stop();
        if (status != 2)
            fx->Play(status == 0 ? LockedFx : OpenFx);
    }
    for (size_t i = 0; i < rewardIcons.size(); ++i)
    {
        ZevRewardItemProp* icon = rewardIcons[i].Get();
        if (!icon)
            continue;
        // With two rewards the third icon is hidden, which also removes one left from an earlier
        // layer.
        const bool has = layer && i < layer->rewards.Count() && layer->rewards[i];
        icon->gameObject().SetActive(has);
        if (has)
            icon->BindValue(layer->rewards[i], false);
    }
}

void BaZhenTuRewardProp::OnPress(bool isPressed)
{
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // Release hides the panel even if the layer is gone or its status has changed during the
    // press.
    if (!isPressed || !layer || layer->status == 2)
    {
        panel->gameObject().SetActive(false);
        return;
    }
    // A negative depth means not yet computed. An offset of 40 gives 41, and without a controller
    // the result is 1; later presses reuse it.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->currentDepthOffset : 0) + 1;
    }
    panel->depth = depth;
    panel->gameObject().SetActive(true);
}

ZEV_REGISTER_TYPE(BaZhenTuRewardProp);
} // namespace zev
