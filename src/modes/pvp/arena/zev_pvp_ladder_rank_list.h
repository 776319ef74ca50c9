#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The top of the arena ladder ("ui_item_pvpladderrank").
class ZevPVPLadderRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pvpladderrank"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
