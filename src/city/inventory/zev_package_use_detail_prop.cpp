#include "city/inventory/zev_package_use_detail_prop.h"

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

#include <cstddef>
#include <iterator>

namespace zev
{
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
    void (ZevPackageUseDetailProp::*handlers[])() = {
        &ZevPackageUseDetailProp::OnUseReduceZevClick, &ZevPackageUseDetailProp::OnUseAddZevClick,
        &ZevPackageUseDetailProp::OnUseMaxNumZevClick, &ZevPackageUseDetailProp::onUseCountZevClick};
    for (std::size_t i = 0; i < std::size(handlers) && i < clicks.size(); ++i)
        if (clicks[i])
            clicks[i]->onClick =
                WhileAlive(*this, [this, handler = handlers[i]](Handle<GameObject>) { (this->*handler)(); });
    Wire();
    if (nameLabel)
        nameLabel->SetText(ZevDropHelper::ZevDropTitle(item->itemId).str());
    if (icon)
        ZevAtlasHelper::ZevBindDropSprite(icon.Get(), item->itemId, false);
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(item->itemId));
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

ZEV_REGISTER_TYPE(ZevPackageUseDetailProp);
} // namespace zev
