/*
 * Declares the activity gift list, which names its row template and carries the title format for
 * its rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/zev_huo_dong_gift_item_prop.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevHuoDongGift;

class ZevHuoDongGiftList final : public ListOf<Ref<ZevHuoDongGift>, ZevHuoDongGiftItemProp>
{
public:
    // PrepareCell copies this into a row, so set it before the rows are prepared.
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodonggift"); }
    void PrepareCell(const Ref<ZevHuoDongGift>& val, ZevHuoDongGiftItemProp& item) override;
};
} // namespace zev
