/*
 * Fills one reward cell from a reward record. BindValue finds its widgets by position in the
 * containers on its own object, sets name, icon and amount, and then lets the prefix of the item
 * id choose frame, badge and stars. A cell can be bound again, because the stars are cleared and
 * the badge is set on every path.
 */
#include "ui/popups/zev_reward_item_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/received_item_widgets.h"
#include "ui/template_containers.h"

#include <string>
#include <string_view>

namespace zev
{
using namespace received_items;

void ZevRewardItemProp::BindValue(const Ref<ZevRewardItem>& item, bool resize)
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        lbName = At(labels->labels, 0);
        lbCount = At(labels->labels, 1);
    }
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        itemFrame = At(sprites->sprites, 1);
        soul = At(sprites->sprites, 2);
    }
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        starRoot = At(objects->pars, 0);

    // A null item or null name becomes empty text, which matches no prefix and takes the last
    // branch.
    const Text id = item && !item->itemName.IsNull() ? item->itemName : Text("");
    // Only a view into id, so id must outlive it.
    const std::string_view view = id.view();
    SetText(lbName, ZevDropHelper::ZevDropTitle(id));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    if (ui::Sprite* icon = logo.Get(); icon && resize)
        icon->SetSize(58, 58);
    SetText(lbCount, Amount(item));
    ZevStarHelper::ZevClearStar(starRoot.Get());

    if (view.starts_with("soul_"))
    {
        SetActive(soul, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    }
    else if (view.starts_with("wujiang_"))
    {
        SetActive(soul, false);
        ShowGeneralStars(starRoot, lbName, id);
        // Removes the amount set above: a general with count 2 shows no number.
        SetText(lbCount, Text(""));
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
    {
        // Here chip_horse_red turns the badge on and iron turns it off.
        SetActive(soul, view.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(id), true);
    }
    ZevWiseSkillChip::LoadWiseskillChip(ObjectOf(soul), id, itemFrame.Get(), true);
    if (ui::Sprite* frame = itemFrame.Get(); frame && resize)
        frame->SetSize(65, 65);
}

ZEV_REGISTER_TYPE(ZevRewardItemProp);
} // namespace zev
