#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevRankPlayerInfo;

class ZevRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankItem"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevRankPlayerInfo>& val, GameObject& row) override;
};
} // namespace zev
