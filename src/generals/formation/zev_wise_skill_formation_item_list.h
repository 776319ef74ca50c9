/*
 * Declares the strategist list, which joins skill data, row component and row template, and asks
 * for filler rows when there are too few skills.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "generals/formation/zev_wise_skill_formation_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevWiseSkillData;

/// The strategist list (rows "ui_item_WiseSkillFormation"), filled up with rows without a skill.
class ZevWiseSkillFormationItemList final : public ListOf<Ref<ZevWiseSkillData>, ZevWiseSkillFormationItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_WiseSkillFormation"); }
    // Works together with CreateEmptyItem, which supplies the entry for each row added this way.
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevWiseSkillData> CreateEmptyItem() override;
};
} // namespace zev
