#pragma once

#include "generals/formation/formation_widgets.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// An always-attack slot with its blood bar (hidden while empty, full unless the general lost blood).
class ZevAlwaysAttackFormationWuJiang final : public ZevFormationBaseWuJiang<AlwaysAttackWuJiangEx>
{
public:
    Handle<ui::Slider> blood;

    void Awake() override;
    void ZevBindValue(const Ref<AlwaysAttackWuJiangEx>& data, ClickAction onClickEvent) override;
};
} // namespace zev
