/*
 * Collects a box's widgets on waking, then redraws them from plain values at each binding, so a
 * box can be bound again whenever its event's record changes. Binding stores the id, the click
 * action and whether a click counts, and DoClick reads these three later. Pressing works apart
 * from that and merely shows or hides the reward panel. Missing widgets are skipped, so a template
 * without one of them still binds the rest.
 */
#include "events/donation/donation_reward_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "events/donation/donation_cell_steps.h"
#include "events/donation/donation_core.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

namespace zev
{
using namespace events;

namespace
{
// Indexed by status: 0, 1 and 2 take their own chest, and BindBox sends other values to the first.
constexpr const char* ChestSprites[] = {"ui_com_baoxiang3", "ui_com_baoxiang3_2", "ui_com_baoxiang3_3"};
} // namespace

void DonationRewardProp::Awake()
{
    GameObject& object = gameObject();
    // Emptied first so that waking again can't leave eight cells.
    rewardCells.clear();
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        for (size_t i = 0; i < 4; ++i)
            rewardCells.push_back(At(objects->pars, i));
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (const auto* clicks = object.GetComponent<OnClickContainer>())
        onBtnZevClick = At(clicks->onClickWrappers, 0);
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
    if (const auto* panels = object.GetComponent<UIPanelContainer>())
        rewardPanel = At(panels->panels, 0);
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        starCount = At(labels->labels, 0);
        starHint = At(labels->labels, 1);
    }
    if (ui::Panel* panel = rewardPanel.Get())
        panel->gameObject().SetActive(false);
}

void DonationRewardProp::BindBox(int32_t boxId, int32_t status, int32_t needCount,
                                 const List<Ref<ZevRewardItem>>& rewards, ClickAction action)
{
    clickAction = std::move(action);
    // Reset before the status is looked at: a box rebound from 1 to 2 must lose both its click and
    // its glow.
    clickable = false;
    id = boxId;
    if (ui::Label* label = starCount.Get())
        label->SetText(donation::TransToNum(needCount));
    if (UI3DFX* glow = fx.Get())
        glow->Stop();
    for (size_t i = 0; i < rewardCells.size(); ++i)
    {
        // Cells past the end of the list get null and are switched off: with two rewards, cells 2
        // and 3 are hidden.
        const Ref<ZevRewardItem> reward = i < rewards.Count() ? rewards[i] : nullptr;
        const bool shown = reward && !reward->itemName.IsNullOrEmpty();
        if (GameObject* cell = rewardCells[i].Get())
            cell->SetActive(shown);
        if (shown)
            if (auto* prop = PropOn<ZevRewardItemProp>(rewardCells[i]))
                prop->BindValue(reward, false);
    }
    if (ui::Sprite* chest = icon.Get())
    {
        chest->spriteName = ChestSprites[status == 1 ? 1 : status == 2 ? 2 : 0];
        chest->MakePixelPerfect();
    }
    if (status == 1)
    {
        clickable = true;
        if (UI3DFX* glow = fx.Get())
            glow->Play();
    }
    if (OnClickWrapper* wrapper = onBtnZevClick.Get())
    {
        // Assigned, not added, so binding again leaves one handler; WhileAlive ties the captured
        // this to the prop's lifetime.
        wrapper->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DoClick(); });
    }
    if (ui::Label* hint = starHint.Get())
        hint->SetText(kit::LocFormat("Snowman_Rewardhint", needCount));
}

void DonationRewardProp::DoClick()
{
    if (clickable && clickAction)
        clickAction(id);
}

void DonationRewardProp::OnPress(bool isDown)
{
    ui::Panel* panel = rewardPanel.Get();
    if (!panel)
        return;
    // -1 means not yet worked out; without a controller it stays -1 and the next press or release
    // tries again.
    if (depth == -1)
        if (const UIController* controller = UIController::instance())
            depth = controller->CalcDepthOffset() + 1;
    panel->depth = depth;
    panel->gameObject().SetActive(isDown);
}
} // namespace zev
