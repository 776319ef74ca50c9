#pragma once

#include "battle/view/end/zev_fight_record_item.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <functional>

namespace zev
{
struct ZevFightRecord;
class GameObject;

/// The recycling list of PVP fight records ("ui_item_fightrecord").
class ZevFightRecordList final : public ListOf<Ref<ZevFightRecord>, ZevFightRecordItem>
{
public:
    /// Rows tell rank changes (otherwise score changes, the cross-server mode).
    bool ZevIsRank = false;
    /// Run by a row's revenge button with its record.
    std::function<void(Ref<ZevFightRecord>)> OnRevengeAction;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightrecord"); }

protected:
    void PrepareCell(const Ref<ZevFightRecord>& value, ZevFightRecordItem& cell) override;
};
} // namespace zev
