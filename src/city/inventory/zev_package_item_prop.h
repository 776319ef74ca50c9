#pragma once

#include "city/inventory/item_picture.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevPackageItemInfo;
namespace ui
{
class Label;
} // namespace ui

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
} // namespace zev
