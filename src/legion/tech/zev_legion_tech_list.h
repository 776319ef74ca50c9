#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "legion/tech/zev_legion_tech_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevLegionTech;

/// The legion's technologies, one checked; its rows learn the legion's level before they bind.
class ZevLegionTechList final
    : public ListOf<Ref<ZevLegionTech>, ZevLegionTechItem, ZevCheckedListBase<Ref<ZevLegionTech>>>
{
public:
    int32_t LegionLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legiontech"); }
    void PrepareCell(const Ref<ZevLegionTech>& val, ZevLegionTechItem& item) override;
};
} // namespace zev
