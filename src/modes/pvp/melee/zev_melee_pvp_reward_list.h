#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevMeleePvpRewardItem;

class ZevMeleePvpRewardList final : public ZevListBase<Ref<ZevMeleePvpRewardItem>>
{
public:
    int32_t ZevGrade = 0;
    int32_t ZevMaxGrade = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleepvprankreward"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevMeleePvpRewardItem>& val, GameObject& row) override;
};
} // namespace zev
