/*
 * Ties the task data to its row class through ListOf, using the template that
 * TaskActivityZevUIManager::Show also names.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/carnival/fifth_activity_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct FifthSingleActivity;

class TaskActivityList final : public ListOf<Ref<FifthSingleActivity>, FifthActivityItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
};
} // namespace zev
