/*
 * Lists accumulated-login rewards, one row per item, and carries the VIP level its rows need.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/gifts/lei_ji_login_gift_prop.h"
#include "ui/lists/list_of.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevLeiJiLoginGiftItem;

class LeiJiLoginGiftList final : public ListOf<Ref<ZevLeiJiLoginGiftItem>, LeiJiLoginGiftProp>
{
public:
    // Set this before UpdateList, since rows copy it while being filled.
    int32_t ZevVipLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_leijiLoginGift"); }
    void PrepareCell(const Ref<ZevLeiJiLoginGiftItem>& val, LeiJiLoginGiftProp& item) override;
};
} // namespace zev
