#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRobRecord;

/// The rows "ui_item_hubaorobrecord".
class ZevHuBaoRobRecordList final : public ZevListBase<Ref<ZevRobRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hubaorobrecord"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
