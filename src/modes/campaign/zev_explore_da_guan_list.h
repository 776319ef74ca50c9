/*
 * Defines the exploration's chapter list by joining the chapter records and their row type over a
 * checked-list base.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "modes/campaign/zev_explore_da_guan_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevDaGuanIndex;

class ZevExploreDaGuanList final
    : public ListOf<Ref<ZevDaGuanIndex>, ZevExploreDaGuanItem, ZevCheckedListBase<Ref<ZevDaGuanIndex>>>
{
public:
    // Chapter table columns the row reads its sprite name from: this one when open, the next when
    // locked.
    static constexpr const char* pveDaguan_icon = "icon";
    static constexpr const char* pveDaguan_disableicon = "disableicon";

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exploredaguan"); }
};
} // namespace zev
