/*
 * Defines the journey's event list: ListOf pairs the event records with their row type, and the
 * override names the template the rows come from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "modes/campaign/zev_explore_event_item_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevEventResult;

class ZevExploreEventList final : public ListOf<Ref<ZevEventResult>, ZevExploreEventItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exploreevent"); }
};
} // namespace zev
