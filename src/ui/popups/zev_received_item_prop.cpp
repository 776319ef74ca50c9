/*
 * Binds one reward to a grid cell and picks the cell's layout from the prefix of the item's
 * identifier. Awake resolves the parts by index from the containers, binding switches layouts and
 * badges on and off for the new item, and a press hands the bound name to the detail popup. The
 * isNull flag joins the last two: binding sets it for cells whose presses must be ignored.
 */
#include "ui/popups/zev_received_item_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/desc_prop.h"
#include "ui/popups/received_item_widgets.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>

namespace zev
{
using namespace received_items;

void ZevReceivedItemProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        lbName = At(labels->labels, 0);
        lbCount = At(labels->labels, 1);
        fightsoulName = At(labels->labels, 2);
        fightsoulCount = At(labels->labels, 3);
    }
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        itemFrame = At(sprites->sprites, 1);
        soul = At(sprites->sprites, 2);
        jinengshu = At(sprites->sprites, 3);
        fightsoulFrame = At(sprites->sprites, 4);
        jiangling = At(sprites->sprites, 5);
        fightSoulIcon = At(sprites->sprites, 6);
    }
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
    {
        itemObj = At(objects->pars, 0);
        fightsoulObj = At(objects->pars, 1);
        starRoot = At(objects->pars, 2);
        emptyObj = At(objects->pars, 3);
    }
}

void ZevReceivedItemProp::ZevDoBindValue(const Ref<ZevRewardItem>& val)
{
    // A null reward, a null name and an empty name all become an empty identifier and give the
    // same empty cell.
    const Text id = val && !val->itemName.IsNull() ? val->itemName : Text("");
    if (id.IsNullOrEmpty())
    {
        // itemName keeps its last value on this path, so this flag is what stops a press from
        // showing the old item.
        isNull = true;
        SetActive(emptyObj, true);
        SetActive(itemObj, false);
        SetActive(fightsoulObj, false);
        // A recycled row may carry any badge of its last item.
        SetActive(soul, false);
        SetActive(jiangling, false);
        SetActive(jinengshu, false);
        return;
    }
    SetActive(emptyObj, false);
    itemName = id;
    isNull = false;
    const std::string_view view = id.view();

    if (view.starts_with("fightsoul_"))
    {
        isNull = true; // no detail popup for a fight soul
        SetActive(fightsoulObj, true);
        SetActive(itemObj, false);
        SetActive(jinengshu, false);
        SetActive(jiangling, false);
        // Type and subType choose the name: 2 and 3 look up "fightsoul_2_3". The star goes into
        // the frame, the icon and the name's colour.
        const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(id);
        if (ui::Sprite* frame = fightsoulFrame.Get())
            frame->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
        ZevFightSoulHelper::BindIconSprite(fightSoulIcon.Get(), type, star, subType, false);
        if (ui::Label* name = fightsoulName.Get())
        {
            name->SetText(
                Localization::Localize(Text("fightsoul_" + std::to_string(type) + "_" + std::to_string(subType)))
                    .str());
            name->color = ZevFightSoulHelper::ZevStarColor(star, false);
        }
        SetText(fightsoulCount, Amount(val));
        return;
    }

    SetActive(itemObj, true);
    SetActive(fightsoulObj, false);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, false);
    SetText(lbName, ZevDropHelper::ZevDropTitle(id));
    SetText(lbCount, Amount(val));
    // Stars left by an earlier general go first; of the branches below only the "wujiang_" one
    // shows stars.
    ZevStarHelper::ZevClearStar(starRoot.Get());

    // The prefix is matched at the start of the identifier, so "fightsoul_" could not pass for
    // "soul_" even without the return above.
    if (view.starts_with("soul_"))
    {
        SetActive(soul, true);
        SetActive(jiangling, false);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, false);
    }
    else if (view.starts_with("jiangling_"))
    {
        SetActive(soul, false);
        SetActive(jiangling, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, false);
    }
    else if (view.starts_with("wujiang_"))
    {
        SetActive(soul, false);
        SetActive(jiangling, false);
        ShowGeneralStars(starRoot, lbName, id);
        // Blanks the amount written before the branches, so a general shows no count.
        SetText(lbCount, Text(""));
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, false);
    }
    else
    {
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(id), false);
        SetActive(soul, false);
        SetActive(jiangling, false);
    }
    // Receives the soul badge's object and the frame, so it follows the branches that set both.
    ZevWiseSkillChip::LoadWiseskillChip(ObjectOf(soul), id, itemFrame.Get(), false);

    const bool skillBook = view.starts_with("skill_");
    SetActive(jinengshu, skillBook);
    if (ui::Sprite* badge = jinengshu.Get(); badge && skillBook)
        badge->spriteName = ZevDropHelper::ZevjinengshuIcon(id).str();
}

void ZevReceivedItemProp::OnPress(bool isDown)
{
    if (isNull)
        return;
    // A depth of -1 means not worked out yet. With no controller the first press gives 3 + 1 = 4,
    // and later presses reuse the value even if the base has moved.
    if (depth < 0)
    {
        UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    // Press and release both get here; isDown tells the popup which it is.
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

ZEV_REGISTER_TYPE(ZevReceivedItemProp);
} // namespace zev
