#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "generals/equipment/zevhorse_drop_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

#include <optional>
#include <string>

namespace zev
{
/// The horses of the drop guide ("ui_item_drophorse" rows), never padded.
class ZevhorseDropList final : public ListOf<Ref<ZevhorseDrop>, ZevhorseDropItem, ZevCheckedListBase<Ref<ZevhorseDrop>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_drophorse"); }
};
} // namespace zev
