/*
 * Builds the list of condition packs from one row template, pairing each pack with a
 * ConditionGiftProp on the checked list base, so that a row can be chosen.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/ui/event_hooks.h"
#include "events/gifts/condition_gift_prop.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevConditionGiftResp;

class ConditionGiftList final
    : public ListOf<Ref<ZevConditionGiftResp>, ConditionGiftProp, ZevCheckedListBase<Ref<ZevConditionGiftResp>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGift"); }
};
} // namespace zev
