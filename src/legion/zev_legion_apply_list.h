/*
 * Declares the list of applications: ListOf joins record and row class, and TemplateName names the
 * row's template.
 */
#pragma once

#include "core/ref.h"
#include "legion/zev_legion_apply_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevApplyRecord;

class ZevLegionApplyList final : public ListOf<Ref<ZevApplyRecord>, ZevLegionApplyItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionapply"); }
};
} // namespace zev
