/*
 * Specialises the generic list for one kind of activity record and item prop, adding a fixed
 * template name.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/carnival/third_activity_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ThirdSingleActivity;

class thirdActivityList final : public ListOf<Ref<ThirdSingleActivity>, thirdActivityItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_duihuan"); }
};
} // namespace zev
