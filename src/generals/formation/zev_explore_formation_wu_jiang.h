#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
/// The explore slot: a locked general is named "explorelocked".
class ZevExploreFormationWuJiang final : public ZevFormationBaseWuJiang<FormationWuJiangEx>
{
public:
    /// The same object as the lock marker.
    Handle<GameObject> isLocked;

    void Awake() override;
    void ZevBindValue(const Ref<FormationWuJiangEx>& data, ClickAction onClickEvent) override;
};
} // namespace zev
