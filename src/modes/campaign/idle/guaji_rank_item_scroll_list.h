#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct GuajiPlayersInfo;

class GuajiRankItemScrollList final : public ZevListBase<Ref<GuajiPlayersInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guaji"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
