#pragma once

#include "city/inventory/item_picture.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevPackageItemInfo;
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
} // namespace zev
