#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegion;
/// A legion of the join window ("ui_item_legion"): number, name, level, members and chief; the applied
/// marker (object 0) and the check mark (object 1).
class ZevLegionItem final : public ZevCheckedItemBase<Ref<ZevLegion>>
{
public:
    Handle<ui::Label> idLabel, nameLabel, levelLabel, memberLabel, chiefLabel;
    Handle<GameObject> appliedObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegion>& val) override;
};
} // namespace zev
