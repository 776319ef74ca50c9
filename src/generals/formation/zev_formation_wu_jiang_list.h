#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"

namespace zev
{
/// The campaign's candidate list (rows "ui_item_formationwujiang"), filled up with locked filler rows.
class ZevFormationWuJiangList final : public FormationListOf<FormationWuJiangEx, ZevFormationWuJiangItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_formationwujiang"); }
};
} // namespace zev
