#pragma once

#include "core/ref.h"
#include "events/rows/claim_row_view.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLoginGiftItem;

/// A login gift ("ui_item_logingift"); a status the server never sends shows a disabled button without
/// caption rather than a recycled row's state.
class ZevLoginGiftItemProp final : public ZevListItemBase<Ref<ZevLoginGiftItem>>
{
public:
    ClaimRowView view;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLoginGiftItem>& gift) override;
};
} // namespace zev
