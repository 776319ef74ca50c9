#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct StoreItem;

/// The king store's goods: cells from their own template, a short last row left short.
class ZevWangZheStoreItemList final : public ZevListBase<Ref<StoreItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_wzstore_content"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
