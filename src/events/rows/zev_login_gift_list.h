/*
 * Declares the list of login gift rows; what it adds to ListOf is the name of the template for
 * them.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/zev_login_gift_item_prop.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevLoginGiftItem;

class ZevLoginGiftList final : public ListOf<Ref<ZevLoginGiftItem>, ZevLoginGiftItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_logingift"); }
};
} // namespace zev
