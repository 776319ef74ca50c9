/*
 * Ties VIP level gifts to ZevVIPGiftItemProp rows through ListOf and names the row template; it
 * adds no state or steps of its own.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/jiangli/zev_vip_gift_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct ZevVIPLevelGiftItem;

class ZevVIPGiftList final : public ListOf<Ref<ZevVIPLevelGiftItem>, ZevVIPGiftItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_vipgift"); }
};
} // namespace zev
