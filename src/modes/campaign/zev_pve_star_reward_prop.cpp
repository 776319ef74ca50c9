/*
 * Shows one star box with its threshold, hint and rewards, and passes on a click when the box can
 * be claimed. Awake finds the parts and hides the reward panel, which OnPress shows while the box
 * is held. BindValue turns the status into a sprite, an effect and a stored callback; DoClick
 * looks only at whether that callback is set.
 */
#include "modes/campaign/zev_pve_star_reward_prop.h"

#include "api/zev_http_wrapper.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/campaign/reward_cells.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <optional>
#include <string>

namespace zev
{
void ZevPVEStarRewardProp::Awake()
{
    const GameObject& root = gameObject();
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
        boxIcon = At(sprites->sprites, 0);
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        starCount = At(labels->labels, 0);
        hint = At(labels->labels, 1);
    }
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        effect = At(objects->pars, 0);
        rewardPanel = At(objects->pars, 1);
    }
    // The cells start at object 2, after the effect and the panel.
    rewardcells::TakeCells(root, 2, Cells, cells);
    SetActive(rewardPanel, false);
}

void ZevPVEStarRewardProp::BindValue(const List<Ref<ZevRewardItem>>& items, int32_t threshold, int32_t boxStatus,
                                     ClickAction action, int32_t index)
{
    star = threshold;
    status = boxStatus;
    SetText(starCount, Text(std::to_string(threshold)));
    // Stopped for every status first, so that only the claimable case below leaves it playing.
    if (UI3DFX* fx = rewardcells::FxOf(effect))
        fx->Stop();
    rewardcells::BindCells(cells, items);
    // The index counts from 0 and the sprite names from 1. Index 0 gives "ui_com_baoxiang1" for a
    // closed box, with "_2" added when claimable and "_3" when opened.
    const std::string box = "ui_com_baoxiang" + std::to_string(index + 1);
    std::string sprite = box;
    // Cleared on each bind, so a box claimed and bound again with status 2 no longer reacts to
    // clicks.
    clickAction = nullptr;
    if (boxStatus == 1)
    {
        sprite = box + "_2";
        clickAction = std::move(action);
        if (UI3DFX* fx = rewardcells::FxOf(effect))
            fx->Play();
    }
    else if (boxStatus == 2)
        sprite = box + "_3";
    if (ui::Sprite* icon = boxIcon.Get())
    {
        icon->spriteName = sprite;
        // Called after the name is set, as the size has to come from the new sprite.
        icon->MakePixelPerfect();
    }
    // The text key is built from the threshold and not the index: 15 stars would read
    // "pve_hint_15".
    SetText(hint, Localization::Localize(Text("pve_hint_" + std::to_string(threshold))));
}

void ZevPVEStarRewardProp::OnPress(bool isDown)
{
    rewardcells::ShowWhilePressed(rewardPanel, depth, isDown);
}

void ZevPVEStarRewardProp::DoClick()
{
    if (clickAction)
        clickAction(star, status);
}

ZEV_REGISTER_TYPE(ZevPVEStarRewardProp);
} // namespace zev
