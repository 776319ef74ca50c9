/*
 * Declares the legion log's list: ListOf joins entry and row class, and TemplateName names the
 * row's template.
 */
#pragma once

#include "core/ref.h"
#include "legion/zev_legion_log_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevLegionLogVal;

class ZevLegionLogList final : public ListOf<Ref<ZevLegionLogVal>, ZevLegionLogItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionlog"); }
};
} // namespace zev
