#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "generals/equipment/zev_book_tech_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevBookTech;

/// The general's techniques; its checked value is the technique on show, and a click on a cell's detail area
/// selects it (the page's selection step is the detail action).
class ZevBookList final : public ListOf<Ref<ZevBookTech>, ZevBookTechItem, ZevCheckedListBase<Ref<ZevBookTech>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_booktech"); }
    /// Binds every shown cell again (the values are the general's records, so they show the new state).
    void RebindVisible();
};
} // namespace zev
