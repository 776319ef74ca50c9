#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionWarFightRecord;
/// A record row: labels 0-3 own name and level, enemy name and level; sprites 0 own head, 1 enemy head, 2 the
/// result; click wrapper 0 the detail click.
class ZevlegionwarBattleRecordItem final : public ZevListItemBase<Ref<ZevLegionWarFightRecord>>
{
public:
    Handle<ui::Label> friendNameLbl, friendLevelLbl, enemyNameLbl, enemyLevelLbl;
    Handle<ui::Sprite> friendIcon, enemyIcon, isWinIcon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarFightRecord>& record) override;
};
} // namespace zev
