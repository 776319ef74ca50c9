#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/claim_row_view.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevHuoDongGift;

/// An activity gift ("ui_item_huodonggift"): its title is `ValStrFormat` with the progress; a count above the
/// need is lowered in the record.
class ZevHuoDongGiftItemProp final : public ZevListItemBase<Ref<ZevHuoDongGift>>
{
public:
    ClaimRowView view;
    Text ValStrFormat = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHuoDongGift>& gift) override;
};
} // namespace zev
