#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevWiseSkillData;

/// The strategist list (cells "ui_item_WiseSkill").
class WiseSkillList final : public ZevCheckedListBase<Ref<ZevWiseSkillData>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_WiseSkill"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
