/*
 * Ties the ranking data to its row class through ListOf and names the template that the rows are
 * made from.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/carnival/second_activity_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct SecondSingleActivity;

class secondActivityList final : public ListOf<Ref<SecondSingleActivity>, secondActivityItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_xiaofeirank"); }
};
} // namespace zev
