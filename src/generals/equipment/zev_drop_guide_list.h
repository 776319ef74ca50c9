#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "generals/equipment/zevdrop_guide_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevDropSourceItem;

/// The places an item drops at ("ui_item_dropguide" rows), never padded.
class ZevDropGuideList final
    : public ListOf<Ref<ZevDropSourceItem>, ZevdropGuideItem, ZevCheckedListBase<Ref<ZevDropSourceItem>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_dropguide"); }
};
} // namespace zev
