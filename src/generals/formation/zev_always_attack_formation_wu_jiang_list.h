#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang_item.h"

namespace zev
{
/// The always-attack candidates (rows "ui_item_alwaysattackformationwujiang"), filled up with locked rows.
class ZevAlwaysAttackFormationWuJiangList final
    : public FormationListOf<AlwaysAttackWuJiangEx, ZevAlwaysAttackFormationWuJiangItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_alwaysattackformationwujiang"); }
};
} // namespace zev
