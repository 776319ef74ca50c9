#pragma once

#include "city/inventory/item_picture.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevRewardItem;
namespace ui
{
class Label;
} // namespace ui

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
} // namespace zev
