#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct GiftItem;
struct ZevWuJiang;

/// The player's gifts, padded with empty cells to fill the view.
class GiftList final : public ZevCheckedListBase<Ref<GiftItem>>
{
public:
    Ref<ZevWuJiang> detail;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_giftItem"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<GiftItem> CreateEmptyItem() override;
    Component& EnsureItem(GameObject& row) override;
    /// A different general rebinds every row with it.
    void SetDetail(const Ref<ZevWuJiang>& general);
};
} // namespace zev
