/*
 * Fills one row with a dropped item and styles it by the beginning of the item's name. Awake takes
 * the widgets from the row's containers by index, so their order in the template matters.
 * ZevDoBindValue hides the row for a null item, or else sets icon, count, frame, stars and chip
 * mark and keeps the name that OnPress passes to the detail popup.
 */
#include "battle/view/end/zev_battle_end_item_prop.h"

#include "battle/view/end/end_row_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/held_item_detail.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
using end_rows::Size;

// A null name begins with nothing, so such an item falls through to the last branch of the
// styling.
bool Begins(const Text& name, std::string_view prefix)
{
    return !name.IsNull() && name.str().starts_with(prefix);
}
} // namespace

void ZevBattleEndItemProp::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    spItemFrame = At(o, &UISpriteContainer::sprites, 1);
    jinengshu = At(o, &UISpriteContainer::sprites, 2);
    count = At(o, &UILabelContainer::labels, 0);
    // The mark is listed as a plain object, so its sprite has to be looked up; without one
    // chipSprite stays empty.
    if (GameObject* chip = At(o, &ObjectListContainer::pars, 0).Get())
        if (ui::Sprite* sprite = chip->GetComponent<ui::Sprite>())
            chipSprite = Handle<ui::Sprite>(*sprite);
    starRoot = At(o, &ObjectListContainer::pars, 1);
}

void ZevBattleEndItemProp::ZevDoBindValue(const Ref<BattleDropItem>& item)
{
    if (!item)
    {
        // OnPress relies on this flag, since itemName still holds the name of an earlier item.
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    itemName = item->name;
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), itemName, true);
    Size(icon, 76);
    if (ui::Sprite* chip = chipSprite.Get())
        chip->spriteName = Begins(itemName, "jiangling_") ? "ui_com_jiangling01" : "ui_com_jianghun1";
    if (ui::Label* label = count.Get())
    {
        label->gameObject().SetActive(true);
        label->SetText("x" + std::to_string(item->count));
    }
    const int32_t colour = ZevDropHelper::ZevDropColor(itemName);
    // Stars of an earlier item have to go first, because only the wujiang_ branch draws new ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());

    if (Begins(itemName, "soul_"))
    {
        SetActive(chipSprite, true);
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8, false);
    }
    else if (Begins(itemName, "wujiang_"))
    {
        SetActive(chipSprite, false);
        const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), itemName, Text("initialstar"));
        const int32_t iconDepth = icon ? icon->depth : 0;
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars, iconDepth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true,
                                   true);
        // This kind shows stars instead of a number, so the count written above is emptied again.
        if (ui::Label* label = count.Get())
            label->SetText("");
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 0, false);
    }
    else if (Begins(itemName, "jiangling_"))
    {
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 14, true);
        SetActive(chipSprite, true);
    }
    else
    {
        // For example, chip_sword shows the mark and skill_book1 does not; both take the frame for
        // the drop colour.
        SetActive(chipSprite, Begins(itemName, "chip_"));
        ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), colour, false);
    }

    ui::Sprite* chip = chipSprite.Get();
    ZevWiseSkillChip::LoadWiseskillChip(chip ? &chip->gameObject() : nullptr, itemName, spItemFrame.Get(), false);
    // The size is set after the frame binding and the chip call, as both are handed this sprite.
    Size(spItemFrame, 88);
    ShowSkillBookBadge(jinengshu, itemName);
}

void ZevBattleEndItemProp::OnPress(bool isPressed)
{
    if (!isNull)
        ShowHeldItemDetail(transform(), itemName, isPressed, depth);
}

ZEV_REGISTER_TYPE(ZevBattleEndItemProp);
} // namespace zev
