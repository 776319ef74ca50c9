#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct StoreItem;

/// The goods grid of a tab, its last page filled with empty cells.
class ZevStoreItemList final : public ZevListBase<Ref<StoreItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_store"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
