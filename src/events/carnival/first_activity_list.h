/*
 * Ties FirstSingleActivity records to firstActivityItemProp rows and names the template for those
 * rows.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/carnival/first_activity_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct FirstSingleActivity;

class firstActivityList final : public ListOf<Ref<FirstSingleActivity>, firstActivityItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
};
} // namespace zev
