#pragma once

// Test-only: the detail fixture with inventory stacks and cells built in code with the widgets of their
// lists.

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/inventory.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <string>

namespace zev::testing
{
inline Ref<ZevUseMaterial> Need(const std::string& name, int32_t count)
{
    auto mat = MakeRef<ZevUseMaterial>();
    mat->name = Text(name);
    mat->needCount = count;
    return mat;
}
inline Ref<ZevEquipment> Piece(const std::string& name, int32_t level, int32_t breakLevel, int32_t money)
{
    auto piece = MakeRef<ZevEquipment>();
    piece->name = Text(name);
    piece->detail->modelName = Text(name + "_model");
    piece->detail->level = level;
    piece->detail->breakLevel = breakLevel;
    piece->detail->life = 10 * level;
    piece->nextLevelMoney = money;
    return piece;
}
inline std::string LabelText(const Handle<ui::Label>& label)
{
    return label.Get() ? label.Get()->text() : "?";
}
inline void Click(const Handle<OnClickWrapper>& click)
{
    if (OnClickWrapper* c = click.Get(); c && c->onClick)
        c->onClick(Handle<GameObject>());
}

/// Inventory stacks, equipped generals and cells built in code with the widgets of their lists, beside the
/// detail part.
struct EquipmentPart
{
    explicit EquipmentPart(DetailPart& d) : detail(d) {}

    /// A stack of the item in the inventory (a count of 0 keeps an empty stack).
    void Hold(const std::string& itemId, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(itemId);
        stack->count = count;
        detail.Cache().packageItems.Add(stack);
    }
    /// An object with `labels` labels, `sprites` sprites and `clicks` click relays in its lists.
    GameObject& Widgets(const std::string& name, int32_t labels, int32_t sprites, int32_t clicks)
    {
        GameObject& object = detail.engine.CreateObject(name);
        auto& labelList = object.AddComponent<UILabelContainer>();
        for (int32_t i = 0; i < labels; ++i)
            labelList.labels.emplace_back(detail.Child(object, "label").AddComponent<ui::Label>());
        auto& spriteList = object.AddComponent<UISpriteContainer>();
        for (int32_t i = 0; i < sprites; ++i)
            spriteList.sprites.emplace_back(detail.Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& clickList = object.AddComponent<OnClickContainer>();
        for (int32_t i = 0; i < clicks; ++i)
            clickList.onClickWrappers.emplace_back(detail.Child(object, "click").AddComponent<OnClickWrapper>());
        return object;
    }
    /// A general at `level` whose three pieces are at the given levels, break levels and prices; every
    /// piece's next level is one higher.
    Ref<ZevWuJiang> Equipped(int32_t level, std::array<int32_t, 3> levels, std::array<int32_t, 3> breaks,
                             std::array<int32_t, 3> prices)
    {
        auto w = detail.General("wujiang_a", level);
        w->weapon = Piece("equip_sword", levels[0], breaks[0], prices[0]);
        w->cloth = Piece("equip_robe", levels[1], breaks[1], prices[1]);
        w->accessory = Piece("equip_ring", levels[2], breaks[2], prices[2]);
        const Ref<ZevEquipment>* pieces[] = {&w->weapon, &w->cloth, &w->accessory};
        Ref<ZevEquipAttrDetail>* nexts[] = {&w->nextLevelWeapon, &w->nextLevelCloth, &w->nextLevelAccessory};
        for (int i = 0; i < 3; ++i)
        {
            auto next = MakeRef<ZevEquipAttrDetail>();
            next->CopyFrom((*pieces[i])->detail);
            next->level += 1;
            next->life = 10 * next->level;
            *nexts[i] = next;
        }
        return w;
    }

    DetailPart& detail;
};

/// The detail and equipment parts on the city fixture, under the names the equipment tests use.
class EquipmentTest : public DetailTest
{
protected:
    void Hold(const std::string& itemId, int32_t count) { equipment.Hold(itemId, count); }
    GameObject& Widgets(const std::string& name, int32_t labels, int32_t sprites, int32_t clicks)
    {
        return equipment.Widgets(name, labels, sprites, clicks);
    }
    Ref<ZevWuJiang> Equipped(int32_t level, std::array<int32_t, 3> levels, std::array<int32_t, 3> breaks,
                             std::array<int32_t, 3> prices)
    {
        return equipment.Equipped(level, levels, breaks, prices);
    }

    EquipmentPart equipment{detail};
};
} // namespace zev::testing
