#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "legion/zevlegionpacketlog_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevLegionPacketLog;

class ZevlegionpacketlogList final : public ListOf<Ref<ZevLegionPacketLog>, ZevlegionpacketlogItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionpacketlog"); }
    /// Tells the row its place (found by identity) before it shows the log.
    void PrepareCell(const Ref<ZevLegionPacketLog>& val, ZevlegionpacketlogItem& item) override;
};
} // namespace zev
