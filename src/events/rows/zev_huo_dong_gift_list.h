#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevHuoDongGift;

class ZevHuoDongGiftList final : public ZevListBase<Ref<ZevHuoDongGift>>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodonggift"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHuoDongGift>& val, GameObject& row) override;
};
} // namespace zev
