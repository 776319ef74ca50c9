#include "ui/popups/zev_received_item_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

void SetText(const Handle<ui::Label>& label, const Text& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text.IsNull() ? std::string() : text.str());
}

void Show(const Handle<GameObject>& object, bool active)
{
    if (GameObject* o = object.Get())
        o->SetActive(active);
}

template <class W> void Show(const Handle<W>& widget, bool active)
{
    if (W* w = widget.Get())
        w->gameObject().SetActive(active);
}

template <class W> GameObject* ObjectOf(const Handle<W>& widget)
{
    W* w = widget.Get();
    return w ? &w->gameObject() : nullptr;
}

Text Amount(const Ref<ZevRewardItem>& item)
{
    return Text("x" + std::to_string(item ? item->count : 0));
}

/// A centred row of small stars, as many as the general's initial stars, at the name's depth.
void ShowGeneralStars(const Handle<GameObject>& starRoot, const Handle<ui::Label>& lbName, const Text& general)
{
    const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), general, Text("initialstar"));
    const int32_t depth = lbName ? lbName->depth : 0;
    ZevStarHelper::ZevShowStar(starRoot.Get(), stars, depth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true, true);
}
} // namespace

// The received-items cell.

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
    const Text id = val && !val->itemName.IsNull() ? val->itemName : Text("");
    if (id.IsNullOrEmpty())
    {
        isNull = true;
        Show(emptyObj, true);
        Show(itemObj, false);
        Show(fightsoulObj, false);
        // A recycled row may carry any badge of its last item.
        Show(soul, false);
        Show(jiangling, false);
        Show(jinengshu, false);
        return;
    }
    Show(emptyObj, false);
    itemName = id;
    isNull = false;
    const std::string_view view = id.view();

    if (view.starts_with("fightsoul_"))
    {
        isNull = true; // no detail popup for a fight soul
        Show(fightsoulObj, true);
        Show(itemObj, false);
        Show(jinengshu, false);
        Show(jiangling, false);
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

    Show(itemObj, true);
    Show(fightsoulObj, false);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, false);
    SetText(lbName, ZevDropHelper::ZevDropTitle(id));
    SetText(lbCount, Amount(val));
    ZevStarHelper::ZevClearStar(starRoot.Get());

    if (view.starts_with("soul_"))
    {
        Show(soul, true);
        Show(jiangling, false);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, false);
    }
    else if (view.starts_with("jiangling_"))
    {
        Show(soul, false);
        Show(jiangling, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, false);
    }
    else if (view.starts_with("wujiang_"))
    {
        Show(soul, false);
        Show(jiangling, false);
        ShowGeneralStars(starRoot, lbName, id);
        SetText(lbCount, Text(""));
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, false);
    }
    else
    {
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(id), false);
        Show(soul, false);
        Show(jiangling, false);
    }
    ZevWiseSkillChip::LoadWiseskillChip(ObjectOf(soul), id, itemFrame.Get(), false);

    const bool skillBook = view.starts_with("skill_");
    Show(jinengshu, skillBook);
    if (ui::Sprite* badge = jinengshu.Get(); badge && skillBook)
        badge->spriteName = ZevDropHelper::ZevjinengshuIcon(id).str();
}

void ZevReceivedItemProp::OnPress(bool isDown)
{
    if (isNull)
        return;
    if (depth < 0)
    {
        UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

// The grid.

Ref<ZevRewardItem> ZevReceivedItemScrollList::CreateEmptyItem()
{
    auto empty = MakeRef<ZevRewardItem>();
    empty->itemName = Text("");
    empty->count = 0;
    return empty;
}

Component& ZevReceivedItemScrollList::EnsureItem(GameObject& row)
{
    if (auto* cell = row.GetComponent<ZevReceivedItemProp>())
        return *cell;
    return row.AddComponent<ZevReceivedItemProp>();
}

// The stand-alone reward cell.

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

    const Text id = item && !item->itemName.IsNull() ? item->itemName : Text("");
    const std::string_view view = id.view();
    SetText(lbName, ZevDropHelper::ZevDropTitle(id));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    if (ui::Sprite* icon = logo.Get(); icon && resize)
        icon->SetSize(58, 58);
    SetText(lbCount, Amount(item));
    ZevStarHelper::ZevClearStar(starRoot.Get());

    if (view.starts_with("soul_"))
    {
        Show(soul, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    }
    else if (view.starts_with("wujiang_"))
    {
        Show(soul, false);
        ShowGeneralStars(starRoot, lbName, id);
        SetText(lbCount, Text(""));
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
    {
        Show(soul, view.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(id), true);
    }
    ZevWiseSkillChip::LoadWiseskillChip(ObjectOf(soul), id, itemFrame.Get(), true);
    if (ui::Sprite* frame = itemFrame.Get(); frame && resize)
        frame->SetSize(65, 65);
}

ZEV_REGISTER_TYPE(ZevReceivedItemProp);
ZEV_REGISTER_TYPE(ZevReceivedItemScrollList);
ZEV_REGISTER_TYPE(ZevRewardItemProp);
} // namespace zev
