#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevLeiJiLoginGiftItem;

class LeiJiLoginGiftList final : public ZevListBase<Ref<ZevLeiJiLoginGiftItem>>
{
public:
    int32_t ZevVipLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_leijiLoginGift"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevLeiJiLoginGiftItem>& val, GameObject& row) override;
};
} // namespace zev
