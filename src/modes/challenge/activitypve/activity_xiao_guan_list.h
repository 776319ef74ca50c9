/*
 * Lists a general's stages and carries beside them three values that belong to the whole list
 * rather than to one stage.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "modes/challenge/activitypve/activity_guan_qia_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ActivityXiaoGuan;

class ActivityXiaoGuanList final : public ListOf<Ref<ActivityXiaoGuan>, ActivityGuanQiaItem>
{
public:
    int32_t LeaveCount = 0;
    Text UseMat;
    bool isTimeOut = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Activtyxiaoguan"); }

protected:
    // Receives a stage together with its cell, which makes it the place where the list-wide values
    // can reach a cell.
    void PrepareCell(const Ref<ActivityXiaoGuan>& value, ActivityGuanQiaItem& cell) override;
};
} // namespace zev
