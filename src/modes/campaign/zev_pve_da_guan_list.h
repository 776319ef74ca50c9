#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "modes/campaign/zev_pve_da_guan_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
class GameObject;
struct ZevDaGuanIndex;

/// The campaign map's chapter list: one checked row per chapter of the shown difficulty.
class ZevPVEDaGuanList final
    : public ListOf<Ref<ZevDaGuanIndex>, ZevPVEDaGuanItem, ZevCheckedListBase<Ref<ZevDaGuanIndex>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pvedaguan"); }
};
} // namespace zev
