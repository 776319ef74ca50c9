#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "shop/store/zev_store_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct StoreItem;

/// The goods grid of a tab, its last page filled with empty cells.
class ZevStoreItemList final : public ListOf<Ref<StoreItem>, ZevStoreItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_store"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
};
} // namespace zev
