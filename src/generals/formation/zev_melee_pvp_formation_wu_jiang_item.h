#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The melee row: covered when locked, selected or limited; the limited mark for a limited general.
class ZevMeleePVPFormationWuJiangItem final : public ZevFormationBaseListItem<ZevMeleePVPWuJiangEx>
{
public:
    Handle<GameObject> Limited;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>& val) override;
};
} // namespace zev
