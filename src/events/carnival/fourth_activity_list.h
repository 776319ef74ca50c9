/*
 * Joins offer records to the row component that displays them and names the template those rows
 * use.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/carnival/fourth_activity_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct FourthSingleActivity;

class fourthActivityList final : public ListOf<Ref<FourthSingleActivity>, fourthActivityItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_allshop"); }
};
} // namespace zev
