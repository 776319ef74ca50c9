/*
 * Draws one day of the sign-in month and shows its item's detail while the cell is pressed. Awake
 * collects the template's widgets by index, and ZevDoBindValue writes the day's reward into them,
 * so Awake has to come first. The prefix of the item name decides the frame, the stars, the soul
 * mark and whether a count is shown. OnPress works from val, the bound value kept by the list item
 * base.
 */
#include "events/sign/zev_sign_reward_prop.h"

#include "city/services/services_widgets.h"
#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "events/sign/sign_steps.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

// Labels, objects, sprites and clicks are numbered separately, so reordering one kind in the
// template shifts that kind alone.
void ZevSignRewardProp::Awake()
{
    GameObject& root = gameObject();
    day = services::LabelAt(root, 0);
    VipLabel = services::LabelAt(root, 1);
    labelCount = services::LabelAt(root, 2);
    lbName = services::LabelAt(root, 3);
    signed_ = services::ObjectAt(root, 0);
    vipObj = services::ObjectAt(root, 1);
    soul = services::ObjectAt(root, 2);
    starRoot = services::ObjectAt(root, 3);
    notSign = services::ObjectAt(root, 4);
    logo = services::SpriteAt(root, 0);
    spItemFrame = services::SpriteAt(root, 1);
    background = services::SpriteAt(root, 2);
    onDetailZevClick = ClickAt(root, 0);
}

void ZevSignRewardProp::ZevDoBindValue(const Ref<SignReward>& reward)
{
    // A day without an item leaves the cell as it was.
    if (!reward || !reward->rewardItem)
        return;
    const Ref<ZevRewardItem>& item = reward->rewardItem;
    const Text& name = item->itemName;
    const std::string n = name.str();
    SetText(lbName, ZevDropHelper::ZevDropTitle(name));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, false);
    Resize(logo, 78);
    SetText(labelCount, "x" + std::to_string(item->count));
    // A cell can be bound again, so old stars go first; just the general's branch below draws new
    // ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    if (n.starts_with("soul_") || n.starts_with("wujiang_"))
    {
        if (n.starts_with("soul_"))
        {
            SetActive(soul, true);
            ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8, false);
        }
        else
        {
            SetActive(soul, false);
            const ui::Label* title = lbName.Get();
            ZevStarHelper::ZevShowStar(starRoot.Get(), InitialStar(name), title ? title->depth : 0, {0, 0, 0},
                                       {12, 0, 0}, 13, true, true);
            // Blanks the count written above: a general on day 4 with count 40 shows no "x40".
            SetText(labelCount, "");
            ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 0, false);
        }
    }
    else
    {
        // Chips share the soul mark; other items hide it and take their frame from the drop
        // colour.
        SetActive(soul, n.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(name), false);
    }
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), name, spItemFrame.Get(), true);
    // Sized last, after the frame was chosen and handed to the chip loader.
    Resize(spItemFrame, 90);
    SetText(day, std::to_string(reward->day));
    SetActive(vipObj, reward->vipLevel >= 1);
    if (reward->vipLevel >= 1)
        SetText(VipLabel, "VIP" + std::to_string(reward->vipLevel));
    // Status 0 shows neither mark.
    SetActive(signed_, reward->signStatus == 2);
    SetActive(notSign, reward->signStatus == 1);
}

void ZevSignRewardProp::OnPress(bool isDown)
{
    if (!val || !val->rewardItem)
        return;
    // Worked out on the first press and kept: an offset of 20 gives 21, and without a controller
    // it is 1.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    if (DescProp* desc = DescProp::instance())
        desc->ShowDetail(&gameObject().transform(), val->rewardItem->itemName, isDown, depth, false);
}

ZEV_REGISTER_TYPE(ZevSignRewardProp);
} // namespace zev
