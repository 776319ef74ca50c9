#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "shop/store/zev_store_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct StoreItem;

/// The king store's goods: cells from their own template, a short last row left short.
class ZevWangZheStoreItemList final : public ListOf<Ref<StoreItem>, ZevStoreItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_wzstore_content"); }
};
} // namespace zev
