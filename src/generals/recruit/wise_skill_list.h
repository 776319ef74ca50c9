/*
 * Binds a checked list of shared skill records to ZevWiseSkillItem cells; the class itself adds
 * only the template name, the rest coming from its bases.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/recruit/zev_wise_skill_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevWiseSkillData;

/// The strategist list (cells "ui_item_WiseSkill").
class WiseSkillList final
    : public ListOf<Ref<ZevWiseSkillData>, ZevWiseSkillItem, ZevCheckedListBase<Ref<ZevWiseSkillData>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_WiseSkill"); }
};
} // namespace zev
