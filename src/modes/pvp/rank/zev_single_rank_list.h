#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevRankPlayerInfo;

/// The rows of "ui_win_singlerank" ("ui_item_singlerank"); the opener's value format goes to every row.
class ZevSingleRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_singlerank"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevRankPlayerInfo>& val, GameObject& row) override;
};
} // namespace zev
