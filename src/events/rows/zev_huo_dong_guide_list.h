/*
 * Declares the list of activity guide rows; what it adds to ListOf is the name of the template for
 * them.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/rows/zev_huo_dong_guide_item_prop.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevHuoDongGuideItem;

class ZevHuoDongGuideList final : public ListOf<Ref<ZevHuoDongGuideItem>, ZevHuoDongGuideItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodongguide"); }
};
} // namespace zev
