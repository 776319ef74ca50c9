#pragma once

#include "city/inventory/item_picture.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevPackageItemInfo;
struct ZevRewardItem;
namespace ui
{
class Label;
} // namespace ui

/// A cell of the inventory grid; an empty item is an empty cell that cannot be selected.
class ZevPackageContentProp final : public ZevCheckedItemBase<Ref<ZevPackageItemInfo>>
{
public:
    Handle<ui::Label> countLabel;
    ItemPicture picture;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevPackageItemInfo>& item) override;
    bool ZevCanClickDetail() override;
};

/// The inventory grid, padded with empty cells.
class ZevPackageContentList final : public ZevCheckedListBase<Ref<ZevPackageItemInfo>>
{
public:
    Ref<ZevPackageItemInfo> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_package_content"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};

/// A cell of the store's sell panel: name, "x" count and the item picture.
class ZevPackageItemProp final : public ZevListItemBase<Ref<ZevPackageItemInfo>>
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> countLabel;
    ItemPicture picture;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevPackageItemInfo>& item) override;
};

class ZevPackageItemScrollList final : public ZevListBase<Ref<ZevPackageItemInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_package"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A reward a choose-reward box offers.
class PackageChooseRewardProp final : public ZevCheckedItemBase<Ref<ZevRewardItem>>
{
public:
    Text itemName;
    bool isNull = false;
    int32_t depth = -1; ///< the description popup's depth; computed on the first press
    Handle<ui::Label> countLabel;
    Handle<ui::Label> nameLabel;
    ItemPicture picture;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& item) override;
    bool ZevCanClickDetail() override { return !isNull; }
    /// Shows the reward's description while the cell is held.
    void OnPress(bool isDown);
};

class PackageChooseRewardList final : public ZevCheckedListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_packageChooseItem"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
