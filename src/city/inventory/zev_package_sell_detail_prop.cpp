#include "city/inventory/zev_package_sell_detail_prop.h"

#include "city/inventory/item_picture.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/inventory.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace zev
{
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

void ZevPackageSellDetailProp::ZevBindValue(const Ref<ZevPackageItemInfo>& item)
{
    if (!item)
        return;
    void (ZevPackageSellDetailProp::*handlers[])() = {
        &ZevPackageSellDetailProp::OnsellReduceZevClick, &ZevPackageSellDetailProp::OnsellAddZevClick,
        &ZevPackageSellDetailProp::OnSellMaxNumZevClick, &ZevPackageSellDetailProp::onSellCountZevClick};
    for (std::size_t i = 0; i < std::size(handlers) && i < clicks.size(); ++i)
        if (clicks[i])
            clicks[i]->onClick =
                WhileAlive(*this, [this, handler = handlers[i]](Handle<GameObject>) { (this->*handler)(); });
    Wire();
    ItemPicture{icon, frame, skillBook, Handle<ui::Sprite>(), soulMark}.Bind(item->itemId, false);
    if (nameLabel)
        nameLabel->SetText(ZevDropHelper::ZevDropTitle(item->itemId).str());
    price = item->price;
    if (priceLabel)
        priceLabel->SetText(std::to_string(price));
    counter.Reset(item->count);
    Redraw();
}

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

ZEV_REGISTER_TYPE(ZevPackageSellDetailProp);
} // namespace zev
