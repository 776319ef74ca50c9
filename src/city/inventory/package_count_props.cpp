/*
 * Lets the player choose how many of a stack to sell or use. PackageCounter holds the number,
 * PackageCounterProp connects it to the keypad and the count label, and the sell and use panels
 * add their own widgets and click handlers. Awake gathers widgets, ZevBindValue wires the buttons
 * and resets the counter for an item, and a click or a digit or erase key then changes the counter
 * and ends in Redraw. OnDisable unwires the keypad, so a bind has to come before the keypad works
 * again.
 */
#include "city/inventory/package_count_props.h"

#include "city/inventory/item_picture.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/inventory.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>

namespace zev
{

void PackageCounter::Reset(int32_t stackCount)
{
    // A negative stack counts as 0, so total and max start equal and 0 <= total <= max holds from
    // here on: 50 gives "50/50", -3 gives "0/0".
    max = std::max(stackCount, 0);
    total = max;
}

void PackageCounter::Plus()
{
    if (total < max)
        ++total;
}

void PackageCounter::Minus()
{
    if (total >= 1)
        --total;
}

void PackageCounter::Max()
{
    if (total < max)
        total = max;
}

bool PackageCounter::Key(std::string_view keyName)
{
    if (keyName == "cehui")
    {
        // Integer division drops the last digit: 57 becomes 5, and 5 becomes 0.
        total /= 10;
        return true;
    }
    // With a stack of 50, "3" turns 0 into 3 and 1 into 13, but 5 into 53, which is cut to 50. On
    // a full count a digit changes nothing until the count is lowered or erased.
    if (keyName.size() == 1 && keyName[0] >= '0' && keyName[0] <= '9')
    {
        // Appending a digit to a ten-digit count leaves 32 bits: computed wide, then capped.
        const int64_t appended = static_cast<int64_t>(total) * 10 + (keyName[0] - '0');
        total = static_cast<int32_t>(std::min<int64_t>(appended, max));
        return true;
    }
    return false;
}

std::string PackageCounter::CountText() const
{
    return std::to_string(total) + "/" + std::to_string(max);
}

void PackageCounterProp::CollectKeys()
{
    keypadButtons.clear();
    if (!keypad)
        return;
    // The true argument includes inactive children, so the keys are found even when the keypad is
    // hidden as the panel wakes.
    for (OnClickWrapper* key : keypad->GetComponentsInChildren<OnClickWrapper>(true))
        keypadButtons.emplace_back(*key);
}

void PackageCounterProp::Wire()
{
    // The callback is bound weakly, so a key does not keep the panel alive.
    for (const auto& key : keypadButtons)
        if (key)
            key->onClick = Weak(*this, &PackageCounterProp::OnKey);
}

void PackageCounterProp::OnDisable()
{
    // Wire sets these callbacks again, and it runs from ZevBindValue; enabling the panel alone
    // does not bring the keys back.
    for (const auto& key : keypadButtons)
        if (key)
            key->onClick = nullptr;
    if (keypad)
        keypad->SetActive(false);
}

void PackageCounterProp::OnKey(const Handle<GameObject>& key)
{
    // Digits and the erase key redraw the count. Any other key, or a key whose object is gone,
    // closes the keypad and leaves the count as it is.
    if (key && counter.Key(key->name))
        Redraw();
    else if (keypad)
        keypad->SetActive(false);
}

void PackageCounterProp::Redraw()
{
    if (countLabel)
        countLabel->SetText(counter.CountText());
}

// Widgets are found by their position in the template's containers, so reordering them there
// changes which label or sprite is written. An absent container leaves its handles empty, which
// the later code checks for. CollectKeys comes last because it searches the keypad taken just
// above.
void ZevPackageSellDetailProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        nameLabel = At(labels->labels, 0);
        priceLabel = At(labels->labels, 1);
        countLabel = At(labels->labels, 2);
        totalPriceLabel = At(labels->labels, 3);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        skillBook = At(sprites->sprites, 2);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        soulMark = At(objects->pars, 0);
        keypad = At(objects->pars, 1);
    }
    if (auto* list = object.GetComponent<OnClickContainer>())
        for (const auto& click : list->onClickWrappers)
            clicks.push_back(click);
    CollectKeys();
}

// A null item leaves the panel as it was, with the former item's texts, count and wiring.
void ZevPackageSellDetailProp::ZevBindValue(const Ref<ZevPackageItemInfo>& item)
{
    if (!item)
        return;
    Handle<ZevPackageSellDetailProp> self(*this);
    // The order must match the buttons in clicks: minus, plus, max, count. The loop stops at the
    // shorter of the two lists, so a template with fewer buttons is accepted.
    void (ZevPackageSellDetailProp::*handlers[])() = {
        &ZevPackageSellDetailProp::OnsellReduceZevClick, &ZevPackageSellDetailProp::OnsellAddZevClick,
        &ZevPackageSellDetailProp::OnSellMaxNumZevClick, &ZevPackageSellDetailProp::onSellCountZevClick};
    for (std::size_t i = 0; i < std::size(handlers) && i < clicks.size(); ++i)
        if (clicks[i])
            clicks[i]->onClick = [self, handler = handlers[i]](Handle<GameObject>)
            {
                // The lambda holds a handle instead of this, so a click that comes after the panel
                // is gone does nothing.
                if (ZevPackageSellDetailProp* panel = self.Get())
                    (panel->*handler)();
            };
    Wire();
    ItemPicture{icon, frame, skillBook, Handle<ui::Sprite>(), soulMark}.Bind(item->itemId, false);
    if (nameLabel)
        nameLabel->SetText(ZevDropHelper::ZevDropTitle(item->itemId).str());
    // The price and the counter are both set before Redraw, which writes the total price along
    // with the count.
    price = item->price;
    if (priceLabel)
        priceLabel->SetText(std::to_string(price));
    counter.Reset(item->count);
    Redraw();
}

// OnKey in the base class calls Redraw virtually, so keypad input updates the total price as well
// as the buttons do.
void ZevPackageSellDetailProp::Redraw()
{
    PackageCounterProp::Redraw();
    if (totalPriceLabel)
        totalPriceLabel->SetText(std::to_string(TotalPrice()));
}

void ZevPackageSellDetailProp::OnsellAddZevClick()
{
    counter.Plus();
    Redraw();
}

void ZevPackageSellDetailProp::OnsellReduceZevClick()
{
    counter.Minus();
    Redraw();
}

void ZevPackageSellDetailProp::OnSellMaxNumZevClick()
{
    counter.Max();
    Redraw();
}

void ZevPackageSellDetailProp::onSellCountZevClick()
{
    if (keypad)
        keypad->SetActive(true);
}

// The positions differ from the sell panel: label 1 is not used, the count is still label 2, and
// the keypad is object 0, not 1.
void ZevPackageUseDetailProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        nameLabel = At(labels->labels, 0);
        countLabel = At(labels->labels, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        keypad = At(objects->pars, 0);
    if (auto* list = object.GetComponent<OnClickContainer>())
        for (const auto& click : list->onClickWrappers)
            clicks.push_back(click);
    CollectKeys();
}

void ZevPackageUseDetailProp::ZevBindValue(const Ref<ZevPackageItemInfo>& item)
{
    if (!item)
        return;
    Handle<ZevPackageUseDetailProp> self(*this);
    // As in the sell panel, the order must match the buttons in clicks: minus, plus, max, count.
    void (ZevPackageUseDetailProp::*handlers[])() = {
        &ZevPackageUseDetailProp::OnUseReduceZevClick, &ZevPackageUseDetailProp::OnUseAddZevClick,
        &ZevPackageUseDetailProp::OnUseMaxNumZevClick, &ZevPackageUseDetailProp::onUseCountZevClick};
    for (std::size_t i = 0; i < std::size(handlers) && i < clicks.size(); ++i)
        if (clicks[i])
            clicks[i]->onClick = [self, handler = handlers[i]](Handle<GameObject>)
            {
                if (ZevPackageUseDetailProp* panel = self.Get())
                    (panel->*handler)();
            };
    Wire();
    if (nameLabel)
        nameLabel->SetText(ZevDropHelper::ZevDropTitle(item->itemId).str());
    if (icon)
        ZevAtlasHelper::ZevBindDropSprite(icon.Get(), item->itemId, false);
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(item->itemId));
    // Each bind starts from the whole stack, so a count chosen for the former item is not carried
    // over.
    counter.Reset(item->count);
    Redraw();
}

void ZevPackageUseDetailProp::OnUseAddZevClick()
{
    counter.Plus();
    Redraw();
}

void ZevPackageUseDetailProp::OnUseReduceZevClick()
{
    counter.Minus();
    Redraw();
}

void ZevPackageUseDetailProp::OnUseMaxNumZevClick()
{
    counter.Max();
    Redraw();
}

void ZevPackageUseDetailProp::onUseCountZevClick()
{
    if (keypad)
        keypad->SetActive(true);
}

ZEV_REGISTER_TYPE(ZevPackageSellDetailProp);
ZEV_REGISTER_TYPE(ZevPackageUseDetailProp);
} // namespace zev
