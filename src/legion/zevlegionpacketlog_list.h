#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevLegionPacketLog;

class ZevlegionpacketlogList final : public ZevListBase<Ref<ZevLegionPacketLog>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionpacketlog"); }
    Component& EnsureItem(GameObject& row) override;
    /// Tells the row its place (found by identity) before it shows the log.
    void ZevBindValue(const Ref<ZevLegionPacketLog>& val, GameObject& row) override;
};
} // namespace zev
