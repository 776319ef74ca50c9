#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ShouChengPlayersInfo;

class ShouchengRankItemScrollList final : public ZevListBase<Ref<ShouChengPlayersInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_shoucheng"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
