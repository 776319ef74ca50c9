#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ActivityXiaoGuan;

class ActivityXiaoGuanList final : public ZevListBase<Ref<ActivityXiaoGuan>>
{
public:
    int32_t LeaveCount = 0;
    Text UseMat;
    bool isTimeOut = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Activtyxiaoguan"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ActivityXiaoGuan>& val, GameObject& row) override;
};
} // namespace zev
