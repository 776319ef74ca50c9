/*
 * Shows task records as daily task rows; ListOf supplies the list's behaviour, and this class only
 * names the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/tasks/zev_country_daily_task_item.h"
#include "protocol/messages/shared_records.h"
#include "ui/lists/list_of.h"

namespace zev
{
class ZevCountryDailyTaskList final : public ListOf<Ref<ZevTaskContent>, ZevCountryDailyTaskItem>
{
public:
    // The template must carry the widgets in the order that the row's Awake reads them.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryDailyTask"); }
};
} // namespace zev
