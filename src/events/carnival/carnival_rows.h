#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <array>
#include <cstdint>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct FifthSingleActivity;
struct FirstSingleActivity;
struct FourthSingleActivity;
struct RightData;
struct SecondSingleActivity;
struct ThirdSingleActivity;
struct ZevRewardItem;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui

/// The carnival data the exchange materials count from (the horses and forage the player holds): the carnival
/// window keeps its latest reply's right side here.
struct JiaNianHuaData final
{
    inline static Ref<RightData> current;
};

/// The four reward slots of a carnival row (objects 0 to 3), each a reward cell.
using CarnivalRewardSlots = std::array<Handle<ZevPayGiftItemRewardProp>, 4>;

/// A goal row ("ui_item_daychongzhi"): labels 0 title, 1 go-to text, 2 received text; sprite 0 button face;
/// objects 0-3 reward slots; button 0 claim; click 0 the button.
class firstActivityItemProp final : public ZevListItemBase<Ref<FirstSingleActivity>>
{
public:
    Handle<ui::Label> title, gotoLabel, received;
    Handle<ui::Sprite> face;
    Handle<ui::Button> button;
    CarnivalRewardSlots slots;

    void Awake() override;
    void ZevDoBindValue(const Ref<FirstSingleActivity>& row) override;
};

/// A ranking row ("ui_item_xiaofeirank"): labels 0 rank, 1 name; sprites 0 badge, 1 head icon; objects 0-3
/// reward slots, 4 head holder; click 0 the detail.
class secondActivityItemProp final : public ZevListItemBase<Ref<SecondSingleActivity>>
{
public:
    Handle<ui::Label> rankLabel, nameLabel;
    Handle<ui::Sprite> badge, head;
    Handle<GameObject> headHolder;
    CarnivalRewardSlots slots;

    void Awake() override;
    void ZevDoBindValue(const Ref<SecondSingleActivity>& row) override;
};

/// A material of an exchange row: label 2 count; sprites 0 icon, 1 frame; objects 0 soul or chip mark, 1 star
/// holder. `isGet`: the player holds enough of it.
class DuiHuanItemRewardProp final : public ZevItemBase
{
public:
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul, starRoot;
    bool isGet = false;

    void Awake() override;
    void BindValue(const Ref<ZevRewardItem>& item, int32_t logoSize);
    /// How much of the item the player holds, by its id's kind.
    [[nodiscard]] static int64_t OwnedCount(const Text& itemId);
};

/// An exchange row ("ui_item_duihuan"): labels 0 row text, 1 name; objects 0-3 material cells, 4 result slot;
/// button 0 exchange; click 0 the button.
class thirdActivityItemProp final : public ZevListItemBase<Ref<ThirdSingleActivity>>
{
public:
    Handle<ui::Label> itemWord, nameLabel;
    std::array<Handle<DuiHuanItemRewardProp>, 4> materials;
    Handle<ZevPayGiftItemRewardProp> result;
    Handle<ui::Button> button;

    void Awake() override;
    void ZevDoBindValue(const Ref<ThirdSingleActivity>& row) override;
};

/// An offer row ("ui_item_allshop"): labels 0 list price, 1 offer price, 2 purchase count, 3 zone-wide count;
/// sprite 0 button face; objects 0 reward slot, 1 bottom-left group, 2 buy-button holder; button 0 buy.
class fourthActivityItemProp final : public ZevListItemBase<Ref<FourthSingleActivity>>
{
public:
    Handle<ui::Label> yuanjia, xianjia, cishu, quanfu;
    Handle<ui::Sprite> face;
    Handle<ZevPayGiftItemRewardProp> slot;
    Handle<GameObject> bottomLeft, buyHolder;
    Handle<ui::Button> button;

    void Awake() override;
    void ZevDoBindValue(const Ref<FourthSingleActivity>& row) override;
};

/// A task row ("ui_item_daychongzhi"): labels 0 title, 1 go-to text; sprite 0 button face; objects 0-3 reward
/// slots; button 0; click 0 the button.
class FifthActivityItemProp final : public ZevListItemBase<Ref<FifthSingleActivity>>
{
public:
    Handle<ui::Label> title, gotoLabel;
    Handle<ui::Sprite> face;
    Handle<ui::Button> button;
    CarnivalRewardSlots slots;

    void Awake() override;
    void ZevDoBindValue(const Ref<FifthSingleActivity>& row) override;
};

class firstActivityList final : public ZevListBase<Ref<FirstSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
    Component& EnsureItem(GameObject& row) override;
};

class secondActivityList final : public ZevListBase<Ref<SecondSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_xiaofeirank"); }
    Component& EnsureItem(GameObject& row) override;
};

class thirdActivityList final : public ZevListBase<Ref<ThirdSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_duihuan"); }
    Component& EnsureItem(GameObject& row) override;
};

class fourthActivityList final : public ZevListBase<Ref<FourthSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_allshop"); }
    Component& EnsureItem(GameObject& row) override;
};

class fifthActivityList final : public ZevListBase<Ref<FifthSingleActivity>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
