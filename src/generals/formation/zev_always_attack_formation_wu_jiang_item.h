#pragma once

#include "generals/formation/formation_widgets.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// An always-attack row: blood bar and dead mark; covered when locked, selected or dead.
class ZevAlwaysAttackFormationWuJiangItem final : public ZevFormationBaseListItem<AlwaysAttackWuJiangEx>
{
public:
    Handle<ui::Slider> blood;
    Handle<GameObject> isDead;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>>& val) override;
};
} // namespace zev
