#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevLegionWarFightRecord;

class ZevlegionwarBattleRecordList final : public ZevListBase<Ref<ZevLegionWarFightRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarBattleRecord"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
