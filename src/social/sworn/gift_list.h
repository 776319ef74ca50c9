#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "social/sworn/gift_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct GiftItem;
struct ZevWuJiang;

/// The player's gifts, padded with empty cells to fill the view.
class GiftList final : public ListOf<Ref<GiftItem>, GiftItemProp, ZevCheckedListBase<Ref<GiftItem>>>
{
public:
    Ref<ZevWuJiang> detail;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_giftItem"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<GiftItem> CreateEmptyItem() override;
    /// A different general rebinds every row with it.
    void SetDetail(const Ref<ZevWuJiang>& general);
};
} // namespace zev
