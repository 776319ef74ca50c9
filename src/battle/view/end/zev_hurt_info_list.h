/*
 * A list of generals' rows that share one side, one bar scale and one choice between damage and
 * healing.
 */
#pragma once

#include "battle/view/end/zev_hurt_info_item.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;

class ZevHurtInfoList final : public ListOf<Ref<ZevHurtRecordItem>, ZevHurtInfoItem>
{
public:
    // Set before binding: PrepareCell copies these into each cell, so a later change misses cells
    // already prepared.
    bool IsEnemy = false;
    int64_t MaxHurt = 0;
    bool isHurt = true;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfo"); }
    /// Every row's count-up from the start.
    void StartMove();

protected:
    void PrepareCell(const Ref<ZevHurtRecordItem>& value, ZevHurtInfoItem& cell) override;
};
} // namespace zev
