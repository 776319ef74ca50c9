#pragma once

#include "generals/formation/formation_widgets.h"

namespace zev
{
/// A tower row: the dead mark; covered when locked, selected or dead.
class ZevTongTianFormationWuJiangItem final : public ZevFormationBaseListItem<TongTianWuJiangEx>
{
public:
    Handle<GameObject> isDead;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<TongTianWuJiangEx>>& val) override;
};
} // namespace zev
