/*
 * Drives a chest cell whose widgets come from the template's containers by fixed index. Awake
 * gathers them into handles, after which a subclass calls RouteClick and Show to bind a record,
 * and OnPress toggles the detail panel. Show skips a widget whose handle is empty, so a template
 * may lack some of them. Before Awake there are no reward cells to fill.
 */
#include "generals/recruit/vitality_box_cell.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
void VitalityBoxCell::Awake()
{
    GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        count = At(labels->labels, 0);
    if (const auto* panels = object.GetComponent<UIPanelContainer>())
        detailPanel = At(panels->panels, 0);
    if (const auto* clicks = object.GetComponent<OnClickContainer>())
        clickWrapper = At(clicks->onClickWrappers, 0);
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
    // Starting from an empty list keeps a repeated Awake from appending a second set of cells.
    items.clear();
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        for (size_t i = 0; i < Cells; ++i)
        {
            const Handle<GameObject> cell = At(objects->pars, i);
            if (GameObject* o = cell.Get(); o && !o->GetComponent<ZevRewardItemProp>())
                o->AddComponent<ZevRewardItemProp>();
            // Pushed even when the handle is empty, so that items[i] keeps matching slot i of the
            // template.
            items.push_back(cell);
        }
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(false);
}

void VitalityBoxCell::RouteClick()
{
    OnClickWrapper* wrapper = clickWrapper.Get();
    if (!wrapper)
        return;
    // Assigning replaces the former handler, so rebinding the cell doesn't make one tap act twice.
    // DoClick is virtual and is looked up at the tap.
    wrapper->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DoClick(); });
}

void VitalityBoxCell::Show(int32_t index, int32_t status, int64_t threshold, const List<Ref<ZevRewardItem>>& rewards)
{
    if (ui::Sprite* sprite = icon.Get())
    {
        sprite->spriteName = ZevVitalityBoxRewardTbl::getCanNotReceiveIcon(index, status).str();
        sprite->MakePixelPerfect();
    }
    if (UI3DFX* glow = fx.Get())
    {
        // A glow already running is left alone, so refreshing a claimable chest doesn't restart
        // it. A status other than 1 stops it.
        if (status == 1 && !glow->IsPlaying())
            glow->Play();
        else if (status != 1)
            glow->Stop();
    }
    if (ui::Label* label = count.Get())
        label->SetText(std::to_string(threshold));
    for (size_t i = 0; i < BoundCells && i < items.size(); ++i)
    {
        GameObject* cell = items[i].Get();
        if (!cell)
            continue;
        // A null list or an index past its end gives a null item, which hides the cell. With one
        // reward, cell 0 shows it and cell 1 is switched off.
        const Ref<ZevRewardItem> item = rewards && i < rewards.Count() ? rewards[i] : nullptr;
        const bool shown = item && !item->itemName.IsNullOrEmpty();
        cell->SetActive(shown);
        if (auto* prop = shown ? cell->GetComponent<ZevRewardItemProp>() : nullptr)
            prop->BindValue(item, false);
    }
}

void VitalityBoxCell::OnPress(bool isDown)
{
    ui::Panel* panel = detailPanel.Get();
    if (!panel)
        return;
    // -1 means not yet worked out. Without a controller it stays -1 and the next press tries
    // again; once set, later presses reuse it.
    if (depth == -1)
        if (const UIController* controller = UIController::instance())
            depth = controller->CalcDepthOffset() + 1;
    panel->depth = depth;
    panel->gameObject().SetActive(isDown);
}
} // namespace zev
