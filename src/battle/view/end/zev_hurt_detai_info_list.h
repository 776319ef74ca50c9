/*
 * Declares a list of damage rows that share one scale, so their bars can be compared.
 */
#pragma once

#include "battle/view/end/zev_hurt_info_detail_item.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;

class ZevHurtDetaiInfoList final : public ListOf<Ref<ZevHurtRecordItem>, ZevHurtInfoDetailItem>
{
public:
    // Set this before the rows are prepared, because PrepareCell copies it into the cell.
    int64_t MaxHurt = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfoDetail"); }

protected:
    void PrepareCell(const Ref<ZevHurtRecordItem>& value, ZevHurtInfoDetailItem& cell) override;
};
} // namespace zev
