#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevLegionTech;

/// The legion's technologies, one checked; its rows learn the legion's level before they bind.
class ZevLegionTechList final : public ZevCheckedListBase<Ref<ZevLegionTech>>
{
public:
    int32_t LegionLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legiontech"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevLegionTech>& val, GameObject& row) override;
};
} // namespace zev
